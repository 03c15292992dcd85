// The macro table's rules: expansion with its cap, hot keys, the panel's
// rows and their order.
#include "MacroTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

MacroEntry Entry(const char* text, const char* abbreviation, int hotKey = 0)
{
    MacroEntry entry;
    entry.Text = text;
    entry.Abbreviation = abbreviation;
    entry.HotKey = hotKey;
    return entry;
}

// 0x81 0x6B is a Korean character whose second byte reads as 'k'.
const char kPairWithK[] = "\x81\x6B";

TEST(MacroTableTest, ExpandsAbbreviations)
{
    const std::vector<MacroEntry> table = {Entry("hello there", "hi"), Entry("good bye", "gb"),
                                           Entry("\xBE\xC8\xB3\xE7", "k")};
    const struct {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"two occurrences of one entry", "hi, hi!", "hello there, hello there!"},
        {"several entries", "hi and gb", "hello there and good bye"},
        {"case-sensitive", "HI Gb", "HI Gb"},
        {"no abbreviation", "plain", "plain"},
        {"empty text", "", ""},
        {"a second byte is no letter", std::string(kPairWithK) + " x", std::string(kPairWithK) + " x"},
        {"a letter after a pair is", std::string(kPairWithK) + "k", std::string(kPairWithK) + "\xBE\xC8\xB3\xE7"},
    };
    for (const auto& c : cases) {
        std::string out = "untouched";
        ASSERT_TRUE(Macro_ExpandText(c.text, table, &out)) << c.name;
        EXPECT_EQ(c.expected, out) << c.name;
    }
}

TEST(MacroTableTest, AMacroHoldingItsAbbreviationReachesTheCap)
{
    // "x" becomes "xx": every round finds one more; 101 replacements are
    // allowed, the 102nd is refused and nothing is expanded.
    std::string out = "untouched";
    EXPECT_FALSE(Macro_ExpandText("x", {Entry("xx", "x")}, &out));
    EXPECT_EQ("untouched", out);

    // 101 occurrences of a plain macro are the most that go through.
    const struct {
        int count;
        bool expands;
    } cases[] = {{101, true}, {102, false}};
    for (const auto& c : cases) {
        const std::string text(static_cast<size_t>(c.count), 'q');
        std::string expanded;
        EXPECT_EQ(c.expands, Macro_ExpandText(text, {Entry("Q", "q")}, &expanded)) << c.count;
        if (c.expands)
            EXPECT_EQ(std::string(static_cast<size_t>(c.count), 'Q'), expanded);
    }
}

TEST(MacroTableTest, AnEmptyMacroEndsTheTable)
{
    const std::vector<MacroEntry> table = {Entry("one", "1"), Entry("", "2", 0x1132), Entry("three", "3", 0x1133)};
    std::string out;
    ASSERT_TRUE(Macro_ExpandText("1 2 3", table, &out));
    EXPECT_EQ("one 2 3", out);
    EXPECT_EQ(nullptr, Macro_FindHotKey(table, 0x11, '3'));
}

TEST(MacroTableTest, HotKeysFindTheirMacroAndNameTheirKey)
{
    const std::vector<MacroEntry> table = {Entry("alt one", "", 0x1231), Entry("ctrl one", "", 0x1131),
                                           Entry("ctrl one again", "", 0x1131)};
    const struct {
        int modifier;
        int key;
        const char* expected;
    } cases[] = {
        {0x12, '1', "alt one"},
        {0x11, '1', "ctrl one"},
        {0x11, '2', nullptr},
    };
    for (const auto& c : cases) {
        const MacroEntry* found = Macro_FindHotKey(table, c.modifier, c.key);
        if (!c.expected)
            EXPECT_EQ(nullptr, found) << c.modifier << "+" << c.key;
        else
            EXPECT_EQ(c.expected, found ? found->Text : "(none)") << c.modifier << "+" << c.key;
    }
    EXPECT_EQ("Alt+1", Macro_HotKeyText(4657));
    EXPECT_EQ("Ctrl+1", Macro_HotKeyText(4401));
    EXPECT_EQ("Ctrl+9", Macro_HotKeyText(0x1139));
}

TEST(MacroTableTest, RowsEndAtAnEntryWithoutKeyButExpansionGoesOn)
{
    const std::vector<MacroEntry> table = {Entry("first", "/1"), Entry("second", "", 0x1232), Entry("bare", ""),
                                           Entry("after", "/a")};
    const std::vector<MacroRow> rows = Macro_ListRows(table);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(MACROROW_ABBREVIATION, rows[0].Kind);
    EXPECT_EQ("/1", rows[0].Key);
    EXPECT_EQ("first", rows[0].Text);
    EXPECT_EQ(MACROROW_HOTKEY, rows[1].Kind);
    EXPECT_EQ("Alt+2", rows[1].Key);
    std::string out;
    ASSERT_TRUE(Macro_ExpandText("/a", table, &out));
    EXPECT_EQ("after", out) << "an entry without keys does not end the expansion";
}

TEST(MacroTableTest, RowsCompareByTheSortedColumnAndDirection)
{
    MacroRow a;
    a.Kind = MACROROW_ABBREVIATION;
    a.Key = "b";
    a.Text = "zeta";
    MacroRow b;
    b.Kind = MACROROW_HOTKEY;
    b.Key = "a";
    b.Text = "alpha";
    const struct {
        int column;
        int direction;
        int sign;  // of compare(a, b)
    } cases[] = {
        {0, 1, -1}, {0, 0, 1}, {1, 1, 1}, {1, 0, -1}, {2, 1, 1}, {2, 0, -1}, {3, 1, 0},
    };
    for (const auto& c : cases) {
        const int result = Msg_CompareMacroRows(&a, &b, Macro_SortParam(c.column, c.direction));
        EXPECT_EQ(c.sign, (result > 0) - (result < 0)) << "column " << c.column << " direction " << c.direction;
    }
}

}  // namespace
