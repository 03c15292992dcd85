#include "StatusBody.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusBodyTest, LinesFollowTheCustomPresence)
{
    struct Case {
        const char* name;
        const char* userDefined;
        const char* redir;
        const char* expected;
    } cases[] = {
        {"no custom presence", nullptr, "77", "Status:Busy\r\nPrivacy:AllowBuddy\r\nNickName:Kim\r\nRealName:Kim Ha"},
        {"custom presence with checksum", "Char:3&State:Lunch", "12",
         "Status:Busy\r\nPrivacy:AllowBuddy\r\nNickName:Kim\r\nRealName:Kim Ha\r\nUserDefined:Char:3&State:Lunch\r\n"
         "RedirCS:12"},
        {"empty checksum left out", "", "",
         "Status:Busy\r\nPrivacy:AllowBuddy\r\nNickName:Kim\r\nRealName:Kim Ha\r\nUserDefined:"},
    };
    for (const Case& c : cases) {
        CStatusFields fields;
        fields.Status = "Busy";
        fields.Privacy = "AllowBuddy";
        fields.NickName = "Kim";
        fields.RealName = "Kim Ha";
        fields.UserDefined = c.userDefined;
        fields.RedirCS = c.redir;
        EXPECT_EQ(c.expected, Presence_BuildStatusBody(fields)) << c.name;
    }
}

TEST(StatusBodyTest, LineEndsInAValueCannotAddAField)
{
    CStatusFields fields;
    fields.Status = "Online";
    fields.Privacy = "AllowAllUsers";
    fields.NickName = "Kim\r\nStatus:Offline";
    fields.RealName = nullptr;
    EXPECT_EQ("Status:Online\r\nPrivacy:AllowAllUsers\r\nNickName:Kim  Status:Offline\r\nRealName:",
              Presence_BuildStatusBody(fields));
}

}  // namespace
