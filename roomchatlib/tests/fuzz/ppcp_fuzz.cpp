// Feeds arbitrary bytes to the PPCP parser and the stream framing. Besides
// memory errors it checks that a parsed message, built again, parses to the
// same fields.
#include "MessageReader.h"
#include "PPCPParser.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Check(bool condition)
{
    if (!condition)
        abort();
}

void RoundTrip(const std::string& text)
{
    CPPCPParser parsed;
    // Without items the built text ends in "?" and is not a message to parse.
    if (!parsed.SetURL(text.c_str()) || parsed.GetItemCount() == 0)
        return;
    char* wire = nullptr;
    int length = 0;
    parsed.GetURL(&wire, &length, 1);
    Check(CPPCPParser::ChecknGetRawLength(wire) == length);

    CPPCPParser again;
    Check(again.SetURL(wire) == 1);
    Check(strcmp(parsed.GetCommand(), again.GetCommand()) == 0);
    Check(parsed.GetItemCount() == again.GetItemCount());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    CPPCPParser constructed(text.c_str());
    RoundTrip(text);

    // The stream in slices whose size comes from the first byte.
    size_t step = size ? (data[0] % 13) + 1 : 1;
    CMessageReader reader(256);
    for (size_t at = 0; at < size; at += step) {
        reader.Append(text.data() + at, std::min(step, size - at));
        std::string message;
        size_t lineLength = 0;
        int got;
        while ((got = reader.Next(&message, &lineLength)) == 1) {
            Check(lineLength <= 256 && message.size() == lineLength + 2);
            Check(message.compare(lineLength, 2, "\r\n") == 0);
        }
        if (got < 0)
            break;
    }
    return 0;
}
