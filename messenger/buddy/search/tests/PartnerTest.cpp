// What the InstantBuddy and PartnerBuddy wishes send.
#include "PartnerQueries.h"

#include <gtest/gtest.h>

namespace {

TEST(PartnerQueryTest, InstantWishBodies)
{
    const std::vector<OwnValue> own = {{"MyAge", "24"}, {"MyHeight", nullptr}, {"MyStyle", nullptr}, {"MyRegion", "5"}};
    const struct {
        const char* Name;
        std::vector<WishValue> Wishes;
        std::vector<OwnValue> Tail;
        const char* Body;
    } cases[] = {
        {"nothing chosen: the login's values and the stored When and What",
         {{"OpFromAge", "", false}, {"OpStyle", "0", false}, {"When", "0", false}, {"What", "0", false}},
         {{"When", "0"}, {"What", "0"}},
         "MyAge:24\r\nMyRegion:5\r\nWhen:0\r\nWhat:0\r\n"},
        {"a chosen When stands twice",
         {{"OpFromAge", "20", true}, {"When", "3", true}, {"What", "0", false}},
         {{"When", "3"}, {"What", "0"}},
         "OpFromAge:20\r\nWhen:3\r\nMyAge:24\r\nMyRegion:5\r\nWhen:3\r\nWhat:0\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Body, Search_WishBody(c.Wishes, own, c.Tail)) << c.Name;
}

TEST(PartnerQueryTest, PartnerWishNeedsThreeValues)
{
    std::vector<WishValue> wishes = {{"OpFromAge", "25", true}, {"OpToAge", "", false},
                                     {"OpScoolCareer", "4", true}, {"OpReligion", "0", false}};
    EXPECT_EQ(2, Search_CountGiven(wishes)) << "two values are refused";
    wishes.push_back({"OpBloodType", "2", true});
    EXPECT_EQ(3, Search_CountGiven(wishes));
    EXPECT_EQ("OpFromAge:25\r\nOpScoolCareer:4\r\nOpBloodType:2\r\nMyHeight:180\r\nMatchType:1\r\n",
              Search_WishBody(wishes, {{"MyAge", nullptr}, {"MyHeight", "180"}}, {{"MatchType", "1"}}));
}

}  // namespace
