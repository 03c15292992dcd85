#include "CommandLine.h"
#include "HeapText.h"
#include "SafeName.h"
#include "TextReplace.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

TEST(ReplaceWord, ReplacesEveryOccurrenceWithinTheBuffer)
{
    struct Case {
        const char* Text;
        const char* Word;
        const char* Replacement;
        size_t Size;
        const char* Expected;
        int Count;
    };
    const Case cases[] = {
        {"$(QPNAME) and $(QPNAME)", "$(QPNAME)", "Quill", 64, "Quill and Quill", 2},
        {"no macro here", "$(QPNAME)", "Quill", 64, "no macro here", 0},
        // A replacement holding the word is not expanded again (no endless loop).
        {"[$(QPNAME)]", "$(QPNAME)", "x$(QPNAME)y", 64, "[x$(QPNAME)y]", 1},
        {"abc", "", "zzz", 64, "abc", 0},
        // Cut at the end of the buffer, still terminated.
        {"$(QPNAME)!", "$(QPNAME)", "0123456789", 8, "0123456", 1},
    };
    for (const Case& c : cases) {
        char buffer[64];
        snprintf(buffer, sizeof(buffer), "%s", c.Text);
        EXPECT_EQ(c.Count, Util_ReplaceWord(buffer, c.Size, c.Word, c.Replacement)) << c.Text;
        EXPECT_STREQ(c.Expected, buffer) << c.Text << " size " << c.Size;
    }
}

TEST(ToCrLf, EveryKindOfLineEndBecomesCrLf)
{
    const struct {
        const char* Text;
        const char* Expected;
    } cases[] = {
        {"", ""},
        {"one line", "one line"},
        {"a\nb", "a\r\nb"},
        {"a\r\nb", "a\r\nb"},
        {"a\rb", "a\r\nb"},
        {"\n\r\n\r", "\r\n\r\n\r\n"},
        {"\xc7\xd1\n", "\xc7\xd1\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Expected, Util_ToCrLf(c.Text)) << c.Text;
}

TEST(SafeName, MapsAwayPathAndIniCharacters)
{
    struct Case {
        const char* Id;
        SafeNameKind Kind;
        const char* Expected;
    };
    const Case cases[] = {
        {"kim@home.net", SAFENAME_FILE, "kim@home.net"},
        {"kim*1@home.net", SAFENAME_FILE, "kim#1@home.net"},
        {"kim*1@home.net", SAFENAME_SECTION, "kim*1@home.net"},
        {"..\\..\\Windows", SAFENAME_FILE, "._\\._\\Windows"},
        {"../../x", SAFENAME_FILE, "._/._/x"},
        {"a:b|c<d>e\"f?g", SAFENAME_FILE, "a_b_c_d_e_f_g"},
        {"[Default]", SAFENAME_SECTION, "_Default_"},
        {"a=b", SAFENAME_SECTION, "a_b"},
        {"..", SAFENAME_FILE, "._"},
        {"...", SAFENAME_FILE, ".__"},
        {".", SAFENAME_SECTION, "_"},
        {"tab\there", SAFENAME_FILE, "tab_here"},
    };
    for (const Case& c : cases) {
        char name[64];
        EXPECT_EQ(1, Util_MakeSafeName(name, sizeof(name), c.Id, c.Kind)) << c.Id;
        std::string expected = c.Expected;
        // The table spells the mapped separators; the function gives '_'.
        for (char& ch : expected)
            if (ch == '\\' || ch == '/')
                ch = '_';
        EXPECT_EQ(expected, name) << "id " << c.Id << " kind " << c.Kind;
    }
}

TEST(SafeName, RefusesEmptyAndTooLongIds)
{
    char name[8] = "old";
    EXPECT_EQ(0, Util_MakeSafeName(name, sizeof(name), "", SAFENAME_FILE));
    EXPECT_STREQ("", name);
    EXPECT_EQ(0, Util_MakeSafeName(name, sizeof(name), "12345678", SAFENAME_FILE));
    EXPECT_STREQ("", name);
    EXPECT_EQ(1, Util_MakeSafeName(name, sizeof(name), "1234567", SAFENAME_FILE));
}

TEST(HeapText, HoldersFollowTheirRules)
{
    char* holder = nullptr;
    EXPECT_EQ(5u, Util_SetString(&holder, "hello"));
    EXPECT_EQ(0u, Util_SetString(&holder, nullptr));
    EXPECT_STREQ("hello", holder) << "a null text leaves the holder";
    EXPECT_EQ(11u, Util_AppendString(&holder, " world"));
    EXPECT_STREQ("hello world", holder);
    free(holder);

    holder = nullptr;
    EXPECT_EQ(3u, Util_AppendString(&holder, "abc")) << "an empty holder takes a copy";
    EXPECT_STREQ("abc", holder);
    free(holder);

    char* bytes = nullptr;
    EXPECT_EQ(0u, Util_AppendBytes(&bytes, 0, "x", 1)) << "appending to an empty holder";
    EXPECT_EQ(3u, Util_SetBytes(&bytes, "a\0b", 3));
    EXPECT_EQ(5u, Util_AppendBytes(&bytes, 3, "\0c", 2));
    EXPECT_EQ(0, memcmp(bytes, "a\0b\0c", 5));
    EXPECT_EQ(5u, Util_AppendBytes(&bytes, 5, nullptr, 4)) << "no data keeps the length";
    EXPECT_EQ(0u, Util_SetBytes(&bytes, "z", 0));
    EXPECT_EQ(nullptr, bytes);
}

TEST(HeapText, StripAndCopyStayInsideTheirBuffers)
{
    char buffer[6];
    EXPECT_STREQ("abcde", Util_StripSpaces(buffer, sizeof(buffer), " a\tb\r\nc d e f "));
    char* copy = Util_StripSpacesDup(" x y ");
    EXPECT_STREQ("xy", copy);
    free(copy);
    EXPECT_EQ(nullptr, Util_StripSpacesDup(nullptr));
    EXPECT_EQ(1, Util_CopyText(buffer, sizeof(buffer), "much too long"));
    EXPECT_STREQ("much ", buffer);
    EXPECT_EQ(0, Util_CopyText(buffer, sizeof(buffer), nullptr));
    EXPECT_EQ(1, Util_CopyTextNoCheck(buffer, sizeof(buffer), "also too long"));
    EXPECT_STREQ("also ", buffer);
    EXPECT_EQ(1, Util_CopyTextNoCheck(buffer, sizeof(buffer), nullptr));
    EXPECT_STREQ("", buffer) << "a null text copies as the empty text";
    EXPECT_STREQ("-2147483648", Util_IntToText(-2147483647 - 1));
}

// The quoted text must come back as one argument from the platform's own
// parser, whatever quotes and backslashes it holds.
TEST(CommandLine, QuotedArgumentsParseBackUnchanged)
{
    const char* texts[] = {
        "C:\\Program Files\\Quill\\KeloMsgr.exe",
        "http://a.b/?q=\"x\" & calc.exe",
        "ends with backslash\\",
        "a\\\\\"b",
        "",
    };
    for (const char* text : texts) {
        const std::string line = "prog.exe " + Util_QuoteArgument(text);
        std::wstring wide(line.begin(), line.end());
        int count = 0;
        LPWSTR* args = CommandLineToArgvW(wide.c_str(), &count);
        ASSERT_NE(nullptr, args);
        ASSERT_EQ(2, count) << "line " << line;
        const std::wstring back = args[1];
        EXPECT_EQ(std::string(text), std::string(back.begin(), back.end())) << "line " << line;
        LocalFree(args);
    }
}

}  // namespace
