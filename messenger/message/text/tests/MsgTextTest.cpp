#include "MsgText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// "한글" in code page 949: two pairs whose second bytes are 'Q' (0x51) and
// 0xDB; 0xB0 0x5C would be a pair with a backslash-valued second byte in
// other double-byte code pages.
const char kHangul[] = "\xC7\xD1\xB1\xDB";
// A pair whose second byte is the letter 'h'.
const char kPairWithH[] = "\xB0\x68";

TEST(MsgTextTest, SafeLengthNeverSplitsAPair)
{
    struct Case {
        const char* text;
        size_t max;
        size_t expected;
    } cases[] = {
        {"abc", 2, 2},
        {kHangul, 4, 4},
        {kHangul, 3, 2},
        {kHangul, 1, 0},
        {"a\xC7\xD1", 2, 1},
        {"a\xC7\xD1", 3, 3},
        {"", 5, 0},
        {"\xC7", 5, 1},  // a lone lead byte at the end counts as one
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, MsgText_SafeLength(c.text, c.max)) << "text " << c.text << " max " << c.max;
    EXPECT_EQ(0u, MsgText_SafeLength(nullptr, 5));
}

TEST(MsgTextTest, CopyEndsOnABoundaryAndCountsCharacters)
{
    char small[4];
    EXPECT_EQ(2u, MsgText_Copy(small, sizeof small, kHangul));
    EXPECT_STREQ("\xC7\xD1", small);
    EXPECT_EQ(2u, MsgText_CountChars(kHangul));
    EXPECT_EQ(5u, MsgText_CountChars("ab\xC7\xD1 c"));

    // A 2,048-character Korean text is 4,096 bytes and counts as 2,048.
    std::string korean;
    for (int i = 0; i < 1024; ++i)
        korean += kHangul;
    EXPECT_EQ(2048u, MsgText_CountChars(korean.c_str()));
    EXPECT_EQ(4096u, MsgText_SafeLength(korean.c_str(), 4096));
    EXPECT_EQ(4094u, MsgText_SafeLength(korean.c_str(), 4095));
}

TEST(MsgTextTest, FindLastSkipsSecondBytesOfPairs)
{
    // 0x81 0x5C would end in '\' if read byte by byte (never a pair in 949
    // text from a peer, but a peer's text is not to be trusted).
    const char path[] = "C:\\dir\\\x81\x5C" "name.txt";
    EXPECT_STREQ("\x81\x5C" "name.txt", MsgText_FileName(path));
    EXPECT_STREQ("file.zip", MsgText_FileName("/File/a/b\\file.zip"));
    EXPECT_STREQ("plain", MsgText_FileName("plain"));
    const std::string withH = std::string("ab") + kPairWithH;
    EXPECT_EQ(nullptr, MsgText_FindLast(withH.c_str(), 'h'));
}

TEST(MsgTextTest, FirstLineStopsAtCrOrLf)
{
    EXPECT_EQ("one", MsgText_FirstLine("one\r\ntwo"));
    EXPECT_EQ("one", MsgText_FirstLine("one\ntwo"));
    EXPECT_EQ("", MsgText_FirstLine(""));
    EXPECT_EQ("", MsgText_FirstLine(nullptr));
}

TEST(MsgTextTest, OnlyHttpAndHttpsBecomeLinks)
{
    struct Case {
        const char* text;
        size_t length;
    } cases[] = {
        {"http://example.com/a?b=1", 24},
        {"HTTPS://example.com", 19},
        {"https://example.com/path more text", 24},
        {"http://ex.com/\xC7\xD1\xB1\xDB", 14},
        {"http://ex.com/\"onclick", 14},
        {"http://", 0},
        {"ftp://example.com", 0},
        {"file:///C:/Windows/system32/calc.exe", 0},
        {"javascript:alert(1)", 0},
        {"quill://command", 0},
        {" http://leading.blank", 0},
        {"%HOMEPAGE%", 0},
        {"bob carol", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.length, MsgText_WebLinkLength(c.text)) << "text " << c.text;
        EXPECT_EQ(c.length ? 1 : 0, MsgText_IsWebLink(c.text)) << "text " << c.text;
    }
    EXPECT_EQ(0, MsgText_IsWebLink(nullptr));
}

}  // namespace
