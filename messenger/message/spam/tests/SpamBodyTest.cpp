// The report body the service reads, line by line.
#include "SpamBody.h"

#include <gtest/gtest.h>

namespace {

TEST(SpamBodyTest, NamesEveryReportedUserAndCodesTheTexts)
{
    const struct {
        const char* name;
        std::vector<SpamUser> users;
        std::string content;
        int kind;
        std::string reason;
        std::string expected;
    } cases[] = {
        {"one user of a message", {{"bob@q.test", "Bobby"}}, "buy now", SPAM_MESSAGE, "ads",
         "From: bob@q.test\r\nNickname: bob@q.test(Bobby)\r\nContent: YnV5IG5vdw==\r\nSpamType: Message\r\n"
         "Reason: YWRz"},
        {"two users of a chat room", {{"bob@q.test", "B"}, {"eve@q.test", "\xC0\xCC\xBA\xEA"}}, "x", SPAM_CHAT, "!",
         "From: bob@q.test eve@q.test\r\nNickname: bob@q.test(B) eve@q.test(\xC0\xCC\xBA\xEA)\r\nContent: eA==\r\n"
         "SpamType: Chat\r\nReason: IQ=="},
        {"a peer's nickname cannot start a line", {{"bob@q.test", "B\r\nReason: x"}}, "x", SPAM_MESSAGE, "r",
         "From: bob@q.test\r\nNickname: bob@q.test(B  Reason: x)\r\nContent: eA==\r\nSpamType: Message\r\n"
         "Reason: cg=="},
        // A reason with a line break cannot start a line of its own.
        {"another kind has no type line", {{"bob@q.test", "B"}}, "x", 7, "a\r\nFrom: carol",
         "From: bob@q.test\r\nNickname: bob@q.test(B)\r\nContent: eA==\r\nReason: YQ0KRnJvbTogY2Fyb2w="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Spam_BuildReportBody(c.users, c.content, c.kind, c.reason)) << c.name;
}

}  // namespace
