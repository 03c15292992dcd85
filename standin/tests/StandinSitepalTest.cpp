// Sitepal over real HTTP: two members on one host see each other.
#include "StandinFixture.h"

namespace {

class StandinSitepalTest : public CStandinFixture {};

TEST_F(StandinSitepalTest, MembersOnOneHostSeeEachOtherUntilOneLeaves)
{
    const std::string alice = LoginCookie("alice", "alice-pw");
    const std::string bob = LoginCookie("bob", "bob-pw");
    ASSERT_FALSE(alice.empty());
    ASSERT_FALSE(bob.empty());
    EXPECT_EQ(200, Send("POST", "/sitepal", {alice, "Operation: Add"}, "TargetURL:http://www.news.example/a").Status);
    EXPECT_EQ(200, Send("POST", "/sitepal", {bob, "Operation: Add"}, "TargetURL:http://www.news.example/b").Status);

    CHttpReply members = Send("GET", "/sitepal", {alice, "TargetURL: http://www.news.example/a"});
    EXPECT_EQ(200, members.Status);
    EXPECT_NE(std::string::npos, members.Body.find("id=\"QP:SitepalList\"")) << members.Body;
    EXPECT_EQ("http://www.news.example/a", Test_Attribute(members.Body, "url"));
    EXPECT_EQ(1, Test_CountChildren(members.Body)) << "bob, not alice herself: " << members.Body;
    EXPECT_NE(std::string::npos, members.Body.find("pmtp:///bob@")) << members.Body;

    EXPECT_EQ(200, Send("POST", "/sitepal", {bob, "Operation: Delete"},
                        "SourceURL:http://www.news.example/b\r\nHit:3").Status);
    members = Send("GET", "/sitepal", {alice, "TargetURL: http://www.news.example/a"});
    EXPECT_EQ(0, Test_CountChildren(members.Body)) << members.Body;

    EXPECT_EQ(400, Send("GET", "/sitepal", {alice}).Status) << "a member list needs a page";
    EXPECT_EQ(401, Send("GET", "/sitepal", {"TargetURL: http://www.news.example/a"}).Status);
    const CHttpReply intro = Send("GET", "/SitepalIntro", {alice});
    EXPECT_NE(std::string::npos, intro.Body.find("id=\"QP:SitepalIntro\"")) << intro.Body;
}

}  // namespace
