// What a room sends for a typed line: abbreviations expanded, head and tail
// sentences, the 500-byte cut, and hot-key names.
#include <gtest/gtest.h>

#include "ChatMacros.h"
#include "ChatNick.h"

#include <cstring>

namespace {

ChatMacro Abbreviation(const char* key, const char* text)
{
    ChatMacro macro{};
    strcpy(macro.Key, key);
    strcpy(macro.Text, text);
    return macro;
}

struct ExpandCase {
    const char* Name;
    const char* Input;
    bool Sent;
    const char* Output;
};

TEST(ChatMacros, ExpandsAbbreviationsInTableOrder)
{
    const ChatMacro table[] = {Abbreviation("hi", "hello"), Abbreviation("bb", "bye bye"),
                               Abbreviation("x", "hi there")};
    const ExpandCase cases[] = {
        {"one abbreviation", "hi all", true, "hello all"},
        {"every occurrence, one at a time", "hi bb hi", true, "hello bye bye hello"},
        {"a replacement may bring an earlier key", "x", true, "hello there"},
        {"no key", "good day", true, "good day"},
    };
    for (const ExpandCase& c : cases) {
        std::string out;
        EXPECT_EQ(c.Sent, ChatMacro_Expand(table, 3, c.Input, &out)) << c.Name;
        EXPECT_EQ(c.Output, out) << c.Name;
    }
}

TEST(ChatMacros, SelfContainingMacroIsRefused)
{
    const ChatMacro table[] = {Abbreviation("ab", "xab")};
    std::string out = "untouched";
    EXPECT_FALSE(ChatMacro_Expand(table, 1, "ab", &out));
    EXPECT_EQ("untouched", out);
}

TEST(ChatMacros, HeadAndTailWrapTheTextAndTheResultIsCut)
{
    EXPECT_EQ("[h] hello all [t]", ChatMacro_Compose("[h] ", "hello all", " [t]"));
    EXPECT_EQ("plain", ChatMacro_Compose(nullptr, "plain", nullptr));
    const std::string cut = ChatMacro_Compose(nullptr, std::string(600, 'x'), nullptr);
    EXPECT_EQ(500u, cut.size());
}

TEST(ChatMacros, CutNeverSplitsADoubleByteCharacter)
{
    // 499 single bytes, then a Hangul syllable in the Korean code page.
    std::string text(499, 'a');
    text += "\xB0\xA1\xB0\xA1";
    ChatText_CutBytes(&text, 500);
    EXPECT_EQ(499u, text.size());
    std::string hangul = "\xB0\xA1\xB0\xA1";
    ChatText_CutBytes(&hangul, 4);
    EXPECT_EQ(4u, hangul.size());
}

TEST(ChatMacros, HotKeyNames)
{
    struct {
        int HotKey;
        const char* Name;
    } cases[] = {{0x1231, "Alt+1"}, {0x1131, "Ctrl+1"}, {0x1133, "Ctrl+3"}, {0x1230, "Alt+0"}, {0x12FF, "Alt+\xFF"}};
    for (const auto& c : cases) {
        char name[31];
        ChatMacro_HotKeyName(c.HotKey, name, sizeof name);
        EXPECT_STREQ(c.Name, name) << "hot key " << c.HotKey;
    }
    char small[4];
    ChatMacro_HotKeyName(0x1131, small, sizeof small);
    EXPECT_STREQ("Ctr", small) << "the name is cut to the caller's buffer";
}

TEST(ChatNick, SpacesAroundAreDroppedSpacesInsideRefused)
{
    struct {
        const char* Typed;
        NickCheck Check;
        const char* Nick;
    } cases[] = {
        {"  alice  ", kNickGood, "alice"},
        {"al ice", kNickSpace, "al ice"},
        {"   ", kNickLength, ""},
        {"", kNickLength, ""},
        {"123456789012345678901234567890", kNickGood, "123456789012345678901234567890"},
        {"1234567890123456789012345678901", kNickLength, "1234567890123456789012345678901"},
    };
    for (const auto& c : cases) {
        std::string nick;
        EXPECT_EQ(c.Check, ChatNick_Check(c.Typed, &nick)) << "typed [" << c.Typed << "]";
        EXPECT_EQ(c.Nick, nick) << "typed [" << c.Typed << "]";
    }
}

}  // namespace
