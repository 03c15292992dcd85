#include "AdLogTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct AdEvent {
    const char* LogId;
    bool Clicked;
    int Counted;
};

TEST(AdLog, CountsPerIdInFirstSeenOrderAndEmptiesOnTheText)
{
    struct Case {
        const char* Name;
        std::vector<AdEvent> Events;
        std::string Text;
    } cases[] = {
        {"nothing counted", {}, ""},
        {"a click never shown is written clicks first", {{"B7", true, 1}}, "B7(1/0) "},
        {"first-seen order, counts add up",
         {{"B7", false, 1}, {"A1", true, 1}, {"B7", false, 1}, {"B7", true, 1}, {"A1", false, 1}},
         "B7(1/2) A1(1/1) "},
        {"empty and missing ids count nothing", {{"", true, 0}, {nullptr, false, 0}}, ""},
        {"a line end would break the header", {{"A\r\nX: y", true, 0}, {"A\tB", false, 0}}, ""},
        {"long ids are kept and matched by 12 characters",
         {{"0123456789ABCDEF", false, 1}, {"0123456789ABxyz", true, 1}}, "0123456789AB(1/1) "},
    };
    for (const Case& c : cases) {
        CAdLogTable table;
        for (const AdEvent& event : c.Events)
            EXPECT_EQ(event.Counted, table.Count(event.LogId, event.Clicked))
                << c.Name << ": " << (event.LogId ? event.LogId : "(null)");
        EXPECT_EQ(c.Text, table.TakeText()) << c.Name;
        EXPECT_EQ(0u, table.Size()) << c.Name << ": the text empties the table";
        EXPECT_EQ("", table.TakeText()) << c.Name;
    }
}

TEST(AdLog, TheThousandthIdWaitsForTheNextPeriod)
{
    CAdLogTable table;
    for (int i = 0; i < CAdLogTable::kMaxEntries; ++i)
        ASSERT_EQ(1, table.Count(("id" + std::to_string(i)).c_str(), false)) << i;
    EXPECT_EQ(0, table.Count("one-too-many", true)) << "a new id in a full table is dropped";
    EXPECT_EQ(1, table.Count("id998", true)) << "known ids go on counting";
    const std::string text = table.TakeText();
    EXPECT_EQ(0u, text.find("id0(0/1) id1(0/1) ")) << text.substr(0, 40);
    EXPECT_NE(std::string::npos, text.find("id998(1/1) "));
    EXPECT_EQ(std::string::npos, text.find("one-too-many"));
    EXPECT_EQ(1, table.Count("one-too-many", true)) << "after the send the table counts again";
    EXPECT_EQ("one-too-many(1/0) ", table.TakeText());
}

}  // namespace
