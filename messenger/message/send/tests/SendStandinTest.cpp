// Sending against the stand-in and a recording peer: every route of the
// destination table, what each request carries, each record queued once
// for its recipient, and the outcome of a send that fails.
#include "PresenceHarness.h"

#include "LoopbackServer.h"
#include "MessageIds.h"
#include "MsgLink.h"
#include "MsgSend.h"
#include "MsgStore.h"
#include "MsgWindow.h"
#include "NetLib.h"
#include "ResString.h"
#include "Session.h"
#include "rdflib.h"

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

}  // namespace
