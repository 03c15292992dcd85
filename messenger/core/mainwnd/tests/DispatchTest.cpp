#include "MainWndDoubles.h"
#include "MainWndFixture.h"

#include "MainWindow.h"
#include "MainWndIds.h"

#include "Base64.h"
#include "MainMessages.h"
#include "MainState.h"
#include "OptionStore.h"
#include "ResString.h"
#include "Session.h"
#include "SkinMainWindow.h"
#include "rdflib.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <shellapi.h>
#include <stdlib.h>

#include <string>

namespace {

// Message boxes run their own loop on this thread, which still runs thread
// timers: the timer answers the box with the caption it is waiting for.
struct BoxAnswer {
    std::string Caption;
    int Button;
    int Answered;
};
BoxAnswer g_Box;

void CALLBACK AnswerBox(HWND, UINT, UINT_PTR, DWORD)
{
    HWND box = FindWindowA("#32770", g_Box.Caption.c_str());
    if (box && IsWindowVisible(box)) {
        ++g_Box.Answered;
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(g_Box.Button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(box, g_Box.Button)));
    }
}

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, m_Main.Window());
        Double_Reset();
        // Messages the window posted while it was made are not the case's.
        Test_PumpMessages();
        Double_Reset();
    }
    void TearDown() override { g_Session.SetOnlineState(0); }

    // The posted messages of that number, taken out of the queue.
    std::vector<MSG> TakePosted(UINT message)
    {
        std::vector<MSG> found;
        MSG posted;
        while (PeekMessageA(&posted, m_Main.Window(), message, message, PM_REMOVE))
            found.push_back(posted);
        return found;
    }

    CMainWindowFixture m_Main;
};

struct DispatchCase {
    const char* Name;
    UINT Message;
    WPARAM WParam;
    LPARAM LParam;
    const char* Handler;
    long long First;
    long long Second;
    LRESULT Result;
};

TEST_F(DispatchTest, EachStepMachineMessageReachesItsHandler)
{
    const DispatchCase cases[] = {
        {"login step", WM_LOGINCOMMAND, 40050, 5, "Main_OnLoginCommand", 40050, 5, 7},
        {"logout command, high word dropped", WM_LOGOUTCOMMAND, 0x20000 + LOGOUT_LOGIN_FAILED, 1,
         "Main_OnLogoutCommand", LOGOUT_LOGIN_FAILED, 1, 8},
        {"logout exit", WM_LOGOUTCOMMAND, LOGOUT_EXIT, 0, "Main_OnLogoutCommand", LOGOUT_EXIT, 0, 8},
        {"presence step", WM_PRESENCECOMMAND, 40381, 3, "Main_OnPresenceCommand", 40381, 3, 9},
        {"timer", WM_TIMER, 40380, 0, "Main_OnTimer", 40380, 0, 0},
        {"user input reported by the idle hook", WM_COMMAND, 40203, 0, "Main_OnUserActivity", 0, 0, 1},
        {"save the buddy list", WM_COMMAND, 40157, 0, "SaveBuddyList", 0, 0, 1},
        {"end of the Windows session", WM_ENDSESSION, TRUE, 0, "Main_BeginLogout", 5, 0, 0},
        {"a command text", WM_URLCOMMAND, URLCOMMAND_RUN, reinterpret_cast<LPARAM>("quill://GOCHANNEL?Type=a"),
         "Main_RunUrlCommand", URLCOMMAND_RUN, 24, 1},
        {"a command text of 1 is no text", WM_URLCOMMAND, URLCOMMAND_RUN, 1, "Main_RunUrlCommand", URLCOMMAND_RUN, -1, 1},
        {"an opened menu gets its state", WM_MENUSELECT, 0, 0, "Main_UpdateMenuState", 0, 0, 0},
    };
    for (const DispatchCase& c : cases) {
        Double_Reset();
        const LRESULT result = SendMessageA(m_Main.Window(), c.Message, c.WParam, c.LParam);
        EXPECT_EQ(c.Result, result) << c.Name;
        const std::vector<DoubleCall> calls = Double_CallsOf(c.Handler);
        ASSERT_EQ(1u, calls.size()) << c.Name << ": calls of " << c.Handler;
        EXPECT_EQ(c.First, calls[0].First) << c.Name;
        EXPECT_EQ(c.Second, calls[0].Second) << c.Name;
        EXPECT_EQ(1u, Double_Calls().size()) << c.Name << ": no other handler";
    }
}

TEST_F(DispatchTest, CopyDataGoesToTheHandOverWithItsRecord)
{
    char text[] = "quill://Chat?Room=1";
    COPYDATASTRUCT data = {0, sizeof(text), text};
    EXPECT_EQ(1, SendMessageA(m_Main.Window(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)));
    const std::vector<DoubleCall> calls = Double_CallsOf("Main_OnCopyData");
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(0, calls[0].First) << "dwData";
    EXPECT_EQ(static_cast<long long>(sizeof(text)), calls[0].Second) << "cbData";
}

TEST_F(DispatchTest, ASessionThatGoesOnIsNoReasonToLogOut)
{
    EXPECT_EQ(0, SendMessageA(m_Main.Window(), WM_ENDSESSION, FALSE, 0));
    EXPECT_TRUE(Double_Calls().empty());
}

TEST_F(DispatchTest, ChatNotificationsWhileOfflineAreAnsweredZero)
{
    g_Session.SetOnlineState(0);
    EXPECT_EQ(0, SendMessageA(m_Main.Window(), WM_PPCHAT, 1, 2));
    EXPECT_TRUE(Double_Calls().empty());
}

TEST_F(DispatchTest, ChatNotificationsWhileOnlineReachTheChatHandler)
{
    g_Session.SetOnlineState(1);
    EXPECT_EQ(6, SendMessageA(m_Main.Window(), WM_PPCHAT, 1516, 42));
    const std::vector<DoubleCall> calls = Double_CallsOf("ChatLink_OnChatNotify");
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(1516, calls[0].First);
    EXPECT_EQ(42, calls[0].Second);
}

TEST_F(DispatchTest, CloseAndMinimiseTurnIntoCommands)
{
    const HWND shownTicker = GetDesktopWindow();
    struct Case {
        const char* Name;
        UINT Message;
        WPARAM WParam;
        int TickerOffered;
        int TickerOption;
        HWND Ticker;
        std::vector<WPARAM> Commands;
    } cases[] = {
        {"close asks to log out and exit", WM_CLOSE, 0, 1, 1, nullptr, {CMD_EXIT}},
        {"minimise hides to the tray", WM_SYSCOMMAND, SC_MINIMIZE, 0, 1, nullptr, {CMD_HIDE_TO_TRAY}},
        {"minimise with the Ticker on brings it up", WM_SYSCOMMAND, SC_MINIMIZE, 1, 1, nullptr,
         {CMD_HIDE_TO_TRAY, 40329}},
        {"minimise with the Ticker off", WM_SYSCOMMAND, SC_MINIMIZE, 1, 0, nullptr, {CMD_HIDE_TO_TRAY}},
        {"minimise keeps a Ticker that is up", WM_SYSCOMMAND, SC_MINIMIZE, 1, 1, shownTicker, {CMD_HIDE_TO_TRAY}},
    };
    for (const Case& c : cases) {
        Double_SetTicker(c.TickerOffered, c.Ticker);
        Opt_SetEnableNewsTicker(c.TickerOption);
        EXPECT_EQ(0, SendMessageA(m_Main.Window(), c.Message, c.WParam, 0)) << c.Name;
        const std::vector<MSG> posted = TakePosted(WM_COMMAND);
        ASSERT_EQ(c.Commands.size(), posted.size()) << c.Name;
        for (size_t i = 0; i < posted.size(); ++i)
            EXPECT_EQ(c.Commands[i], posted[i].wParam) << c.Name;
        EXPECT_TRUE(IsWindowVisible(m_Main.Window())) << c.Name << ": nothing happens before the command runs";
    }
    Double_SetTicker(0, nullptr);
}

TEST_F(DispatchTest, ADockedBarLeavesMovingToTheSystemAndFollowsItsNotices)
{
    RECT rect;
    GetWindowRect(m_Main.Window(), &rect);
    const LPARAM inCaption = MAKELPARAM(rect.left + 60, rect.top + 20);
    EXPECT_EQ(HTCAPTION, SendMessageA(m_Main.Window(), WM_NCHITTEST, 0, inCaption)) << "undocked";
    EXPECT_EQ(0, SendMessageA(m_Main.Window(), WM_APPBARNOTIFY, ABN_POSCHANGED, 0));
    ASSERT_EQ(1u, Double_CallsOf("Ticker_OnAppBarNotify").size()) << "the bar mode judges its notices";
    EXPECT_EQ(ABN_POSCHANGED, Double_CallsOf("Ticker_OnAppBarNotify")[0].First);

    Double_SetDocked(1);
    EXPECT_EQ(HTCLIENT, SendMessageA(m_Main.Window(), WM_NCHITTEST, 0, inCaption)) << "docked: the system's answer";
    SendMessageA(m_Main.Window(), WM_COMMAND, CMD_HIDE_TO_TRAY, 0);
    EXPECT_EQ(1u, Double_CallsOf("Ticker_RemoveAppBar").size()) << "the tray takes the bar's strip back";
    SendMessageA(m_Main.Window(), WM_COMMAND, CMD_SHOW_MAIN, 0);
    ASSERT_EQ(1u, Double_CallsOf("Ticker_SetBarMode").size()) << "shown again, it docks again";
    EXPECT_EQ(1, Double_CallsOf("Ticker_SetBarMode")[0].First);
    SendMessageA(m_Main.Window(), WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(1u, Double_CallsOf("Ticker_RestoreMainRect").size()) << "the session ends: back where it was";
    Double_SetDocked(0);
    SendMessageA(m_Main.Window(), WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(1u, Double_CallsOf("Ticker_RestoreMainRect").size()) << "undocked nothing moves";
}

TEST_F(DispatchTest, ExitAsksFirstAndNoKeepsEverything)
{
    const std::string caption = Util_GetResString(IDS_EXIT_CAPTION, 1);
    struct Case {
        int Button;
        size_t Logouts;
    } cases[] = {{IDNO, 0}, {IDYES, 1}};
    for (const Case& c : cases) {
        g_Box = {caption, c.Button, 0};
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerBox);
        SendMessageA(m_Main.Window(), WM_COMMAND, CMD_EXIT, 0);
        KillTimer(nullptr, timer);
        EXPECT_EQ(1, g_Box.Answered) << "button " << c.Button;
        const std::vector<MSG> logouts = TakePosted(WM_LOGOUTCOMMAND);
        ASSERT_EQ(c.Logouts, logouts.size()) << "button " << c.Button;
        if (c.Logouts) {
            EXPECT_EQ(static_cast<WPARAM>(LOGOUT_EXIT), logouts[0].wParam);
            EXPECT_EQ(1, logouts[0].lParam) << "the exit logs out with the session-end mode";
        }
        EXPECT_TRUE(IsWindow(m_Main.Window()));
    }
}

TEST_F(DispatchTest, PresenceCommandsSetTheCodeAndSendTheStatusOut)
{
    struct Case {
        UINT Command;
        int Code;
    } cases[] = {{40112, 1}, {40113, 2}, {40162, 3}, {40114, 4}, {40115, 5}, {40116, 0}};
    for (const Case& c : cases) {
        g_Session.SetOnlineState(1);
        SendMessageA(m_Main.Window(), WM_COMMAND, c.Command, 0);
        EXPECT_EQ(c.Code, g_Session.GetOnlineState()) << "command " << c.Command;
        const std::vector<MSG> steps = TakePosted(WM_PRESENCECOMMAND);
        ASSERT_EQ(2u, steps.size()) << "command " << c.Command;
        EXPECT_EQ(40381u, steps[0].wParam) << "the own status is uploaded";
        EXPECT_EQ(40413u, steps[1].wParam) << "then the watchers are asked";
    }
}

TEST_F(DispatchTest, OwnStatusShowsItsNameOnTheStatusButton)
{
    HWND state = m_Main.Control(40111);
    ASSERT_NE(nullptr, state) << "the skin's status button";
    struct Case {
        UINT Command;
        int StatusIndex;
    } cases[] = {{40113, 2}, {40114, 4}, {40162, 3}};
    for (const Case& c : cases) {
        SendMessageA(m_Main.Window(), WM_COMMAND, c.Command, 0);
        char text[64] = "";
        GetWindowTextA(state, text, sizeof(text));
        EXPECT_STREQ(Main_GetStatusName(c.StatusIndex), text) << "command " << c.Command;
        EXPECT_STREQ(Util_GetResString(378 + c.StatusIndex, 1), text) << "command " << c.Command;
    }
    TakePosted(WM_PRESENCECOMMAND);
}

TEST_F(DispatchTest, BringToFrontRaisesTheLogoutDialogBeforeTheMainWindow)
{
    HWND other = CreateWindowExA(0, "STATIC", "logout", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    Double_SetLogoutDialog(other);
    SendMessageA(m_Main.Window(), WM_COMMAND, CMD_BRING_TO_FRONT, 0);
    EXPECT_TRUE(IsWindowVisible(other)) << "the logout dialog is shown";
    EXPECT_EQ(other, GetForegroundWindow());
    Double_SetLogoutDialog(nullptr);

    ShowWindow(m_Main.Window(), SW_HIDE);
    SendMessageA(m_Main.Window(), WM_COMMAND, CMD_BRING_TO_FRONT, 0);
    EXPECT_TRUE(IsWindowVisible(m_Main.Window())) << "without dialogs the main window is shown";
    EXPECT_EQ(m_Main.Window(), GetForegroundWindow());
    DestroyWindow(other);
}

TEST_F(DispatchTest, RaiseLeavesTheUserTypingWhereTheyAre)
{
    HWND typing = CreateWindowExA(0, "EDIT", "", WS_POPUP | WS_VISIBLE, 0, 0, 80, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, typing);
    Double_SetEditableFocus(typing);
    const struct {
        const char* What;
        bool Editable;
        HWND Foreground;
    } cases[] = {
        {"typing in an edit box", true, typing},
        {"no edit box in use", false, m_Main.Window()},
    };
    for (const auto& c : cases) {
        SetForegroundWindow(typing);
        SetFocus(typing);
        ASSERT_EQ(typing, GetForegroundWindow()) << c.What;
        Double_SetEditableFocus(c.Editable ? typing : nullptr);
        SendMessageA(m_Main.Window(), WM_COMMAND, 40365, 0);
        EXPECT_EQ(c.Foreground, GetForegroundWindow()) << c.What;
        EXPECT_EQ(0, GetWindowLongA(m_Main.Window(), GWL_EXSTYLE) & WS_EX_TOPMOST) << c.What << ": left topmost";
    }
    Double_SetEditableFocus(nullptr);
    DestroyWindow(typing);
}

TEST_F(DispatchTest, HideAndShowCommands)
{
    SendMessageA(m_Main.Window(), WM_COMMAND, CMD_HIDE_TO_TRAY, 0);
    EXPECT_FALSE(IsWindowVisible(m_Main.Window()));
    SendMessageA(m_Main.Window(), WM_COMMAND, CMD_SHOW_MAIN, 1);
    EXPECT_TRUE(IsWindowVisible(m_Main.Window()));
    const std::vector<MSG> posted = TakePosted(WM_COMMAND);
    ASSERT_EQ(1u, posted.size()) << "lParam 1 asks for the message manager too";
    EXPECT_EQ(40055u, posted[0].wParam);

    SendMessageA(m_Main.Window(), WM_COMMAND, CMD_SHOW_MAIN, 0);
    EXPECT_TRUE(TakePosted(WM_COMMAND).empty()) << "no flash, no message manager";
    Double_SetFlashing(1);
    SendMessageA(m_Main.Window(), WM_COMMAND, CMD_SHOW_MAIN, 0);
    Double_SetFlashing(0);
    const std::vector<MSG> flashing = TakePosted(WM_COMMAND);
    ASSERT_EQ(1u, flashing.size()) << "a flashing new message asks for the message manager";
    EXPECT_EQ(40055u, flashing[0].wParam);
}

RDF_Resource Reply(const char* id, const char* purge, const char* purgeText)
{
    RDF_Resource reply = RDF_GetResource(RDFLib_GetDB(), id, 1);
    if (purge)
        RDF_SetProperty(reply, "purge", purge);
    if (purgeText)
        RDF_SetProperty(reply, "purgetext", purgeText);
    return reply;
}

TEST_F(DispatchTest, AServerMessageReplyUploadsThePendingBuddyList)
{
    struct Case {
        const char* Name;
        RDF_Resource Reply;
    } cases[] = {
        {"no reply", nullptr},
        // A reply of 1 (a send's success) is a flag, no resource.
        {"the success flag", reinterpret_cast<RDF_Resource>(1)},
        {"plain reply", Reply("test://poll/plain", nullptr, nullptr)},
        {"purge 0", Reply("test://poll/zero", "0", "Ynll")},
    };
    for (const Case& c : cases) {
        Double_Reset();
        SendMessageA(m_Main.Window(), WM_COMMAND, 40125, reinterpret_cast<LPARAM>(c.Reply));
        EXPECT_EQ(1u, Double_CallsOf("Main_UploadBuddyList").size()) << c.Name;
        EXPECT_TRUE(IsWindow(m_Main.Window())) << c.Name;
        EXPECT_EQ(nullptr, Main_TakeServerNotice()) << c.Name;
    }
}

TEST_F(DispatchTest, APurgeReplyKeepsTheNoticeAndEndsTheWindow)
{
    char encoded[64];
    Base64_EncodeString("bye for now", encoded);
    struct Case {
        const char* Name;
        const char* Purge;
        const char* Text;
        std::string Notice;
    } cases[] = {
        {"server text", "1", encoded, "bye for now"},
        {"no text", "1", "", Util_GetResString(6233, 1)},
        {"text that is no base64", "10", "@@@", Util_GetResString(6233, 1)},
    };
    for (const Case& c : cases) {
        CMainWindowFixture main;
        ASSERT_NE(nullptr, main.Window()) << c.Name;
        const std::string id = std::string("test://purge/") + c.Name;
        SendMessageA(main.Window(), WM_COMMAND, 40125, reinterpret_cast<LPARAM>(Reply(id.c_str(), c.Purge, c.Text)));
        EXPECT_FALSE(IsWindow(main.Window())) << c.Name;
        char* notice = Main_TakeServerNotice();
        ASSERT_NE(nullptr, notice) << c.Name;
        EXPECT_EQ(c.Notice, notice) << c.Name;
        free(notice);
        EXPECT_TRUE(Double_CallsOf("Main_UploadBuddyList").empty()) << c.Name;
    }
}

TEST_F(DispatchTest, TreeNotificationsThatNeedNoPane)
{
    NMTREEVIEWA change = {};
    change.hdr.hwndFrom = m_Main.Window();
    change.hdr.code = TVN_SELCHANGINGA;
    change.action = TVC_BYMOUSE;
    EXPECT_EQ(1, SendMessageA(m_Main.Window(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change)))
        << "a selection by mouse is refused";
    change.action = TVC_BYKEYBOARD;
    EXPECT_EQ(0, SendMessageA(m_Main.Window(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change)));

    NMTVKEYDOWN key = {};
    key.hdr.code = TVN_KEYDOWN;
    key.wVKey = VK_DELETE;
    SendMessageA(m_Main.Window(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&key));
    key.wVKey = 'A';
    SendMessageA(m_Main.Window(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&key));
    const std::vector<MSG> posted = TakePosted(WM_COMMAND);
    ASSERT_EQ(1u, posted.size()) << "only Delete deletes";
    EXPECT_EQ(40015u, posted[0].wParam);
}

TEST_F(DispatchTest, PanesGetTheirCommandsNotificationsActivationAndDrags)
{
    // A command no handler of the main window knows goes to the tab host.
    SendMessageA(m_Main.Window(), WM_COMMAND, 40013, 77);
    EXPECT_EQ(1u, Double_CallsOf("Main_RunProgramCommand").size()) << "the program's other modules are asked first";
    const std::vector<DoubleCall> commands = Double_CallsOf("Main_RunPaneCommand");
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ(40013, commands[0].First);
    EXPECT_EQ(77, commands[0].Second);
    SendMessageA(m_Main.Window(), WM_COMMAND, CMD_HIDE_TO_TRAY, 0);
    EXPECT_EQ(1u, Double_CallsOf("Main_RunPaneCommand").size()) << "the main window's own commands stay its own";

    NMHDR click = {m_Main.Window(), 1001, static_cast<UINT>(NM_CLICK)};
    SendMessageA(m_Main.Window(), WM_NOTIFY, 1001, reinterpret_cast<LPARAM>(&click));
    ASSERT_EQ(1u, Double_CallsOf("Main_NotifyPanes").size()) << "notifications are offered to the panes first";
    EXPECT_EQ(static_cast<int>(NM_CLICK), Double_CallsOf("Main_NotifyPanes")[0].First);

    SendMessageA(m_Main.Window(), WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_TRUE(Double_CallsOf("Main_ActivatePanes").empty()) << "losing the activation refreshes nothing";
    SendMessageA(m_Main.Window(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_FALSE(Double_CallsOf("Main_ActivatePanes").empty()) << "an activation brings the panes up to date";

    for (UINT mouse : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP})
        SendMessageA(m_Main.Window(), mouse, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(3u, Double_CallsOf("Main_DragInPanes").size()) << "the mouse feeds a buddy's drag";
}

TEST_F(DispatchTest, ToolTipTextsByControl)
{
    struct Case {
        int ControlId;
        const char* WindowText;
        std::string Expected;
    } cases[] = {
        {40004, "account", Util_GetResString(IDS_TIP_ACCOUNT, 1)},
        {40111, "state", Util_GetResString(IDS_TIP_STATE, 1)},
        {40427, "name", Util_GetResString(IDS_TIP_SHOW_ID, 1)},
        {40476, "index", Util_GetResString(IDS_TIP_SEARCH_INDEX, 1)},
        {40999, "own words", "own words"},
    };
    for (const Case& c : cases) {
        HWND control = CreateWindowExA(0, "BUTTON", c.WindowText, WS_CHILD, 0, 0, 10, 10, m_Main.Window(),
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.ControlId)), nullptr, nullptr);
        NMTTDISPINFOA info = {};
        info.hdr.code = TTN_GETDISPINFOA;
        info.hdr.idFrom = reinterpret_cast<UINT_PTR>(control);
        info.uFlags = TTF_IDISHWND;
        SendMessageA(m_Main.Window(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        ASSERT_NE(nullptr, info.lpszText) << c.ControlId;
        EXPECT_FALSE(c.Expected.empty()) << c.ControlId << ": the text exists";
        EXPECT_EQ(c.Expected, info.lpszText) << c.ControlId;
        DestroyWindow(control);
    }
}

TEST_F(DispatchTest, MinimumTrackingSizeIsTheSkins)
{
    MINMAXINFO info = {};
    EXPECT_EQ(0, SendMessageA(m_Main.Window(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info)));
    int width = 0;
    int height = 0;
    Skin_GetMainMinSize(&width, &height);
    EXPECT_GT(width, 0);
    EXPECT_EQ(width, info.ptMinTrackSize.x);
    EXPECT_EQ(height, info.ptMinTrackSize.y);
    EXPECT_EQ(0, info.ptMaxPosition.x);
    EXPECT_EQ(0, info.ptMaxPosition.y);
    EXPECT_EQ(GetSystemMetrics(SM_CXMAXIMIZED), info.ptMaxSize.x);
    EXPECT_EQ(GetSystemMetrics(SM_CYMAXTRACK), info.ptMaxTrackSize.y);
}

} // namespace
