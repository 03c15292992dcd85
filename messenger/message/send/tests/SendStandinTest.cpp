// Sending against the stand-in and a recording peer: every route of the
// destination table, what each request carries, each record queued once
// for its recipient, and the outcome of a send that fails.
#include <winsock2.h>

#include "PresenceHarness.h"

#include "ChatHandshake.h"
#include "ChatLink.h"
#include "LangResIds.h"
#include "LoopbackServer.h"
#include "MessageBoxAnswer.h"
#include "MessageIds.h"
#include "MsgLink.h"
#include "MsgMgrIds.h"
#include "MsgRecord.h"
#include "MsgSend.h"
#include "MsgStore.h"
#include "MsgWindow.h"
#include "NetLib.h"
#include "OneToOneChat.h"
#include "ResString.h"
#include "MsgSpamIds.h"
#include "Session.h"
#include "SkinRes.h"
#include "SpamReport.h"
#include "StandinServer.h"
#include "rdflib.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

struct COutcome {
    std::string Recipient;
    int Delivered;
};

std::vector<COutcome> g_Outcomes;

void RecordOutcome(HWND, const char* recipient, const char*, int delivered)
{
    g_Outcomes.push_back({recipient, delivered});
}

CLoopbackServer::Script Replying(CLoopbackServer* server, const std::string& status)
{
    return [server, status](CServerConnection& connection) {
        CRecordedRequest request;
        if (!connection.ReadHttpRequest(&request))
            return;
        server->Record(request);
        connection.Send("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    };
}

unsigned short ClosedPort()
{
    CLoopbackServer probe;
    probe.Start([](CServerConnection&) {});
    const unsigned short port = probe.Port();
    probe.Stop();
    return port;
}

class SendTest : public CStandinPresenceTest {
protected:
    void SetUp() override
    {
        CStandinPresenceTest::SetUp();
        g_Outcomes.clear();
        MSGLINK link = {};
        link.OnSendOutcome = RecordOutcome;
        MsgLink_Install(&link);
        g_Session.SetLoginId("alice");
        g_Session.SetCredentials("alice", "");
        LogInAs("alice", "alice-pw");
        SetOwnNet("0");
        MsgMgr_Create(m_Main->Handle());
        MsgStore_Load(MsgMgr_GetWindow());
    }
    void TearDown() override
    {
        MsgMgr_Destroy();
        g_Session.ClearCredentials();
        CStandinPresenceTest::TearDown();
    }

    void SetOwnNet(const char* net)
    {
        RDF_Resource login = RDF_GetResource(RDFLib_GetDB(), Test_UniqueId("http://login.test/Login#me").c_str(), 1);
        RDF_SetProperty(login, "IsPrivateIP", net);
        g_Session.ApplyLoginInfo(login);
    }

    // Sends and waits for the owner's completion; its lParam.
    LPARAM SendToBob(int online, const std::string& url, int peerNet, const char* text, const char* to = "bob")
    {
        const int before = m_Main->Count(WM_COMMAND, kMsgSendDone);
        // The kind comes straight from the text slot, as the windows pass it.
        EXPECT_EQ(1, Msg_SendMessage(m_Main->Handle(), to, online, url.c_str(), peerNet,
                                     Util_GetResString(IDS_MSGTYPE_MESSAGE, 0), text, "", 0, nullptr));
        EXPECT_TRUE(Test_PumpUntil([&] { return m_Main->Count(WM_COMMAND, kMsgSendDone) > before; }, 8000)) << text;
        for (auto it = m_Main->Posted.rbegin(); it != m_Main->Posted.rend(); ++it)
            if (it->Message == WM_COMMAND && it->Id == kMsgSendDone)
                return it->LParam;
        return -1;
    }

    std::string ServedText()
    {
        std::string text;
        for (const std::string& line : Served())
            text += line + "\n";
        return text;
    }

    // Bob's waiting records, fetched as bob's poll does.
    std::vector<std::string> BobsQueue()
    {
        const std::string cookie = LoginCookie("bob", "bob-pw");
        const CHttpReply reply = Send("GET", "/Message", {cookie});
        std::vector<std::string> contents;
        for (size_t at = reply.Body.find("Content=\""); at != std::string::npos; at = reply.Body.find("Content=\"", at + 1))
            contents.push_back(reply.Body.substr(at + 9, reply.Body.find('"', at + 9) - at - 9));
        LogInAs("alice", "alice-pw");
        return contents;
    }
};

TEST_F(SendTest, EachRouteReachesItsServer)
{
    CLoopbackServer peer;
    ASSERT_TRUE(peer.Start(Replying(&peer, "200 OK")));
    struct Case {
        const char* Name;
        const char* OwnNet;
        int Online;
        std::string Url;
        int PeerNet;
        const char* Served;  // the stand-in's line, or "" for the peer
    } cases[] = {
        {"public to public: direct", "0", 1, peer.BaseUrl(), 0, ""},
        {"public to private: relay", "0", 1, peer.BaseUrl(), 5, "PUT /SystemMessage 200 alice"},
        {"offline: queue", "0", 0, peer.BaseUrl(), 0, "PUT /OfflineMessage 200 alice"},
        {"peer down: queue", "0", 1, "http://127.0.0.1:" + std::to_string(ClosedPort()), 0,
         "PUT /OfflineMessage 200 alice"},
    };
    for (const Case& c : cases) {
        SetOwnNet(c.OwnNet);
        const int served = *c.Served ? CountServed(c.Served) : 0;
        const size_t direct = peer.Requests().size();
        EXPECT_EQ(1, SendToBob(c.Online, c.Url, c.PeerNet, c.Name)) << c.Name;
        if (*c.Served) {
            EXPECT_EQ(served + 1, CountServed(c.Served)) << c.Name << "; served:\n" << ServedText();
            EXPECT_EQ(direct, peer.Requests().size()) << c.Name;
        } else {
            ASSERT_EQ(direct + 1, peer.Requests().size()) << c.Name;
            const CRecordedRequest got = peer.Requests().back();
            EXPECT_EQ(0u, got.RequestLine().find("PUT /Message ")) << c.Name << ": " << got.RequestLine();
            EXPECT_EQ("quill/rdf", got.Header("Content-Type")) << c.Name;
            EXPECT_FALSE(got.Header("AuthKey").empty()) << c.Name;
            EXPECT_EQ("bob", got.Header("ToQPN")) << c.Name;
            EXPECT_NE(std::string::npos, got.Body.find("Fromid=\"alice@")) << c.Name << ": " << got.Body;
            EXPECT_NE(std::string::npos, got.Body.find("MsgType=\"MESSAGE\"")) << c.Name << ": " << got.Body;
        }
    }
    // The relayed and queued records wait for bob, each once.
    EXPECT_EQ(3u, BobsQueue().size());
    EXPECT_EQ(0u, BobsQueue().size()) << "a record is handed out once";
    ASSERT_EQ(4u, g_Outcomes.size());
    for (const COutcome& o : g_Outcomes) {
        EXPECT_EQ("bob", o.Recipient);
        EXPECT_EQ(1, o.Delivered);
    }
    peer.Stop();
}

TEST_F(SendTest, RefusalsOfThePeerGoToTheOfflineQueue)
{
    const char* statuses[] = {"671 No", "674 Token"};
    for (const char* status : statuses) {
        CLoopbackServer peer;
        ASSERT_TRUE(peer.Start(Replying(&peer, status)));
        g_Outcomes.clear();
        const int queued = CountServed("PUT /OfflineMessage 200 alice");
        const LPARAM result = SendToBob(1, peer.BaseUrl(), 0, status);
        // A peer that refuses leaves the record to the offline queue.
        EXPECT_EQ(queued + 1, CountServed("PUT /OfflineMessage 200 alice")) << status;
        ASSERT_EQ(1u, g_Outcomes.size()) << status;
        EXPECT_EQ(1, g_Outcomes[0].Delivered) << status;
        EXPECT_EQ(1, result) << status;
        peer.Stop();
    }
}

TEST_F(SendTest, FailedSendIsMarkedInTheSentList)
{
    // The relay knows no such user: the send fails for good.
    EXPECT_EQ(0, SendToBob(1, "http://127.0.0.1:1", 5, "lost", "nobody"));
    ASSERT_EQ(1u, g_Outcomes.size());
    EXPECT_EQ("nobody", g_Outcomes[0].Recipient);
    EXPECT_EQ(0, g_Outcomes[0].Delivered);
    Test_PumpFor(100);
    RDF_Cursor children = RDF_GetChildren(MsgStore_GetSent());
    int failed = 0, listed = 0;
    while (RDF_Resource child = RDF_Next(children)) {
        ++listed;
        const char* mark = RDF_GetProperty(child, "SendFailed");
        failed += mark && *mark == '1';
    }
    RDF_DisposeCursor(children);
    EXPECT_EQ(1, listed) << "the echo is listed as sent";
    EXPECT_EQ(1, failed) << "and marked failed";
}

std::vector<DWORD> g_FastPolls;

void RecordFastPoll(DWORD duration, DWORD)
{
    g_FastPolls.push_back(duration);
}

std::string Attribute(const std::string& body, const std::string& name)
{
    const std::string start = " " + name + "=\"";
    const size_t at = body.find(start);
    if (at == std::string::npos)
        return "<none>";
    const size_t from = at + start.size();
    return body.substr(from, body.find('"', from) - from);
}

// The own and the peer's addresses decide who hosts the room: this side
// hosts and invites, or asks the peer to host, or there is no way.
TEST_F(SendTest, AOneToOneChatIsHostedHereOrAskedOfThePeer)
{
    CLoopbackServer peer;
    ASSERT_TRUE(peer.Start(Replying(&peer, "200 OK")));
    MSGLINK link = {};
    link.PollServersFast = RecordFastPoll;
    MsgLink_Install(&link);
    g_Session.SetLocalAddress("127.0.0.1");
    const struct {
        const char* Name;
        const char* OwnNet;
        int PeerNet;
        const char* Type;  // of the record the peer gets; null: none
    } cases[] = {
        {"both public: hosted here", "0", 0, "CHAT1TO1INVITE"},
        {"one private network: hosted here", "5", 5, "CHAT1TO1INVITE"},
        {"private here, the peer public: the peer hosts", "5", 0, "Create1To1ChatRoom"},
        {"two private networks", "5", 7, nullptr},
        {"own address unknown", "-1", 0, nullptr},
        {"the peer's address unknown", "0", -1, nullptr},
    };
    for (const auto& c : cases) {
        SetOwnNet(c.OwnNet);
        g_FastPolls.clear();
        Msg_TakeChatHandshake("bob", GetTickCount());
        const size_t before = peer.Requests().size();
        const int sent = Msg_StartOneToOneChat(m_Main->Handle(), "bob", 1, peer.BaseUrl().c_str(), c.PeerNet);
        if (!c.Type) {
            EXPECT_EQ(0, sent) << c.Name;
            Test_PumpFor(200);
            EXPECT_EQ(before, peer.Requests().size()) << c.Name;
            EXPECT_EQ(0, Msg_TakeChatHandshake("bob", GetTickCount())) << c.Name << ": no answer is awaited";
            continue;
        }
        EXPECT_EQ(1, sent) << c.Name;
        ASSERT_TRUE(Test_PumpUntil([&] { return peer.Requests().size() > before; }, 8000)) << c.Name;
        const std::string body = peer.Requests().back().Body;
        EXPECT_EQ(c.Type, Attribute(body, "MsgType")) << c.Name << ": " << body;
        EXPECT_EQ(1, Msg_TakeChatHandshake("bob", GetTickCount())) << c.Name << ": the peer's answer is awaited";
        if (strcmp(c.Type, "Create1To1ChatRoom") == 0) {
            EXPECT_EQ("Q3JlYXRlMVRvMUNoYXRSb29t", Attribute(body, "Content")) << c.Name;
            EXPECT_EQ("", Attribute(body, "Attach")) << c.Name;
            EXPECT_EQ((std::vector<DWORD>{5000}), g_FastPolls) << c.Name << ": the answer may come through the relay";
            continue;
        }
        // The invitation names the room this side now hosts.
        const std::string room = Attribute(body, "Attach");
        char host[64] = "";
        unsigned short port = 0;
        ASSERT_EQ(1, ChatLink_GetPPCPAddress(room.c_str(), host, sizeof host, &port)) << c.Name << ": " << room;
        EXPECT_STREQ("127.0.0.1", host) << c.Name;
        EXPECT_NE(0, port) << c.Name;
        EXPECT_EQ(std::string::npos, room.find("roomid")) << c.Name << ": a one-to-one room, not a server's";
        EXPECT_TRUE(g_FastPolls.empty()) << c.Name;
    }
    ChatLink_DestroyAllRooms(1);
    peer.Stop();
}

// A chat request accepted from someone the buddy list does not know: the
// status reply says where the peer's server is, or the user is told why
// nothing happens.
TEST_F(SendTest, AnAcceptedChatStartsFromThePeersStatusReply)
{
    CLoopbackServer peer;
    ASSERT_TRUE(peer.Start(Replying(&peer, "200 OK")));
    g_Session.SetLocalAddress("127.0.0.1");
    const std::string pmtp = "pmtp" + peer.BaseUrl().substr(4);
    const std::string invitation = Util_GetResString(IDS_MSGTYPE_CHATROOM1TO1, 0);
    const struct {
        const char* Name;
        const char* Entry;  // the reply's child; null: no reply at all
        unsigned Box;       // the text told, 0 for none
    } cases[] = {
        {"no reply", nullptr, IDS_MGR_NO_REPLY},
        {"bob is not in the reply", "href=\"pmtp:///carol@home.net\" url=\"%s\"", IDS_MGR_NO_REPLY},
        {"bob has no server", "href=\"pmtp:///bob@home.net\" url=\"\"", IDS_MGR_NOT_ONLINE},
        {"bob's server is no web address", "href=\"pmtp:///bob@home.net\" url=\"ftp://127.0.0.1:1\"",
         IDS_MGR_NOT_ONLINE},
        {"bob's peer address", "href=\"pmtp:///bob@home.net\" url=\"%s\" IsPrivateIP=\"0\"", 0},
    };
    int replies = 0;
    for (const auto& c : cases) {
        SetOwnNet("0");
        RDF_Resource reply = nullptr;
        if (c.Entry) {
            char entry[256];
            snprintf(entry, sizeof entry, c.Entry, pmtp.c_str());
            const std::string text =
                std::string("<RDF:RDF>\n<Topic id=\"ResultList\">\n<child ") + entry + " />\n</Topic>\n</RDF:RDF>\n";
            const std::string url = "http://status.home.net/reply" + std::to_string(++replies);
            reply = RDF_MakeReplyResource(url.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
            ASSERT_TRUE(reply) << c.Name;
        }
        CMessageBoxAnswer boxes(Util_GetResString(IDS_BOX_CAPTION, 1), IDOK);
        const size_t before = peer.Requests().size();
        EXPECT_EQ(1, Msg_StartChatFromReply(m_Main->Handle(), "bob", reply)) << c.Name;
        if (c.Box) {
            EXPECT_EQ((std::vector<std::string>{Util_GetResString(c.Box, 1)}), boxes.GetTexts()) << c.Name;
            Test_PumpFor(200);
            EXPECT_EQ(before, peer.Requests().size()) << c.Name;
            continue;
        }
        EXPECT_TRUE(boxes.GetTexts().empty()) << c.Name;
        ASSERT_TRUE(Test_PumpUntil([&] { return peer.Requests().size() > before; }, 8000)) << c.Name;
        const CRecordedRequest request = peer.Requests().back();
        EXPECT_EQ(invitation, Attribute(request.Body, "MsgType")) << c.Name << ": hosted here, the peer invited";
        EXPECT_EQ("bob", Attribute(request.Body, "Toid")) << c.Name;
        EXPECT_EQ(1, Msg_TakeChatHandshake("bob", GetTickCount())) << c.Name << ": the peer's answer is awaited";
    }
    ChatLink_DestroyAllRooms(1);
    peer.Stop();
}

std::string g_BobId, g_BobUrl;

// The buddy list knows bob online with a public address.
int BobIsReachable(const char* id, std::string* url, int* networkId)
{
    if (g_BobId != id)
        return 0;
    *url = g_BobUrl;
    *networkId = 0;
    return 1;
}

// A peer's request to host a room is taken only from a reachable contact
// this user asked for a chat a moment ago.
TEST_F(SendTest, APeersRequestToHostIsTakenOnlyAfterTheUsersOwnRequest)
{
    CLoopbackServer peer;
    ASSERT_TRUE(peer.Start(Replying(&peer, "200 OK")));
    g_Session.SetLocalAddress("127.0.0.1");
    g_BobId = std::string("bob") + strchr(g_Session.GetFullId(), '@');
    g_BobUrl = peer.BaseUrl();
    MSGLINK link = {};
    link.FindReachablePeer = BobIsReachable;
    MsgLink_Install(&link);
    const std::string bobId = g_BobId;
    HWND manager = MsgMgr_GetWindow();
    int batch = 0;
    const auto deliver = [&](WPARAM command, const std::string& children) {
        const std::string base = Test_UniqueId("http://peer.test/batch") + std::to_string(++batch);
        const std::string text = Msg_WrapResultList(children);
        RDF_Resource reply = RDF_MakeResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
        ASSERT_NE(nullptr, reply);
        SendMessageA(manager, WM_COMMAND, command, reinterpret_cast<LPARAM>(reply));
    };
    const auto ask = [&](const std::string& id) {
        return "<child href=\"" + Test_UniqueId(("http://peer.test/" + id).c_str()) + "\" Fromid=\"" + bobId
            + "\" MsgType=\"Create1To1ChatRoom\" Content=\"Q3JlYXRlMVRvMUNoYXRSb29t\" />\n";
    };
    deliver(kMsgCmdServerBatch, "");  // the login's first batch is over
    deliver(kMsgCmdPeerRecords, ask("unasked"));
    Test_PumpFor(300);
    EXPECT_TRUE(peer.Requests().empty()) << "nobody asked bob for a chat";

    // Alice's request to bob; his client asks hers to host.
    const int before = m_Main->Count(WM_COMMAND, kMsgSendDone);
    ASSERT_EQ(1, Msg_SendMessage(m_Main->Handle(), bobId.c_str(), 1, peer.BaseUrl().c_str(), 0,
                                 Util_GetResString(IDS_MSGTYPE_CHATREQUEST, 0), "chat?", "", 1, nullptr));
    ASSERT_TRUE(Test_PumpUntil([&] { return m_Main->Count(WM_COMMAND, kMsgSendDone) > before; }, 8000));
    const size_t requested = peer.Requests().size();
    deliver(kMsgCmdPeerRecords, ask("asked"));
    ASSERT_TRUE(Test_PumpUntil([&] { return peer.Requests().size() > requested; }, 8000))
        << "the room is hosted and bob invited";
    EXPECT_EQ("CHAT1TO1INVITE", Attribute(peer.Requests().back().Body, "MsgType"));
    deliver(kMsgCmdPeerRecords, ask("again"));
    Test_PumpFor(300);
    EXPECT_EQ(requested + 1, peer.Requests().size()) << "one request, one room";
    ChatLink_DestroyAllRooms(1);
    peer.Stop();
}

// A recipient who is no known contact is asked about at the status server;
// its reply reaches the owner as the loop's 50001.
TEST_F(SendTest, AnUnknownRecipientIsLookedUpAtTheStatusServer)
{
    const struct {
        const char* id;
        const char* status;  // of the id's entry; null for none
    } cases[] = {
        {"bob", "Offline"},
        {"nobody", nullptr},
    };
    for (const auto& c : cases) {
        const int before = m_Main->Count(WM_COMMAND, kMsgStatusQueried);
        ASSERT_EQ(1, Msg_QueryRecipientStatus(m_Main->Handle(), c.id)) << c.id;
        ASSERT_TRUE(Test_PumpUntil([&] { return m_Main->Count(WM_COMMAND, kMsgStatusQueried) > before; }, 8000))
            << c.id;
        LPARAM reply = 0;
        for (const CPostedMessage& posted : m_Main->Posted)
            if (posted.Message == WM_COMMAND && posted.Id == kMsgStatusQueried)
                reply = posted.LParam;
        ASSERT_NE(0, reply) << c.id << ": a reply, even an empty one\n" << ServedText();
        // The reply resource is kept by its URL: entries of the earlier
        // query may still be in it.
        RDF_Resource entry = nullptr;
        RDF_Cursor children = RDF_GetChildren(RDF_GetResultList(reinterpret_cast<RDF_Resource>(reply)));
        while (RDF_Resource child = RDF_Next(children))
            if (std::string(RDF_GetResourceId(child)).find(std::string("///") + c.id + "@") != std::string::npos)
                entry = child;
        RDF_DisposeCursor(children);
        if (!c.status) {
            EXPECT_EQ(nullptr, entry) << c.id;
            continue;
        }
        ASSERT_NE(nullptr, entry) << c.id;
        EXPECT_STREQ(c.status, RDF_GetProperty(entry, "Status")) << c.id;
    }
    EXPECT_NE(std::string::npos, ServedText().find("/Status")) << ServedText();
    EXPECT_EQ(0, Msg_QueryRecipientStatus(m_Main->Handle(), ""));
}

// The modal report dialog, worked from a thread timer that also steps the
// stand-in: a reason typed, then the report sent.
struct CSpamScript {
    int Step = 0;
    bool LockedLists = false;
    std::string Reported;
};
CSpamScript g_SpamScript;

BOOL CALLBACK FindSpamDialog(HWND window, LPARAM found)
{
    if (IsWindowVisible(window) && GetDlgItem(window, IDC_SPAM_REASON)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK SpamStep(HWND, UINT, UINT_PTR, DWORD)
{
    Standin_Step();
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindSpamDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog || g_SpamScript.Step > 0)
        return;
    g_SpamScript.Step = 1;
    g_SpamScript.LockedLists = !IsWindowEnabled(GetDlgItem(dialog, IDC_SPAM_CANDIDATES)) &&
                               !IsWindowEnabled(GetDlgItem(dialog, IDC_SPAM_REPORT));
    char name[64] = "";
    SendDlgItemMessageA(dialog, IDC_SPAM_REPORTED, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(name));
    g_SpamScript.Reported = name;
    SetDlgItemTextA(dialog, IDC_SPAM_REASON, "ads");
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

TEST_F(SendTest, ASpamReportGoesToTheServiceAsTheUsersReport)
{
    ASSERT_EQ(1, Msg_IsSpamReportEnabled());
    g_SpamScript = CSpamScript();
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, SpamStep);
    const INT_PTR result =
        Msg_ReportSpamMessage(GetResourceHandle(), m_Main->Handle(), "bob@127.0.0.1", "Bobby", "buy now", SPAM_MESSAGE);
    KillTimer(nullptr, timer);
    EXPECT_EQ(1, result) << "closed once the service took the report";
    EXPECT_TRUE(g_SpamScript.LockedLists) << "one user from a message: nothing to choose";
    EXPECT_EQ("Bobby", g_SpamScript.Reported);

    const std::string served = ServedText();
    EXPECT_NE(std::string::npos, served.find("/SpamReport")) << served;
    EXPECT_EQ(std::string::npos, served.find("/SystemMessage")) << "the client writes no notice: " << served;
    const std::vector<std::string> queue = BobsQueue();
    ASSERT_EQ(1u, queue.size()) << "the service's notice";
    EXPECT_EQ(0, Msg_ReportSpamMessage(GetResourceHandle(), m_Main->Handle(), "", "x", "buy now", SPAM_MESSAGE));
    EXPECT_EQ(0, Msg_ReportSpamMessage(GetResourceHandle(), m_Main->Handle(), "bob@127.0.0.1", "x", "", SPAM_MESSAGE));
}

}  // namespace
