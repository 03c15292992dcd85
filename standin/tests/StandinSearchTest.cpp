// The search services over real HTTP: what each search finds among the
// seeded users, and the online-search registration with its folders.
// The chat client's winsock2.h comes before windows.h.
#include "RawChatClient.h"

#include "StandinFixture.h"

#include <windows.h>

#include <memory>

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

// The chat-user search and the room's user list against the stand-in's own
// chat server: bob hosts a room that carol then enters, erin waits in the
// lobby; the seed still places erin's seeded room when she is not there.
class StandinChatPlacesTest : public StandinSearchTest {
protected:
    bool WithChat() const override { return true; }
    // A connection of the user in the "QP 10" channel after the command
    // succeeded; its reply in *reply.
    std::unique_ptr<CRawChatClient> Chat(const std::string& user, const std::string& command, ChatItems more,
                                         std::string* roomId = nullptr)
    {
        std::unique_ptr<CRawChatClient> client(new CRawChatClient(m_ChatPort));
        ChatItems items = {{"kavoid", "QP_10"}, {"userid", user}, {"name", user}, {"nick", user + " Nick"},
                           {"birth", "19900101"}, {"gender", "F"}, {"zone", "Seoul"}, {"job", "none"},
                           {"version", "010424"}, {"clientinfo", "buddy"}};
        items.insert(items.end(), more.begin(), more.end());
        client->Send(command, items);
        std::unique_ptr<CPPCPParser> reply = client->Expect(command);
        EXPECT_TRUE(reply && Chat_Value(*reply, "result") == "success") << user << " " << command;
        if (roomId && reply)
            *roomId = Chat_Value(*reply, "roomid");
        return client;
    }
    std::string Value(const std::string& body, const std::string& id, const std::string& name)
    {
        const size_t at = body.find("#" + id + "\"");
        return at == std::string::npos ? "<no " + id + ">" : Test_Attribute(body.substr(at), name);
    }
};

TEST_F(StandinChatPlacesTest, FoundChatUsersSayWhereTheyChatAndARoomListsItsUsers)
{
    ASSERT_NE(0, m_ChatPort);
    std::string roomId;
    auto bob = Chat("bob@127.0.0.1", "createjoin",
                    {{"roomtitle", "Tea & talk"}, {"roomtype", "public"}, {"maxmembers", "5"}, {"authority", "host"}},
                    &roomId);
    ASSERT_FALSE(roomId.empty());
    auto carol = Chat("carol", "joinroom", {{"roomid", roomId}, {"roomtitle", "t"}, {"authority", "guest"}});
    auto erin = Chat("erin", "joinstandby", {});

    const std::string viewers = Send("GET", "/ChatViewerList?roomid=" + roomId, {m_Alice}).Body;
    EXPECT_EQ("pmtp:///bob@127.0.0.1 pmtp:///carol@127.0.0.1 ", Hrefs(viewers)) << "in order of entry, full ids";
    EXPECT_EQ("bob@127.0.0.1 Nick", Test_Attribute(viewers, "nick"));
    EXPECT_EQ("", Hrefs(Send("GET", "/ChatViewerList?roomid=99", {m_Alice}).Body)) << "no such room";
    EXPECT_EQ(400, Send("GET", "/ChatViewerList", {m_Alice}).Status);
    EXPECT_EQ(401, Send("GET", "/ChatViewerList?roomid=" + roomId).Status);

    // The room's description names the room URL that enters it.
    const std::string description = Send("GET", "/ChatRoom?roomid=" + roomId, {m_Alice}).Body;
    EXPECT_EQ(BaseUrl() + "/ChatRoom#" + roomId + " ", Hrefs(description)) << description;
    const std::string url = Test_Attribute(description, "url");
    EXPECT_EQ(0u, url.find("ppcp://127.0.0.1:" + std::to_string(m_ChatPort) + "/roominfo:")) << url;
    const std::string tail = "&amp;roomid:" + std::to_string(roomId.size()) + "=" + roomId;
    EXPECT_EQ(url.size() - tail.size(), url.rfind(tail)) << url;
    EXPECT_NE(std::string::npos, url.find("title:10=Tea &amp; talk")) << "the title as it stands, by its length";
    EXPECT_EQ("", Hrefs(Send("GET", "/ChatRoom?roomid=99", {m_Alice}).Body)) << "no such room";
    EXPECT_EQ(400, Send("GET", "/ChatRoom", {m_Alice}).Status);
    EXPECT_EQ(401, Send("GET", "/ChatRoom?roomid=" + roomId).Status);

    // The room information service at the rooms' "infoqueryurl".
    const std::string info = "/ChatChannels?servid=QP&svc=roominfo&roomid=";
    const std::string room = Send("GET", info + roomId, {m_Alice}).Body;
    EXPECT_EQ("pmtp:///room" + roomId + "#bob@127.0.0.1 pmtp:///room" + roomId + "#carol@127.0.0.1 ", Hrefs(room));
    const struct {
        const char* Name;
        std::string Value;
    } fields[] = {{"Title", "Tea &amp; talk"}, {"MaxMembers", "5"}, {"CurrentMembers", "2"}, {"RoomType", "public"},
                  {"NickName", "bob@127.0.0.1 Nick"}};
    for (const auto& field : fields)
        EXPECT_EQ(field.Value, Test_Attribute(room, field.Name)) << field.Name << "\n" << room;
    EXPECT_EQ("", Hrefs(Send("GET", info + "99", {m_Alice}).Body)) << "no such room";
    EXPECT_EQ(400, Send("GET", info, {m_Alice}).Status);
    EXPECT_EQ(401, Send("GET", info + roomId).Status) << "only a logged-in user may ask";
    EXPECT_EQ(401, Send("GET", info + roomId, {"Cookie: From=Quill;id=alice;TM_SESSION=forged"}).Status);

    const std::string found = Send("GET", "/ChatSearch", {m_Alice}).Body;
    const struct {
        const char* Id;
        const char* Name;
        std::string Value;
    } cases[] = {
        {"bob@127.0.0.1", "roomid", roomId},
        {"bob@127.0.0.1", "roomname", "Tea+%26+talk"},
        {"bob@127.0.0.1", "catename", "Lounge"},
        {"bob@127.0.0.1", "roomtype", "public"},
        {"bob@127.0.0.1", "maxmembers", "5"},
        {"bob@127.0.0.1", "servid", "QP"},
        {"bob@127.0.0.1", "catid", "10"},
        {"bob@127.0.0.1", "ipaddr", "127.0.0.1"},
        {"bob@127.0.0.1", "port", std::to_string(m_ChatPort)},
        {"bob@127.0.0.1", "infoqueryurl", BaseUrl() + "/ChatChannels?servid=QP"},
        {"carol@127.0.0.1", "roomid", roomId},
        {"erin@127.0.0.1", "roomtype", "standby"},
        {"erin@127.0.0.1", "roomname", "Lounge"},
        {"erin@127.0.0.1", "roomid", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Value, Value(found, c.Id, c.Name)) << c.Id << " " << c.Name << "\n" << found;
    EXPECT_EQ("<no alice@127.0.0.1>", Value(found, "alice@127.0.0.1", "roomid")) << "alice chats nowhere";

    erin.reset();
    bob.reset();
    // The server hears of closed connections in its own time.
    std::string later;
    for (int i = 0; i < 500; ++i) {
        later = Send("GET", "/ChatSearch", {m_Alice}).Body;
        if (Value(later, "erin@127.0.0.1", "roomname") == "Sunday+talk" && later.find("#bob@") == std::string::npos)
            break;
        Sleep(20);
    }
    EXPECT_EQ("Sunday+talk", Value(later, "erin@127.0.0.1", "roomname")) << "the seeded room once she left";
    EXPECT_EQ("<no bob@127.0.0.1>", Value(later, "bob@127.0.0.1", "roomid")) << later;
    EXPECT_EQ("pmtp:///carol@127.0.0.1 ", Hrefs(Send("GET", "/ChatViewerList?roomid=" + roomId, {m_Alice}).Body));
}

}  // namespace
