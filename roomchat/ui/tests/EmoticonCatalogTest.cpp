// The chat-image catalogue: what the token table and the picker accept.
#include <gtest/gtest.h>

#include "EmoticonCatalog.h"

namespace {

const char kHead[] = "#00\tNIMB_CHAT_IMG_DEF\n";

struct TableCase {
    const char* Name;
    std::string Text;
    bool Accepted;
    size_t Pictures;
};

TEST(EmoticonCatalog, TableReaderAcceptsAndRefuses)
{
    const std::string head = kHead;
    const TableCase cases[] = {
        {"groups and pictures", head + "#01\tFaces\tfaces.bmp\n#99\tsmile\tsmile.bmp\r\n#99\tcry\tcry.bmp\n", true, 2},
        {"end marker stops reading", head + "#99\tsmile\ts.bmp\n#00\tEND_CHAT_IMG_DEF\ngarbage\n", true, 1},
        {"end of file ends reading", head + "#99\tsmile\ts.bmp", true, 1},
        {"first line with a trailing space", "#00\tNIMB_CHAT_IMG_DEF \n#99\tsmile\ts.bmp\n", false, 0},
        {"picture line without its second tab", head + "#99\tsmile\n", false, 0},
        {"a line that does not start with # and a digit", head + "x99\tsmile\ts.bmp\n", false, 0},
        {"fourth character not a tab", head + "#9\tsmile\ts.bmp\n", false, 0},
        {"another #00 line", head + "#00\tSOMETHING\n", false, 0},
        {"picture before any group is fine for the table", head + "#99\ta\ta.bmp\n", true, 1},
        {"group line without its tab is skipped", head + "#02\tloose\n#99\ta\ta.bmp\n", true, 1},
        {"second digit a letter reads as group 50", head + "#5x\tG\tg.bmp\n#99\ta\ta.bmp\n", true, 1},
        {"empty file", "", false, 0},
    };
    for (const TableCase& c : cases) {
        CEmoticonTable table;
        EXPECT_EQ(c.Accepted, table.Read(c.Text)) << c.Name;
        EXPECT_EQ(c.Accepted, table.Loaded()) << c.Name;
        EXPECT_EQ(c.Pictures, table.Pictures().size()) << c.Name;
    }
}

TEST(EmoticonCatalog, NamesMatchCaseSensitively)
{
    CEmoticonTable table;
    ASSERT_TRUE(table.Read(std::string(kHead) + "#99\tSmile\tsmile.bmp\n#99\tcry\tcry 2.bmp\n"));
    EXPECT_STREQ("smile.bmp", table.FindFile("Smile", 5));
    EXPECT_EQ(nullptr, table.FindFile("smile", 5));
    EXPECT_STREQ("cry 2.bmp", table.FindFile("cry>rest", 3));
    EXPECT_EQ(nullptr, table.FindFile("cr", 2));
}

TEST(EmoticonCatalog, FullLengthLineEndingInItsTabIsRefused)
{
    // 999 characters whose last is the tab before the file name.
    std::string line = "#99\t" + std::string(994, 'n') + "\t";
    ASSERT_EQ(999u, line.size());
    CEmoticonTable table;
    EXPECT_FALSE(table.Read(std::string(kHead) + line + "tail.bmp\n"));
}

TEST(EmoticonCatalog, PickerNestsGroupsByLevel)
{
    const std::string text = std::string(kHead) +
                             "#01\tfirst\t1.bmp\n#99\tp1\tp1.bmp\n#02\tsecond\t2.bmp\n#03\tthird\t3.bmp\n"
                             "#02\tfourth\t4.bmp\n#99\tp4\tp4.bmp\n#01\tfifth\t5.bmp\n";
    std::vector<EmoticonGroup> groups;
    ASSERT_TRUE(EmoticonCatalog_ReadGroups(text, &groups));
    ASSERT_EQ(5u, groups.size());
    EXPECT_EQ(-1, groups[0].Parent);
    EXPECT_EQ(0, groups[1].Parent);
    EXPECT_EQ(1, groups[2].Parent) << "third lies under second";
    EXPECT_EQ(0, groups[3].Parent) << "fourth lies under first";
    EXPECT_EQ(-1, groups[4].Parent);
    EXPECT_EQ(1u, groups[0].Pictures.size());
    EXPECT_EQ(1u, groups[3].Pictures.size());
    const std::vector<int> below = EmoticonCatalog_Descendants(groups, 0);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), below);
    EXPECT_TRUE(EmoticonCatalog_Descendants(groups, 4).empty());
}

TEST(EmoticonCatalog, PickerRefusesOrphansButKeepsWhatItBuilt)
{
    std::vector<EmoticonGroup> groups;
    EXPECT_FALSE(EmoticonCatalog_ReadGroups(std::string(kHead) + "#99\ta\ta.bmp\n", &groups));
    EXPECT_TRUE(groups.empty());
    EXPECT_FALSE(EmoticonCatalog_ReadGroups(std::string(kHead) + "#02\tlost\t2.bmp\n", &groups))
        << "a level 2 group with no group above it";
    EXPECT_FALSE(EmoticonCatalog_ReadGroups(
        std::string(kHead) + "#01\tone\t1.bmp\n#99\ta\ta.bmp\n#99\tbroken\n#99\tb\tb.bmp\n", &groups));
    ASSERT_EQ(1u, groups.size());
    EXPECT_EQ(1u, groups[0].Pictures.size());
}

}  // namespace
