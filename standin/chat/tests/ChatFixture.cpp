#include "ChatFixture.h"

const char kLounge[] = "QP_10";
const char kClub[] = "KV_20";

void CChatFixture::SetUp()
{
    static bool started = false;
    if (!started) {
        WSADATA data;
        WSAStartup(MAKEWORD(1, 1), &data);
        started = true;
    }
    m_Setup.TickMs = 0;
    // No "ping" rounds unless a test asks for them.
    m_Setup.Settings.PingPeriodMs = 0;
    m_Setup.Settings.VoteTimeoutMs = 1000;
    m_Setup.Channels = {{"QP", "10", "Lounge"}, {"KV", "20", "Club"}};
    m_Setup.LogSink = [this](const std::string& line) {
        std::lock_guard<std::mutex> hold(m_LogLock);
        m_Log += line + "\n";
    };
    Adjust(&m_Setup);
    std::string error;
    ASSERT_TRUE(ChatHost_Open(m_Setup, &m_Port, &error)) << error;
}

void CChatFixture::TearDown()
{
    ChatHost_Close();
}

CChatFixture::Client CChatFixture::Connect()
{
    Client client(new CRawChatClient(m_Port));
    EXPECT_TRUE(client->Connected()) << "port " << m_Port;
    return client;
}

ChatItems CChatFixture::Profile(const std::string& user, const std::string& kavoid)
{
    return {{"kavoid", kavoid}, {"userid", user},      {"name", user + " Name"}, {"nick", user + "Nick"},
            {"birth", "19900101"}, {"gender", "F"},     {"zone", "Seoul"},       {"job", "none"},
            {"version", "010424"}, {"clientinfo", "buddy"}};
}

CChatFixture::Client CChatFixture::Lobby(const std::string& user, const std::string& kavoid)
{
    Client client = Connect();
    client->Send("joinstandby", Profile(user, kavoid));
    std::unique_ptr<CPPCPParser> reply = client->Expect("joinstandby");
    EXPECT_TRUE(reply && Chat_Value(*reply, "result") == "success") << user << " in " << kavoid;
    return client;
}

CChatFixture::Client CChatFixture::CreateRoom(const std::string& user, const std::string& type,
                                             const std::string& password, std::string* roomId,
                                             const std::string& kavoid)
{
    Client client = Connect();
    ChatItems items = Profile(user, kavoid);
    items.insert(items.end(), {{"roomtitle", user + "'s room"},
                               {"roomtype", type},
                               {"maxmembers", "5"},
                               {"authority", "host"},
                               {"ava", "3"},
                               {"wwfset", "wbfree"}});
    if (!password.empty())
        items.push_back({"passwd", password});
    client->Send("createjoin", items);
    std::unique_ptr<CPPCPParser> reply = client->Expect("createjoin");
    EXPECT_TRUE(reply && Chat_Value(*reply, "result") == "success") << user << " making a " << type << " room";
    *roomId = reply ? Chat_Value(*reply, "roomid") : "";
    return client;
}

CChatFixture::Client CChatFixture::JoinRoom(const std::string& user, const std::string& roomId,
                                           const std::string& kavoid)
{
    Client client = Connect();
    ChatItems items = Profile(user, kavoid);
    items.insert(items.begin() + 1, {"roomid", roomId});
    items.insert(items.end(), {{"roomtitle", "t"}, {"authority", "guest"}, {"ava", "1"}});
    client->Send("joinroom", items);
    std::unique_ptr<CPPCPParser> reply = client->Expect("joinroom");
    EXPECT_TRUE(reply && Chat_Value(*reply, "result") == "success")
        << user << " entering room " << roomId << ": " << (reply ? Chat_Value(*reply, "result") : "no reply");
    return client;
}

ChatItems CChatFixture::RoomItems(const std::string& user, const std::string& roomId, const ChatItems& rest,
                                  const std::string& kavoid)
{
    ChatItems items = {{"kavoid", kavoid}, {"roomid", roomId}, {"userid", user}};
    items.insert(items.end(), rest.begin(), rest.end());
    return items;
}

void CChatFixture::Sync(CRawChatClient* client, const std::string& user, const std::string& kavoid)
{
    // A question whose answer the server never sends unasked, so that the
    // answer comes after everything sent before it.
    client->Send("whichchat", {{"kavoid", kavoid}, {"userid", user}});
    EXPECT_NE(nullptr, client->Expect("whichchatres")) << "no round trip for " << user;
}

void CChatFixture::Tick(long long nowMs)
{
    ChatHost_Run([nowMs](CChatServer* server, CChatListener*) { server->OnTick(nowMs); });
}

std::string CChatFixture::Log()
{
    std::lock_guard<std::mutex> hold(m_LogLock);
    return m_Log;
}
