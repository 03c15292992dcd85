// The invitations of the chat dialogs: the attachment, the address rule,
// and the loop over the recipients against peers that are known, offline,
// unknown to the buddy list or out of reach.
#include "MsgWindowsFixture.h"

#include "ChatInvite.h"
#include "ChatStartIds.h"
#include "MessageIds.h"
#include "ResString.h"
#include "SendLoop.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

TEST(ChatInviteRulesTest, TheAttachmentNamesAServerRoomEscaped)
{
    const struct {
        const char* roomId;
        const char* attachment;
    } cases[] = {
        {nullptr, ""},
        {"", "ChatRoomID=\"\""},
        {"42", "ChatRoomID=\"42\""},
        {"a\"b<c>&d", "ChatRoomID=\"a&quot;b&lt;c&gt;&amp;d\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.attachment, ChatLink_InviteAttachment(c.roomId)) << (c.roomId ? c.roomId : "(none)");
}

TEST(ChatInviteRulesTest, AMemberHostedRoomRefusesBuddiesItCannotReach)
{
    const char kHosted[] = "ppcp://10.0.0.1:5000/?title=t";
    const char kServer[] = "ppcp://10.0.0.1:5000/?roomid=7&title=t";
    const struct {
        const char* url;
        int own;
        int buddy;
        int refused;
    } cases[] = {
        {kHosted, 0, 0, 0},  {kHosted, 0, 1, 0},  {kHosted, 1, 1, 0},   {kHosted, 1, 0, 1},
        {kHosted, 0, -1, 1}, {kHosted, 2, -1, 1}, {kServer, 1, 0, 0},   {kServer, 0, -1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.refused, ChatLink_InviteRefused(c.url, c.own, c.buddy))
            << c.url << " own " << c.own << " buddy " << c.buddy;
}

// A window that holds the invitation text and hands the completions to the
// loop, as the dialogs do.
CChatInviteLoop* g_Loop = nullptr;
ChatInviteStep g_LastStep = INVITE_WAITING;

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && g_Loop) {
        if (wParam == kMsgSendEnded) {
            g_LastStep = g_Loop->OnSendEnded();
            return 0;
        }
        if (wParam == kMsgStatusReply) {
            g_LastStep = g_Loop->OnStatusReply(reinterpret_cast<RDF_Resource>(lParam));
            return 0;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

RDF_Resource StatusReply(const std::string& id, const std::string& attributes)
{
    static int serial = 0;
    const std::string text = "<RDF:RDF>\n<Topic id=\"ResultList\">\n<child href=\"pmtp:///" + id + "\" " + attributes
                             + "/>\n</Topic>\n</RDF:RDF>\n";
    const std::string base = "http://127.0.0.1/InviteStatus" + std::to_string(++serial);
    return RDF_MakeResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
}

MsgPeerInfo Peer(bool online, int networkId, const char* nick)
{
    MsgPeerInfo peer;
    peer.Online = online;
    peer.Status = online ? 1 : 0;
    peer.Url = "http://10.1.1.1:7979";
    peer.NetworkId = networkId;
    peer.NickName = nick;
    return peer;
}

class ChatInviteLoopTest : public MsgWindowsTest {
protected:
    void SetUp() override
    {
        MsgWindowsTest::SetUp();
        WNDCLASSA wc = {};
        wc.lpfnWndProc = HostProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "ChatInviteHost";
        RegisterClassA(&wc);
        m_Host = CreateWindowA("ChatInviteHost", "", WS_OVERLAPPED, 0, 0, 200, 100, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
        CreateWindowA("EDIT", "join us", WS_CHILD, 0, 0, 100, 20, m_Host,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_CS_TEXT)), GetModuleHandleA(nullptr), nullptr);
        m_Loop.reset(new CChatInviteLoop(m_Host, 0));
        g_Loop = m_Loop.get();
        g_LastStep = INVITE_WAITING;
    }

    void TearDown() override
    {
        g_Loop = nullptr;
        m_Loop.reset();
        DestroyWindow(m_Host);
        MsgWindowsTest::TearDown();
    }

    // Runs the loop to its end (answering status lookups with the replies
    // given per id); false when it never finished.
    bool RunToEnd(const char* ids, const char* url, const char* roomId,
                  const std::map<std::string, std::string>& replies = {})
    {
        if (!m_Loop->SetRecipients(ids))
            return false;
        g_LastStep = m_Loop->Start(url, roomId);
        return Pump([&] {
            // A lookup under way gets its reply, as the user-status server
            // would send it.
            for (auto& reply : replies)
                if (!m_Answered.count(reply.first)) {
                    m_Answered.insert(reply.first);
                    PostMessageA(m_Host, WM_COMMAND, kMsgStatusReply,
                                 reinterpret_cast<LPARAM>(reply.second.empty() ? nullptr
                                                                               : StatusReply(reply.first, reply.second)));
                }
            return g_LastStep == INVITE_FINISHED;
        });
    }

    std::set<std::string> m_Answered;
    HWND m_Host = nullptr;
    std::unique_ptr<CChatInviteLoop> m_Loop;
};

std::string Formatted(UINT id, const char* nick)
{
    std::string text = Util_GetResString(id, 1);
    text.replace(text.find("%s"), 2, nick);
    return text;
}

TEST_F(ChatInviteLoopTest, EachReachableBuddyGetsOneInvitationAndTheOthersAreNamed)
{
    const char kHosted[] = "ppcp://10.0.0.1:5000/?title=t";
    s_Peers["bob@q.test"] = Peer(true, 0, "Bob");
    s_Peers["carol@q.test"] = Peer(false, 0, "Carol");
    s_Peers["dave@q.test"] = Peer(true, -1, "Dave");
    ASSERT_TRUE(RunToEnd("carol@q.test bob@q.test dave@q.test", kHosted, nullptr));
    ASSERT_EQ(1u, s_Sent.size());
    EXPECT_EQ("bob@q.test", s_Sent[0].Id);
    EXPECT_EQ(Util_GetResString(IDS_MSGTYPE_INVITATION, 0), s_Sent[0].Type);
    EXPECT_EQ("join us", s_Sent[0].Content);
    EXPECT_EQ(kHosted, s_Sent[0].Attach);
    EXPECT_EQ("", s_Sent[0].Extra);
    // The offline one once, the unreachable one once; the last was refused,
    // so no closing notice.
    ASSERT_EQ(2u, s_BoxTexts.size());
    EXPECT_EQ(Formatted(IDS_CHATSTART_OFFLINE, "Carol"), s_BoxTexts[0]);
    EXPECT_EQ(Formatted(IDS_CHATSTART_ADDRESS_RULE, "Dave"), s_BoxTexts[1]);
    EXPECT_FALSE(m_Loop->ShowsDoneNotice());
}

TEST_F(ChatInviteLoopTest, AServerRoomInvitationCarriesItsRoomId)
{
    const char kServer[] = "ppcp://10.0.0.1:5000/?roomid=7&title=t";
    // Behind a translator, to a buddy who is not: a server room takes him.
    m_Loop.reset(new CChatInviteLoop(m_Host, 1));
    g_Loop = m_Loop.get();
    s_Peers["bob@q.test"] = Peer(true, 0, "Bob");
    ASSERT_TRUE(RunToEnd("bob@q.test", kServer, "7"));
    ASSERT_EQ(1u, s_Sent.size());
    EXPECT_EQ("ChatRoomID=\"7\"", s_Sent[0].Extra);
    EXPECT_TRUE(s_BoxTexts.empty());
}

TEST_F(ChatInviteLoopTest, AStrangerIsLookedUpAndInvitedAtTheAddressTheServerGives)
{
    const char kHosted[] = "ppcp://10.0.0.1:5000/?title=t";
    const struct {
        const char* name;
        std::string reply;  // "" a failed lookup
        const char* sentTo;  // null: no invitation
        UINT box;            // 0: none
    } cases[] = {
        {"pmtp address", "url=\"pmtp://10.2.2.2:7979/\" IsPrivateIP=\"0\"", "http://10.2.2.2:7979/", 0},
        {"http address", "url=\"http://10.2.2.3:7979/\"", "http://10.2.2.3:7979/", 0},
        {"removed", "Status=\"Removed\"", nullptr, IDS_CHATSTART_REMOVED},
        {"no address", "Status=\"Offline\" url=\"ftp://x\"", nullptr, IDS_CHATSTART_UNREACHABLE},
        {"out of reach", "url=\"pmtp://10.2.2.4:7979/\" IsPrivateIP=\"-1\"", nullptr, IDS_CHATSTART_ADDRESS_RULE},
        {"lookup failed", "", nullptr, 0},
    };
    int serial = 0;
    for (const auto& c : cases) {
        s_Sent.clear();
        s_BoxTexts.clear();
        m_Answered.clear();
        // A stranger of its own each time: the store keeps what a reply
        // said of a user.
        const std::string erin = "erin" + std::to_string(++serial) + "@q.test";
        s_AskServer = {erin};
        // The second recipient is a known buddy: the loop goes on after
        // the stranger, whatever became of him.
        s_Peers["bob@q.test"] = Peer(true, 0, "Bob");
        ASSERT_TRUE(RunToEnd((erin + " bob@q.test").c_str(), kHosted, nullptr, {{erin, c.reply}})) << c.name;
        std::vector<std::string> expected;
        if (c.sentTo)
            expected.push_back(erin);
        expected.push_back("bob@q.test");
        ASSERT_EQ(expected.size(), s_Sent.size()) << c.name;
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(expected[i], s_Sent[i].Id) << c.name;
        if (c.sentTo) {
            EXPECT_EQ(c.sentTo, s_Sent[0].Url) << c.name;
        }
        if (c.box) {
            ASSERT_EQ(1u, s_BoxTexts.size()) << c.name;
            EXPECT_EQ(Formatted(c.box, erin.c_str()), s_BoxTexts[0]) << c.name;
        } else {
            EXPECT_TRUE(s_BoxTexts.empty()) << c.name << ": " << (s_BoxTexts.empty() ? "" : s_BoxTexts[0]);
        }
    }
}

TEST_F(ChatInviteLoopTest, IdsThatCannotBeInvitedAreTold)
{
    const std::string tooLong(60, 'x');
    EXPECT_FALSE(m_Loop->SetRecipients(tooLong.c_str()));
    EXPECT_TRUE(m_Loop->SetRecipients(""));
    EXPECT_FALSE(m_Loop->HasValidRecipient());
    EXPECT_TRUE(m_Loop->SetRecipients((tooLong + " bob@q.test").c_str()));
    EXPECT_TRUE(m_Loop->HasValidRecipient());
}

}  // namespace
