#include "MessageReader.h"
#include "PPCPScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct StreamCase {
    const char* Name;
    std::string Stream;
    std::vector<std::string> Messages;  // without CR LF
    size_t Left;                        // bytes still waiting at the end
};

const std::vector<StreamCase> StreamCases = {
    {"greeting then message", "success\r\nppcp:///userinfo?count:1=0\r\n",
     {"success", "ppcp:///userinfo?count:1=0"}, 0},
    {"CR LF inside a value", "ppcp:///message?data:6=a\r\nb\r\n&n:1=z\r\nnext\r\n",
     {"ppcp:///message?data:6=a\r\nb\r\n&n:1=z", "next"}, 0},
    {"lone LF and lone CR", "a\nb\rc\r\nd", {"a\nb\rc"}, 1},
    {"malformed message ends at CR LF", "ppcp:///m?bad\r\nok\r\n", {"ppcp:///m?bad", "ok"}, 0},
    {"no items", "ppcp:///ping?\r\nppcp:///m?a:1=x\r\n", {"ppcp:///ping?", "ppcp:///m?a:1=x"}, 0},
    {"bytes after the last value", "ppcp:///m?a:1=xyz\r\n", {"ppcp:///m?a:1=xyz"}, 0},
    {"scheme not at the start", "x ppcp:///m?a:3=\r\n\r\n", {"x ppcp:///m?a:3=", ""}, 0},
    {"message waits for its value", "ppcp:///m?a:10=12\r\n", {}, 19},
    {"empty lines", "\r\n\r\n", {"", ""}, 0},
};

std::vector<std::string> Feed(CMessageReader* reader, const std::string& stream, size_t step,
                              int* last)
{
    std::vector<std::string> got;
    for (size_t at = 0; at < stream.size(); at += step) {
        reader->Append(stream.data() + at, std::min(step, stream.size() - at));
        std::string message;
        size_t lineLength = 0;
        while ((*last = reader->Next(&message, &lineLength)) == 1) {
            EXPECT_EQ("\r\n", message.substr(lineLength));
            got.push_back(message.substr(0, lineLength));
        }
    }
    return got;
}

TEST(PPCPFrame, CutsStreamsIntoMessagesInAnySlices)
{
    for (const StreamCase& c : StreamCases) {
        for (size_t step : {size_t(1), size_t(2), size_t(7), c.Stream.size()}) {
            CMessageReader reader(1000);
            int last = 0;
            std::vector<std::string> got = Feed(&reader, c.Stream, step, &last);
            EXPECT_EQ(c.Messages, got) << c.Name << ", slices of " << step;
            EXPECT_EQ(c.Left, reader.Buffered()) << c.Name << ", slices of " << step;
            EXPECT_EQ(0, last) << c.Name << ", slices of " << step;
        }
    }
}

TEST(PPCPFrame, RefusesMessagesOverTheCap)
{
    struct Case {
        const char* Name;
        std::string Stream;
        int Result;
    } cases[] = {
        {"line at the cap", std::string(16, 'x') + "\r\n", 1},
        {"line over the cap", std::string(17, 'x') + "\r\n", -1},
        {"endless line", std::string(40, 'x'), -1},
        {"length field past the cap, before its value", "ppcp:///m?a:99999=", -1},
        {"huge length field", "ppcp:///m?a:2147483647=", -1},
        {"value within the cap still waiting", "ppcp:///m?a:3=", 0},
    };
    for (const Case& c : cases) {
        CMessageReader reader(16);
        reader.Append(c.Stream.data(), c.Stream.size());
        std::string message;
        size_t lineLength = 0;
        EXPECT_EQ(c.Result, reader.Next(&message, &lineLength)) << c.Name;
    }
}

// A long list comes alone: it leaves the reader in the buffer it was
// gathered in, and a buffer handed back gathers the next one, so neither
// is copied nor made anew.
TEST(PPCPFrame, AMessageFillingTheBufferMovesOutAndBuffersComeBack)
{
    const std::string list = "ppcp:///roomlistres?d0:" + std::to_string(80000) + "=" + std::string(80000, 'r') + "\r\n";
    CMessageReader reader(100000);
    std::string message, line;
    size_t lineLength = 0;
    for (size_t at = 0; at < list.size(); at += 4096)
        reader.Append(list.data() + at, std::min<size_t>(4096, list.size() - at));
    ASSERT_EQ(1, reader.Next(&message, &lineLength));
    EXPECT_EQ(list, message);
    EXPECT_EQ(0u, reader.Buffered());
    // The owner is done with it and gives it back.
    const char* kept = message.data();
    reader.Recycle(&message);
    reader.Append(list.data(), 1);
    reader.Append(list.data() + 1, list.size() - 1);
    ASSERT_EQ(1, reader.Next(&line, &lineLength));
    EXPECT_EQ(kept, line.data());
    EXPECT_EQ(list, line);
    // A message followed by more bytes is copied out; the rest waits.
    reader.Append((list + "ppcp:///m").data(), list.size() + 9);
    ASSERT_EQ(1, reader.Next(&message, &lineLength));
    EXPECT_EQ(list, message);
    EXPECT_EQ(9u, reader.Buffered());
    // A short message is copied into the owner's string, even when it
    // fills the buffer: the buffer keeps its room for the next.
    std::string mine;
    mine.reserve(100);
    const char* own = mine.data();
    reader.Append("?a:1=x\r\n", 8);
    ASSERT_EQ(1, reader.Next(&mine, &lineLength));
    EXPECT_EQ("ppcp:///m?a:1=x\r\n", mine);
    EXPECT_EQ(own, mine.data());
}

TEST(PPCPFrame, NeededBytesNeverWrap)
{
    const std::string text = "ppcp:///m?a:2147483647=x";
    PPCP_Frame frame = {};
    ASSERT_EQ(0, PPCP_FindMessage(text.data(), text.size(), &frame));
    EXPECT_EQ(text.size() - 1 + 2147483647u, frame.Needed);
}

}  // namespace
