#include "RecipientList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Ids(CRecipientList& list, bool validOnly)
{
    std::vector<std::string> ids;
    for (CRecipientNode* node = list.First(validOnly); node; node = list.Next(validOnly))
        ids.push_back(node->Id);
    return ids;
}

TEST(RecipientListTest, SplitsAtTheFourSeparators)
{
    const std::string tooLong = std::string(51, 'x') + " bob";
    const std::string longest(50, 'y');
    struct Case {
        const char* text;
        std::vector<std::string> ids;
        int counted;
        int tooLong;
    } cases[] = {
        {"bob, carol;dave\terin", {"bob", "carol", "dave", "erin"}, 4, 0},
        {" ,; \t", {}, 0, 0},
        {"", {}, 0, 0},
        {"  bob  ", {"bob"}, 1, 0},
        {tooLong.c_str(), {"bob"}, 2, 1},
        {longest.c_str(), {longest}, 1, 0},
    };
    for (const Case& c : cases) {
        CRecipientList list;
        EXPECT_TRUE(list.AddFromText(c.text)) << c.text;
        EXPECT_EQ(c.ids, Ids(list, false)) << c.text;
        EXPECT_EQ(c.counted, list.Counted()) << c.text;
        EXPECT_EQ(c.tooLong, list.TooLong()) << c.text;
        EXPECT_EQ(static_cast<int>(c.ids.size()), list.Added()) << c.text;
    }
    CRecipientList list;
    EXPECT_FALSE(list.AddFromText(nullptr));
}

TEST(RecipientListTest, ValidOnlyWalkSkipsInvalidNodesAndEndsWithNull)
{
    CRecipientList list;
    ASSERT_TRUE(list.AddFromText("a b c d"));
    list.First(false)->Valid = 0;       // a
    list.Next(false);                   // b
    list.Next(false)->Valid = 0;        // c
    EXPECT_EQ((std::vector<std::string>{"b", "d"}), Ids(list, true));
    EXPECT_EQ(nullptr, list.Current());
    EXPECT_EQ(nullptr, list.Next(true));
}

TEST(RecipientListTest, ResetEmptiesTheListAndForgetsTheCursor)
{
    CRecipientList list;
    ASSERT_TRUE(list.AddFromText("a b"));
    ASSERT_NE(nullptr, list.First(true));
    list.Reset();
    EXPECT_EQ(nullptr, list.Current());
    EXPECT_EQ(nullptr, list.Next(true));
    EXPECT_EQ(0, list.Counted());
    EXPECT_EQ(0, list.Added());
    ASSERT_TRUE(list.AddFromText("c"));
    EXPECT_EQ(std::vector<std::string>{"c"}, Ids(list, true));
}

}  // namespace
