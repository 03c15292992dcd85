#include "MsgCoreLink.h"
#include "SendLoop.h"

#include "rdflib.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// How the doubles answer for one recipient id.
struct Peer {
    int resolve = 2;          // 2 known, 1 ask the server, 0 nothing answers
    MsgPeerInfo info;
    int handOver = 1;         // what SendTo returns
    LPARAM completion = 1;    // the WM_COMMAND 50000 that follows a hand-over
    const char* statusReply = nullptr;  // child attributes of the 50001 reply; "" an empty list
    // Another user's entry before the recipient's, as an earlier query to
    // the same server leaves it.
    const char* otherEntry = nullptr;
};

struct Sent {
    std::string id;
    int online;
    std::string url;
    int networkId;
};

std::map<std::string, Peer> g_Peers;
CMsgSendLoop* g_Loop = nullptr;
HWND g_Owner = nullptr;

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && g_Loop) {
        if (LOWORD(wParam) == kMsgSendEnded) {
            g_Loop->OnSendEnded(lParam);
            return 0;
        }
        if (LOWORD(wParam) == kMsgStatusReply) {
            g_Loop->OnStatusReply(reinterpret_cast<RDF_Resource>(lParam));
            return 0;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

RDF_Resource StatusReply(const std::string& id, const char* attributes, const char* other)
{
    static int serial = 0;
    std::string text = "<RDF:RDF>\n<Topic id=\"ResultList\">\n";
    if (other)
        text += std::string("<child href=\"pmtp:///other@q.test\" ") + other + "/>\n";
    if (*attributes)
        text += "<child href=\"pmtp:///" + id + "\" " + attributes + "/>\n";
    text += "</Topic>\n</RDF:RDF>\n";
    const std::string base = "http://127.0.0.1/Status" + std::to_string(++serial);
    return RDF_MakeResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
}

int Resolve(HWND owner, const char* id, MsgPeerInfo* info)
{
    const Peer& peer = g_Peers[id];
    if (peer.resolve == 2)
        *info = peer.info;
    if (peer.resolve == 1) {
        RDF_Resource reply = peer.statusReply ? StatusReply(id, peer.statusReply, peer.otherEntry) : nullptr;
        PostMessageA(owner, WM_COMMAND, kMsgStatusReply, reinterpret_cast<LPARAM>(reply));
    }
    return peer.resolve;
}

int FindContact(const char* id, MsgPeerInfo* info)
{
    auto found = g_Peers.find(id);
    if (found == g_Peers.end() || found->second.resolve != 2)
        return 0;
    *info = found->second.info;
    return 1;
}

class Host : public IMsgSendHost {
public:
    int SendTo(const char* id, int online, const char* url, int networkId) override
    {
        sent.push_back({id, online, url ? url : "", networkId});
        const Peer& peer = g_Peers[id];
        if (!peer.handOver)
            return 0;
        PostMessageA(g_Owner, WM_COMMAND, kMsgSendEnded, peer.completion);
        return 1;
    }
    bool ConfirmOnPhone(const char* name) override
    {
        asked.push_back(name);
        return answerYes;
    }
    void SendFinished(int failures) override
    {
        finished.push_back(failures);
    }

    std::vector<Sent> sent;
    std::vector<std::string> asked;
    std::vector<int> finished;
    bool answerYes = true;
};

class SendLoopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RDFLib_Initialize();
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = OwnerProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "SendLoopOwner";
        RegisterClassA(&windowClass);
    }

    void SetUp() override
    {
        g_Peers.clear();
        g_Owner = CreateWindowExA(0, "SendLoopOwner", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        MSGCORELINK link = {};
        link.ResolveRecipient = Resolve;
        link.FindContact = FindContact;
        MsgCore_Install(&link);
        loop = new CMsgSendLoop(g_Owner, &host);
        g_Loop = loop;
    }

    void TearDown() override
    {
        g_Loop = nullptr;
        delete loop;
        DestroyWindow(g_Owner);
        MsgCore_Install(nullptr);
    }

    static void Pump()
    {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
    }

    static Peer Online(const char* url, int networkId = 0)
    {
        Peer peer;
        peer.info.Online = true;
        peer.info.Status = 1;
        peer.info.Url = url;
        peer.info.NetworkId = networkId;
        return peer;
    }

    Host host;
    CMsgSendLoop* loop = nullptr;
};

TEST_F(SendLoopTest, EveryRecipientGetsItsTurnInOrder)
{
    g_Peers["bob@q.test"] = Online("http://10.0.0.2:7979", 0);
    g_Peers["carol@q.test"].info.NickName = "Carol";  // known, offline
    ASSERT_EQ(SEND_STARTED, loop->Start("bob@q.test, carol@q.test"));
    Pump();
    ASSERT_EQ(2u, host.sent.size());
    EXPECT_EQ("bob@q.test", host.sent[0].id);
    EXPECT_EQ(1, host.sent[0].online);
    EXPECT_EQ("http://10.0.0.2:7979", host.sent[0].url);
    EXPECT_EQ("carol@q.test", host.sent[1].id);
    EXPECT_EQ(0, host.sent[1].online);
    EXPECT_EQ(std::vector<int>{0}, host.finished);
    EXPECT_FALSE(loop->IsSending());
}

// Each way a recipient can miss the message: it is named, the others still
// get theirs, and the loop always ends.
TEST_F(SendLoopTest, EveryRecipientThatMissedIsNamedAndTheLoopEnds)
{
    struct Case {
        const char* name;
        Peer peer;
        bool answerYes;
    } cases[] = {
        {"delivery failed", [] { Peer p = Online("http://10.0.0.3:7979"); p.completion = 0; return p; }(), true},
        {"refused", [] { Peer p = Online("http://10.0.0.3:7979"); p.handOver = 0; return p; }(), true},
        {"status reply failed", [] { Peer p; p.resolve = 1; return p; }(), true},
        {"status reply empty", [] { Peer p; p.resolve = 1; p.statusReply = ""; return p; }(), true},
        {"removed", [] { Peer p; p.resolve = 1; p.statusReply = "Status=\"Removed\" url=\"\""; return p; }(), true},
        {"invalid", [] { Peer p; p.resolve = 1; p.statusReply = "Status=\"Offline\" Invalid=\"1\""; return p; }(),
         true},
        {"on the phone, declined", [] { Peer p; p.info.Status = 9; return p; }(), false},
        {"on the phone with a URL, declined",
         [] { Peer p; p.resolve = 1; p.statusReply = "Status=\"OnPhone\" url=\"pmtp://10.0.0.3:7979\""; return p; }(),
         false},
        {"nothing answers", [] { Peer p; p.resolve = 0; return p; }(), true},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        host = Host();
        host.answerYes = c.answerYes;
        g_Peers["bob@q.test"] = Online("http://10.0.0.2:7979");
        g_Peers["miss@q.test"] = c.peer;
        g_Peers["erin@q.test"] = Online("http://10.0.0.4:7979");
        ASSERT_EQ(SEND_STARTED, loop->Start("bob@q.test miss@q.test erin@q.test")) << c.name;
        Pump();
        EXPECT_EQ(std::vector<int>{1}, host.finished) << c.name;
        EXPECT_EQ("miss@q.test", loop->FailedIds(" ")) << c.name;
        EXPECT_EQ("miss", loop->FailedNames(", ")) << c.name;
        ASSERT_FALSE(host.sent.empty()) << c.name;
        EXPECT_EQ("erin@q.test", host.sent.back().id) << c.name;
    }
}

TEST_F(SendLoopTest, StatusRepliesChooseHowToSend)
{
    struct Case {
        const char* reply;
        bool answerYes;
        int online;
        const char* url;
        int networkId;
    } cases[] = {
        {"Status=\"Online\" url=\"pmtp://10.0.0.5:7979\" IsPrivateIP=\"3\"", true, 1, "http://10.0.0.5:7979", 3},
        {"Status=\"Online\" url=\"http://10.0.0.5:7979\"", true, 1, "http://10.0.0.5:7979", 0},
        {"Status=\"onphone\" url=\"pmtp://10.0.0.5:7979\"", true, 0, "http://10.0.0.5:7979", 0},
        {"Status=\"Offline\" url=\"ftp://10.0.0.5\"", true, 0, "", 0},
        {"Status=\"OnPhone\"", true, 0, "", 0},
    };
    int serial = 0;
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        host = Host();
        host.answerYes = c.answerYes;
        Peer peer;
        peer.resolve = 1;
        peer.statusReply = c.reply;
        // Each case a user of its own: the store keeps what a reply said.
        const std::string id = "new" + std::to_string(++serial) + "@q.test";
        g_Peers[id] = peer;
        ASSERT_EQ(SEND_STARTED, loop->Start(id.c_str())) << c.reply;
        Pump();
        ASSERT_EQ(1u, host.sent.size()) << c.reply;
        EXPECT_EQ(c.online, host.sent[0].online) << c.reply;
        EXPECT_EQ(c.url, host.sent[0].url) << c.reply;
        EXPECT_EQ(c.networkId, host.sent[0].networkId) << c.reply;
        EXPECT_EQ(std::vector<int>{0}, host.finished) << c.reply;
    }
}

TEST_F(SendLoopTest, AStatusReplyCountsOnlyTheRecipientsOwnEntry)
{
    struct Case {
        const char* name;
        const char* reply;
        size_t sends;
        const char* url;
    } cases[] = {
        {"the own entry after another", "Status=\"Offline\"", 1, ""},
        {"only another user's entry", "", 0, nullptr},
    };
    int serial = 0;
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        host = Host();
        Peer peer;
        peer.resolve = 1;
        peer.statusReply = c.reply;
        peer.otherEntry = "Status=\"Online\" url=\"http://10.0.0.9:7979\"";
        const std::string id = "own" + std::to_string(++serial) + "@q.test";
        g_Peers[id] = peer;
        ASSERT_EQ(SEND_STARTED, loop->Start(id.c_str())) << c.name;
        Pump();
        ASSERT_EQ(c.sends, host.sent.size()) << c.name;
        if (c.sends)
            EXPECT_EQ(c.url, host.sent[0].url) << c.name << ": never the other user's address";
    }
}

TEST_F(SendLoopTest, StartReportsTextsWithoutRecipients)
{
    EXPECT_EQ(SEND_NO_RECIPIENT, loop->Start(" ,; "));
    EXPECT_EQ(SEND_NO_VALID, loop->Start(std::string(51, 'x').c_str()));
    EXPECT_EQ(SEND_NO_RECIPIENT, loop->Start(nullptr));
    Pump();
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(host.finished.empty());
    EXPECT_FALSE(loop->IsSending());
}

TEST_F(SendLoopTest, LateCompletionsChangeNothing)
{
    g_Peers["bob@q.test"] = Online("http://10.0.0.2:7979");
    ASSERT_EQ(SEND_STARTED, loop->Start("bob@q.test"));
    Pump();
    ASSERT_EQ(std::vector<int>{0}, host.finished);
    loop->OnSendEnded(0);
    loop->OnStatusReply(nullptr);
    EXPECT_EQ(std::vector<int>{0}, host.finished);
    EXPECT_EQ("", loop->FailedIds(" "));
}

}  // namespace
