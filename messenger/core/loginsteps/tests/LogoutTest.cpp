// The logout command and its dialog against the stand-in.
#include "StepsFixture.h"

#include "HttpTestClient.h"
#include "LoginSteps.h"
#include "LoginStepsDoubles.h"
#include "MainMessages.h"
#include "MainState.h"
#include "ProgramIni.h"
#include "Session.h"
#include "SessionKey.h"
#include "TokenCodec.h"
#include "TokenKit.h"

#include <algorithm>
#include <ctime>

namespace {

const int kPresenceUploadOwn = 40381;
const int kPresenceTellWatchers = 40558;

class LogoutTest : public CStepsTest {
protected:
    void SetUp() override
    {
        CStepsTest::SetUp();
        CreateMainWindow();
        g_Session.SetBuddyListReceived(1);
    }

    std::string AliceCookie()
    {
        char cookie[4096] = "";
        EXPECT_EQ(1, BuildSessionCookie(cookie, sizeof cookie));
        return std::string("Cookie: ") + cookie;
    }

    // bob logs in beside alice, straight through the service.
    std::string BobCookie()
    {
        CHttpReply auth;
        EXPECT_TRUE(HttpTest_Send(m_Port, "GET", "/AuthUser?dummy=7979&id=bob&pw=bob-pw", {}, "", &auth));
        const std::string marker = " key=\"";
        const size_t at = auth.Body.find(marker);
        std::string text;
        if (at == std::string::npos ||
            !Token_Open(kTokenKitDefaultSecret, kTokenSession,
                        auth.Body.substr(at + marker.size(), auth.Body.find('"', at + marker.size()) - at - marker.size()).c_str(),
                        &text)) {
            ADD_FAILURE() << "no session for bob: " << auth.Body;
            return std::string();
        }
        const unsigned char nonce[kTokenNonceSize] = {1, 2, 3, 4, 5, 6, 7, 8};
        std::string cookie = "Cookie: TM_SESSION=" +
                             Token_MakeTimeKey(kTokenKitDefaultSecret, nonce, (unsigned)time(nullptr) + 300) + ";";
        const std::string setCookie = "Set-Cookie: ";
        for (size_t i = text.find(setCookie); i != std::string::npos; i = text.find(setCookie, i + 1)) {
            const std::string item = text.substr(i + setCookie.size(), text.find(';', i) - i - setCookie.size() + 1);
            if (item.compare(0, 10, "TM_SESSION") != 0)
                cookie += item;
        }
        return cookie;
    }

    // The users who want to hear of bob's status.
    std::string WatchersOfBob(const std::string& bobCookie)
    {
        CHttpReply reply;
        EXPECT_TRUE(HttpTest_Send(m_Port, "GET", "/WatcherList", {bobCookie}, "", &reply));
        EXPECT_EQ(200, reply.Status) << reply.Body;
        return reply.Body;
    }

    // Served requests that begin with the method and path.
    int CountServed(const std::string& start) const
    {
        int count = 0;
        for (const std::string& line : Served())
            count += line.compare(0, start.size(), start) == 0;
        return count;
    }

    // Runs the exit command and returns how long it took, in ms.
    DWORD RunExit(LPARAM sessionEnd)
    {
        const HWND window = m_Window;
        const DWORD start = GetTickCount();
        PostMessageA(window, WM_LOGOUTCOMMAND, LOGOUT_EXIT, sessionEnd);
        EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); }, 20000)) << ServedText();
        return GetTickCount() - start;
    }
};

// While the dialog runs: whether it was ever visible, and more logout
// commands for it.
struct DialogWatch {
    bool Seen = false;
    bool Visible = false;
    int ExtraLogouts = 0;
    bool SecondExitIgnored = false;
};
DialogWatch g_Watch;

void CALLBACK WatchDialog(HWND, UINT, UINT_PTR, DWORD)
{
    HWND dialog = Main_GetLogoutDialog();
    if (!dialog)
        return;
    g_Watch.Seen = true;
    g_Watch.Visible = g_Watch.Visible || IsWindowVisible(dialog);
    if (g_Watch.ExtraLogouts) {
        PostMessageA(dialog, WM_COMMAND, 40002, 0);
        if (g_Watch.ExtraLogouts == 1) {
            HWND window = Main_GetWindow();
            SendMessageA(window, WM_LOGOUTCOMMAND, LOGOUT_EXIT, 1);
            g_Watch.SecondExitIgnored = IsWindow(window) && Main_GetLogoutDialog() == dialog;
        }
        ++g_Watch.ExtraLogouts;
    }
}

TEST_F(LogoutTest, ExitUploadsGoesOfflineEmptiesWatchersAndLogsOut)
{
    const std::string bob = BobCookie();
    CHttpReply add;
    ASSERT_TRUE(HttpTest_Send(m_Port, "POST", "/WatcherList", {AliceCookie(), "Operation: Add"}, "idList:bob", &add));
    ASSERT_NE(std::string::npos, WatchersOfBob(bob).find("alice")) << "alice watches bob before the logout";
    ASSERT_EQ(1, SaveBuddyList(0));
    Test_WriteFile(m_ServedLog, "");
    g_Watch = DialogWatch();
    const UINT_PTR watch = SetTimer(nullptr, 0, 20, WatchDialog);

    const DWORD elapsed = RunExit(0);
    KillTimer(nullptr, watch);
    ASSERT_TRUE(WaitRequestsDone());

    EXPECT_LE(elapsed, 10500u) << "the logout ends within its 10 s";
    // The upload and the watcher list go side by side; the logout ends the
    // session, so it goes last.
    std::vector<std::string> served = Served();
    ASSERT_EQ(3u, served.size()) << ServedText();
    EXPECT_EQ("POST /Logout 200 alice@127.0.0.1", served[2]) << ServedText();
    std::sort(served.begin(), served.begin() + 2);
    EXPECT_EQ("POST /WatcherList 200 alice@127.0.0.1", served[0]) << ServedText();
    EXPECT_EQ("PUT /Resource 200 alice@127.0.0.1", served[1]) << ServedText();
    EXPECT_EQ(std::string::npos, WatchersOfBob(bob).find("alice")) << "the watcher list was emptied";

    const std::vector<PostedMessage> presence = Posted(WM_PRESENCECOMMAND);
    ASSERT_EQ(2u, presence.size());
    EXPECT_EQ((WPARAM)kPresenceUploadOwn, presence[0].WParam);
    EXPECT_EQ((WPARAM)kPresenceTellWatchers, presence[1].WParam);
    EXPECT_EQ(0, presence[0].OnlineState) << "the server hears the offline status";
    EXPECT_EQ(0, presence[1].OnlineState) << "the watchers hear the offline status";

    EXPECT_TRUE(g_Watch.Seen);
    EXPECT_FALSE(g_Watch.Visible) << "the dialog stays hidden outside the end of a Windows session";
    EXPECT_EQ(nullptr, Main_GetLogoutDialog());
    EXPECT_STREQ("", g_Session.GetAuthId()) << "credentials cleared";
    EXPECT_EQ(std::vector<HWND>{m_Window}, g_Doubles.TrayDeletes);
    EXPECT_EQ(std::vector<int>{0}, g_Doubles.TickerShows) << "the news Ticker goes first";
    EXPECT_EQ(100, Util_ReadIniInt(nullptr, "NX", -1));
    EXPECT_EQ(120, Util_ReadIniInt(nullptr, "NY", -1));
    EXPECT_EQ(220, Util_ReadIniInt(nullptr, "NW", -1));
    EXPECT_EQ(400, Util_ReadIniInt(nullptr, "NH", -1));
}

TEST_F(LogoutTest, SessionEndShowsTheDialogAndSendsOneLogout)
{
    g_Watch = DialogWatch();
    g_Watch.ExtraLogouts = 1;
    const UINT_PTR watch = SetTimer(nullptr, 0, 20, WatchDialog);

    const DWORD elapsed = RunExit(1);
    KillTimer(nullptr, watch);
    ASSERT_TRUE(WaitRequestsDone());

    EXPECT_LE(elapsed, 5500u) << "at the end of a Windows session the logout ends within 5 s";
    EXPECT_GT(g_Watch.ExtraLogouts, 3) << "the test sent more logout commands and a second exit";
    EXPECT_TRUE(g_Watch.Visible);
    EXPECT_TRUE(g_Watch.SecondExitIgnored) << "an exit command while the logout runs starts no second one";
    EXPECT_EQ(1, CountServed("POST /Logout ")) << ServedText();
    // No upload was pending.
    const std::vector<std::string> expected = {"POST /WatcherList 200 alice@127.0.0.1", "POST /Logout 200 alice@127.0.0.1"};
    EXPECT_EQ(expected, Served()) << ServedText();
}

TEST_F(LogoutTest, ADockedWindowKeepsTheRectangleSavedBefore)
{
    g_Doubles.Docked = 1;
    Util_WriteIniInt(nullptr, "NY", 7);
    g_Session.SetOnlineState(0);
    RunExit(1);
    ASSERT_TRUE(WaitRequestsDone());
    EXPECT_EQ(7, Util_ReadIniInt(nullptr, "NY", -1)) << "the bar's place is not saved as the window's";
}

TEST_F(LogoutTest, OfflineSessionOnlyLogsOut)
{
    g_Session.SetOnlineState(0);
    RunExit(1);
    ASSERT_TRUE(WaitRequestsDone());
    const std::vector<std::string> expected = {"POST /Logout 200 alice@127.0.0.1"};
    EXPECT_EQ(expected, Served()) << ServedText();
    EXPECT_TRUE(Posted(WM_PRESENCECOMMAND).empty());
}

}  // namespace
