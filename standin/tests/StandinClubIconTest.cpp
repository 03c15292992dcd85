// Club membership and item icons over real HTTP.
#include "StandinFixture.h"

namespace {

class StandinClubIconTest : public CStandinFixture {};

TEST_F(StandinClubIconTest, JoinAndLeaveWithTheirOwnBodies)
{
    const std::string cookie = LoginCookie("alice", "alice-pw");
    struct Case {
        const char* Name;
        const char* Target;
        const char* Operation;
        const char* Body;
        int Status;
        int Children;
    } cases[] = {
        {"join", "/Club?id=quilltalk/Member", "ADD", "Command:ClubJoin", 200, 1},
        {"leave", "/Club?id=quilltalk/Member", "DELETE", "Command: ClubJoin", 200, 0},
        {"join with the leave body", "/Club?id=quilltalk/Member", "ADD", "Command: ClubJoin", 400, 0},
        {"leave with the join body", "/Club?id=quilltalk/Member", "DELETE", "Command:ClubJoin", 400, 0},
        {"no member path", "/Club?id=quilltalk", "ADD", "Command:ClubJoin", 404, 0},
        {"odd club name", "/Club?id=../x/Member", "ADD", "Command:ClubJoin", 404, 0},
    };
    for (const Case& c : cases) {
        const CHttpReply reply =
            Send("POST", c.Target, {cookie, std::string("Operation: ") + c.Operation}, c.Body);
        EXPECT_EQ(c.Status, reply.Status) << c.Name;
        if (c.Status == 200)
            EXPECT_EQ(c.Children, Test_CountChildren(reply.Body)) << c.Name << ": " << reply.Body;
    }
    const CHttpReply joined = Send("POST", "/Club?id=quilltalk/Member", {cookie, "Operation: ADD"}, "Command:ClubJoin");
    EXPECT_EQ("Y", Test_Attribute(joined.Body, "Joined")) << joined.Body;
    EXPECT_EQ("Club", Test_Attribute(joined.Body, "type")) << joined.Body;
    EXPECT_EQ(401, Send("POST", "/Club?id=quilltalk/Member", {"Operation: ADD"}, "Command:ClubJoin").Status)
        << "membership needs a session";
}

TEST_F(StandinClubIconTest, IconsAreGifPictures)
{
    for (const char* name : {"star", "club"}) {
        const CHttpReply reply = Send("GET", std::string("/Icon?name=") + name);
        EXPECT_EQ(200, reply.Status) << name;
        EXPECT_EQ(0u, reply.Body.compare(0, 6, "GIF89a")) << name;
    }
    EXPECT_EQ(404, Send("GET", "/Icon?name=missing").Status);
    EXPECT_EQ(404, Send("GET", "/Icon").Status);
}

}  // namespace
