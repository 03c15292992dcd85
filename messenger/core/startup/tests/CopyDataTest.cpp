// WM_COPYDATA of the main window: what is taken, queued and asked.
#include "HandOverFixture.h"

#include "MainMessages.h"

#include <cstring>
#include <vector>

namespace {

TEST_F(HandOverTest, CopyDataKinds)
{
    const std::unique_ptr<AuthRequestRecord> request = Request(1, 5);
    const std::vector<char> oversized(sizeof(AuthRequestRecord) + 100, 0);
    memcpy(const_cast<char*>(oversized.data()), request.get(), sizeof(AuthRequestRecord));
    const char commandLine[] = "quill://open?x=1";
    const char unterminated[] = {'/', 'S', 'K', 'I', 'N', ' ', 'a'};
    struct Case {
        const char* name;
        ULONG_PTR kind;
        const void* data;
        size_t size;
        LRESULT taken;
        int queued;
        const char* urlCommand;  // null: none
    } cases[] = {
        {"a command line", 0, commandLine, sizeof(commandLine), 1, 0, commandLine},
        {"a command line without its zero", 0, unterminated, sizeof(unterminated), 1, 0, "/SKIN a"},
        {"an empty command line", 0, nullptr, 0, 0, 0, nullptr},
        {"a request", 131, request.get(), sizeof(AuthRequestRecord), 1, 1, nullptr},
        {"a request with more data than the record", 131, oversized.data(), oversized.size(), 1, 1, nullptr},
        {"a request cut after the helper", 131, request.get(), kAuthMinimumRequestSize, 1, 1, nullptr},
        {"a request too short to name its helper", 131, request.get(), kAuthMinimumRequestSize - 1, 0, 0, nullptr},
        {"an answer sent back to the messenger", 132, request.get(), sizeof(AuthRequestRecord), 0, 0, nullptr},
        {"an unknown kind", 7, commandLine, sizeof(commandLine), 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        const size_t before = m_Main.GetUrlCommands().size();
        const int queuedBefore = AuthQueue_GetCount();
        EXPECT_EQ(c.taken, Send(c.kind, c.data, c.size)) << c.name;
        EXPECT_EQ(c.queued, AuthQueue_GetCount() - queuedBefore) << c.name;
        if (c.urlCommand) {
            ASSERT_EQ(before + 1, m_Main.GetUrlCommands().size()) << c.name;
            EXPECT_EQ(c.urlCommand, m_Main.GetUrlCommands().back()) << c.name;
        } else {
            EXPECT_EQ(before, m_Main.GetUrlCommands().size()) << c.name;
        }
    }
    EXPECT_EQ(0, SendMessageA(m_Main.GetHandle(), WM_COPYDATA, 0, 0)) << "no record at all";
    Test_PumpMessages();
    EXPECT_TRUE(m_Main.GetSteps().empty()) << "offline, requests only wait";
    EXPECT_EQ("", Answers());
}

TEST_F(HandOverTest, RequestWhileOnlineIsAlwaysConfirmedByTheUser)
{
    g_Session.SetOnlineState(1);
    g_AuthCheckDialogAnswer = 1;
    for (int authType : {0, 1, 2}) {
        EXPECT_EQ(1, SendRequest(Request(authType, 10 + authType).get())) << "authType " << authType;
        MSG posted;
        ASSERT_TRUE(PeekMessageA(&posted, m_Main.GetHandle(), WM_LOGINCOMMAND, WM_LOGINCOMMAND, PM_NOREMOVE))
            << "authType " << authType;
        EXPECT_EQ(static_cast<WPARAM>(LOGINSTEP_ASK_AUTH), posted.wParam) << "authType " << authType;
        EXPECT_EQ(0, posted.lParam);
        Test_PumpMessages();
    }
    EXPECT_EQ(3, g_AuthCheckDialogRuns) << "the auth-check dialog opens for every request, whatever its AuthType";
    EXPECT_EQ("132:10:0 132:11:0 132:12:0", Answers());
}

TEST_F(HandOverTest, QueuedRequestsAreAnsweredInOrderAfterLogin)
{
    EXPECT_EQ(1, SendRequest(Request(0, 1).get()));
    EXPECT_EQ(1, SendRequest(Request(3, 2).get()));
    Test_PumpMessages();
    ASSERT_EQ("", Answers()) << "nothing is answered before login";

    g_Session.SetOnlineState(1);
    g_AuthCheckDialogAnswer = 1;
    PostMessageA(m_Main.GetHandle(), WM_LOGINCOMMAND, LOGINSTEP_ASK_AUTH, 0);
    Test_PumpMessages();
    EXPECT_EQ(1, g_AuthCheckDialogRuns);
    EXPECT_EQ("132:1:0 132:2:0", Answers());
    EXPECT_EQ(0, AuthQueue_GetCount());
    for (const ReceivedCopy& copy : m_Helper.GetReceived())
        EXPECT_EQ(reinterpret_cast<WPARAM>(m_Main.GetHandle()), copy.Sender) << "the answer names the messenger";
}

TEST_F(HandOverTest, RefusalAnswersEveryWaitingRequest)
{
    for (int i = 1; i <= 3; ++i)
        SendRequest(Request(0, i).get());
    g_Session.SetOnlineState(1);
    g_AuthCheckDialogAnswer = 0;
    PostMessageA(m_Main.GetHandle(), WM_LOGINCOMMAND, LOGINSTEP_ASK_AUTH, 0);
    Test_PumpMessages();
    EXPECT_EQ("132:1:-2 132:2:-2 132:3:-2", Answers());
    for (const ReceivedCopy& copy : m_Helper.GetReceived())
        EXPECT_STREQ("", copy.Record.Id) << "a refusal hands out no id";
}

TEST_F(HandOverTest, AcceptNobodyConfirmedHandsOutNothing)
{
    g_Session.SetLoginId("kim");
    SendRequest(Request(1, 9).get());
    g_Session.SetOnlineState(1);
    PostMessageA(m_Main.GetHandle(), WM_LOGINCOMMAND, LOGINSTEP_ANSWER_AUTH, 1);
    Test_PumpMessages();
    EXPECT_EQ("", Answers()) << "an accept posted without the auth-check dialog";
    EXPECT_EQ(1, AuthQueue_GetCount());

    g_AuthCheckDialogAnswer = 1;
    PostMessageA(m_Main.GetHandle(), WM_LOGINCOMMAND, LOGINSTEP_ASK_AUTH, 0);
    Test_PumpMessages();
    EXPECT_EQ("132:9:0", Answers());
}

TEST_F(HandOverTest, AskWithNothingWaitingShowsNoDialog)
{
    g_Session.SetOnlineState(1);
    PostMessageA(m_Main.GetHandle(), WM_LOGINCOMMAND, LOGINSTEP_ASK_AUTH, 0);
    Test_PumpMessages();
    EXPECT_EQ(0, g_AuthCheckDialogRuns);
}

TEST_F(HandOverTest, HelperThatIsGoneStillFreesTheRecord)
{
    std::unique_ptr<AuthRequestRecord> request = Request(0, 4);
    request->LoginHelper = 0x7FFF0;  // no such window
    SendRequest(request.get());
    g_Session.SetOnlineState(1);
    g_AuthCheckDialogAnswer = 1;
    PostMessageA(m_Main.GetHandle(), WM_LOGINCOMMAND, LOGINSTEP_ASK_AUTH, 0);
    Test_PumpMessages();
    EXPECT_EQ(0, AuthQueue_GetCount());
    EXPECT_EQ("", Answers());
}

} // namespace
