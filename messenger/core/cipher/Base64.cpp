#include "Base64.h"

#include "LogSink.h"

#include <climits>
#include <cstring>

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const int kPadding = 64;
const int kIllegal = -1;

int DecodeValue(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    if (c == '=')
        return kPadding;
    return kIllegal;
}

int ReportIllegal(char c)
{
    LogSink_Printf("Illegal character '%c' in input file.\n", c);
    return -1;
}

}  // namespace

size_t Base64_EncodedSize(size_t length)
{
    return (length + 2) / 3 * 4 + 1;
}

size_t Base64_Encode(const void* bytes, size_t length, char* output)
{
    const unsigned char* in = static_cast<const unsigned char*>(bytes);
    char* out = output;
    size_t at = 0;
    for (; at + 2 < length; at += 3) {
        const unsigned long group = (static_cast<unsigned long>(in[at]) << 16) | (in[at + 1] << 8) | in[at + 2];
        *out++ = kAlphabet[(group >> 18) & 63];
        *out++ = kAlphabet[(group >> 12) & 63];
        *out++ = kAlphabet[(group >> 6) & 63];
        *out++ = kAlphabet[group & 63];
    }
    if (at < length) {
        const bool two = at + 1 < length;
        const unsigned long group = (static_cast<unsigned long>(in[at]) << 16) | (two ? in[at + 1] << 8 : 0);
        *out++ = kAlphabet[(group >> 18) & 63];
        *out++ = kAlphabet[(group >> 12) & 63];
        *out++ = two ? kAlphabet[(group >> 6) & 63] : '=';
        *out++ = '=';
    }
    *out = '\0';
    return static_cast<size_t>(out - output) + 1;
}

std::string Base64_ToString(const void* bytes, size_t length)
{
    std::string code(Base64_EncodedSize(length), '\0');
    code.resize(Base64_Encode(bytes, length, &code[0]) - 1);
    return code;
}

size_t Base64_EncodeString(const char* text, char* output)
{
    return Base64_Encode(text, strlen(text), output);
}

int Base64_Decode(const char* text, char* output)
{
    const size_t length = strlen(text);
    if (length / 4 * 3 > static_cast<size_t>(INT_MAX))
        return -1;
    size_t written = 0;
    for (size_t at = 0; at < length; at += 4) {
        int values[4];
        for (size_t i = 0; i < 4; ++i) {
            if (at + i >= length) {
                LogSink_Printf("Input file incomplete.\n");
                return -1;
            }
            values[i] = DecodeValue(static_cast<unsigned char>(text[at + i]));
            if (values[i] == kIllegal)
                return ReportIllegal(text[at + i]);
        }
        // Padding belongs only at the end of a group: "xx==" or "xxx=".
        if (values[0] == kPadding || values[1] == kPadding || (values[2] == kPadding && values[3] != kPadding))
            return ReportIllegal('=');
        const int count = values[2] == kPadding ? 1 : values[3] == kPadding ? 2 : 3;
        unsigned long group = 0;
        for (int i = 0; i < 4; ++i)
            group = (group << 6) | static_cast<unsigned long>(values[i] == kPadding ? 0 : values[i]);
        for (int i = 0; i < count; ++i)
            output[written++] = static_cast<char>((group >> (16 - 8 * i)) & 0xff);
        if (count < 3)
            break;
    }
    output[written] = '\0';
    return static_cast<int>(written);
}
