// The search services over real HTTP: what each search finds among the
// seeded users, and the online-search registration with its folders.
#include "StandinFixture.h"

namespace {

class StandinSearchTest : public CStandinFixture {
protected:
    void SetUp() override
    {
        CStandinFixture::SetUp();
        m_Alice = LoginCookie("alice", "alice-pw");
    }
    std::string Hrefs(const std::string& body)
    {
        std::string hrefs;
        for (size_t at = body.find("<child href=\""); at != std::string::npos; at = body.find("<child href=\"", at + 1)) {
            const size_t start = at + 13;
            hrefs += body.substr(start, body.find('"', start) - start) + " ";
        }
        return hrefs;
    }
    std::string m_Alice;
};

TEST_F(StandinSearchTest, SearchesFindTheSeededUsersByTheirCriteria)
{
    struct Case {
        const char* Name;
        const char* Target;
        std::vector<std::string> Headers;
        const char* Found;
    } cases[] = {
        {"indexed by name", "/OnlineSearch", {"OpRealName: erin"}, "pmtp:///erin@127.0.0.1 "},
        {"indexed by full id", "/OnlineSearch", {"OpID: bob@127.0.0.1"}, "pmtp:///bob@127.0.0.1 "},
        {"indexed by gender code", "/OnlineSearch", {"OpGender: 2"}, "pmtp:///erin@127.0.0.1 "},
        {"indexed, nobody", "/OnlineSearch", {"OpNickName: zed"}, ""},
        {"profile by nickname", "/OfflineSearch?type=1&NickName=Erin", {}, "pmtp:///erin@127.0.0.1 "},
        {"profile by region and birth years", "/OfflineSearch?type=2&FromYear=1990&ToYear=1999&Region=I", {},
         "pmtp:///erin@127.0.0.1 "},
        {"profile, other years", "/OfflineSearch?type=2&FromYear=1970&ToYear=1979", {}, ""},
        {"chat users by nickname", "/ChatSearch?seek_nick=erin", {}, "http://127.0.0.1:PORT/ChatSearch#erin@127.0.0.1 "},
    };
    for (const Case& c : cases) {
        std::vector<std::string> headers = c.Headers;
        headers.push_back(m_Alice);
        const CHttpReply reply = Send("GET", c.Target, headers);
        ASSERT_EQ(200, reply.Status) << c.Name;
        std::string found = c.Found;
        const size_t port = found.find("PORT");
        if (port != std::string::npos)
            found.replace(port, 4, std::to_string(m_Port));
        EXPECT_EQ(found, Hrefs(reply.Body)) << c.Name << ": " << reply.Body;
    }
    const CHttpReply profile = Send("GET", "/OfflineSearch?type=1&RealName=park", {m_Alice});
    EXPECT_EQ("19950412", Test_Attribute(profile.Body, "Birthday"));
    EXPECT_EQ("I", Test_Attribute(profile.Body, "Region"));
    const CHttpReply chat = Send("GET", "/ChatSearch?seek_id=erin%40127.0.0.1", {m_Alice});
    EXPECT_EQ("Sunday+talk", Test_Attribute(chat.Body, "roomname")) << "names travel form-coded";
    EXPECT_EQ("erin@127.0.0.1", Test_Attribute(chat.Body, "userid"));
}

TEST_F(StandinSearchTest, SearchesNeedASession)
{
    EXPECT_EQ(401, Send("GET", "/OnlineSearch", {"OpRealName: erin"}).Status);
    EXPECT_EQ(400, Send("GET", "/OfflineSearch?type=9", {m_Alice}).Status);
}

TEST_F(StandinSearchTest, RegisteredUsersShowInTheFoldersOfOthers)
{
    const std::string bob = LoginCookie("bob", "bob-pw");
    EXPECT_EQ("", Hrefs(Send("GET", "/CondiBuddy", {m_Alice}).Body)) << "nobody registered yet";
    ASSERT_EQ(200, Send("POST", "/OnlineSearch", {bob, "Operation: Set"}, "NickName:Bob\r\nMyGender:1\r\n").Status);
    const std::string folder = Send("GET", "/CondiBuddy", {m_Alice}).Body;
    EXPECT_EQ("pmtp:///bob@127.0.0.1 ", Hrefs(folder)) << folder;
    EXPECT_NE(std::string::npos, folder.find("type=\"CondiBuddyFolder\"")) << folder;
    EXPECT_EQ("", Hrefs(Send("GET", "/MatchBuddy", {bob}).Body)) << "nobody sees himself";
    ASSERT_EQ(200, Send("POST", "/OnlineSearch", {bob, "Operation: Unset"}, "id:Dummy").Status);
    EXPECT_EQ("", Hrefs(Send("GET", "/CondiBuddy", {m_Alice}).Body)) << "withdrawn";
}

}  // namespace
