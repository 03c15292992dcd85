// Idle away against a recording main window and the real idlewatch.dll.
#include "IdleAway.h"

#include "MainWindowRecorder.h"
#include "ProfileDoubles.h"
#include "TempProgramFolder.h"

#include "IdleWatch.h"
#include "MainMessages.h"
#include "OptionStore.h"
#include "ProgramIni.h"
#include "Session.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const CRecordedMessage kAway = {WM_COMMAND, 40114};
const CRecordedMessage kFetchMessages = {WM_COMMAND, 40124};
const CRecordedMessage kCheckMail = {WM_COMMAND, 40464};
const CRecordedMessage kRefreshStatus = {WM_PRESENCECOMMAND, 40379};

CRecordedMessage Command(WPARAM id)
{
    return {WM_COMMAND, id};
}

class IdleAwayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_PresenceCalls = CPresenceCalls();
        Opt_SetBeAbsentIfIdle(1);
        Opt_SetIdeleTimeToBeAbsent(5);
    }

    void TearDown() override
    {
        Main_SetIdleWatch(0);
        // Leaves auto-away off for the next case.
        Main_SetAutoAway(0);
        g_Session.SetOnlineState(1);
    }

    CTempProgramFolder m_Folder;
    CMainWindowRecorder m_Main;
};

TEST_F(IdleAwayTest, AwayAfterIdleAndBackToTheRememberedStatus)
{
    struct Case {
        int Status;
        WPARAM Back;
    } cases[] = {{2, 40113}, {3, 40162}, {4, 40114}, {5, 40115}, {1, 40112}, {0, 40112}, {9, 40112}};
    for (const Case& c : cases) {
        g_Session.SetOnlineState(c.Status);
        Main_OnIdleTimer(nullptr, WM_TIMER, 0, 0);
        EXPECT_EQ(1, Main_IsAutoAway()) << "status " << c.Status;
        const std::vector<CRecordedMessage> away = m_Main.TakeCommands();
        EXPECT_EQ(std::vector<CRecordedMessage>{kAway}, away) << "status " << c.Status << ":" << Test_Describe(away);

        // What the main window does with the away command.
        g_Session.SetOnlineState(4);
        Main_OnUserActivity();
        EXPECT_EQ(0, Main_IsAutoAway()) << "status " << c.Status;
        const std::vector<CRecordedMessage> back = m_Main.TakeCommands();
        const std::vector<CRecordedMessage> expected = {kFetchMessages, kCheckMail, Command(c.Back)};
        EXPECT_EQ(expected, back) << "status " << c.Status << ":" << Test_Describe(back);
    }
    EXPECT_EQ(0, g_PresenceCalls.StartStatusRefreshTimer) << "no refresh was deferred";
}

TEST_F(IdleAwayTest, AwayTwiceKeepsTheFirstRememberedStatus)
{
    g_Session.SetOnlineState(2);
    Main_SetAutoAway(1);
    g_Session.SetOnlineState(4);
    Main_OnIdleTimer(nullptr, WM_TIMER, 0, 0);
    const std::vector<CRecordedMessage> away = m_Main.TakeCommands();
    EXPECT_EQ(std::vector<CRecordedMessage>{kAway}, away) << Test_Describe(away);

    Main_OnUserActivity();
    const std::vector<CRecordedMessage> back = m_Main.TakeCommands();
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(Command(40113), back.back()) << "busy comes back:" << Test_Describe(back);
}

TEST_F(IdleAwayTest, InputWhileNotAwayPostsNothing)
{
    Main_OnUserActivity();
    Main_SetAutoAway(0);
    const std::vector<CRecordedMessage> posted = m_Main.TakeCommands();
    EXPECT_TRUE(posted.empty()) << Test_Describe(posted);
}

TEST_F(IdleAwayTest, DeferredStatusRefreshIsSentOnceAtTheReturn)
{
    g_Session.SetOnlineState(1);
    Main_SetAutoAway(1);
    m_Main.TakeCommands();
    // The refresh timer fired while the user was away.
    g_PresenceCalls.DeferredRefresh = 1;
    Main_OnUserActivity();
    std::vector<CRecordedMessage> back = m_Main.TakeCommands();
    std::vector<CRecordedMessage> expected = {kFetchMessages, kCheckMail, kRefreshStatus, Command(40112)};
    EXPECT_EQ(expected, back) << Test_Describe(back);
    EXPECT_EQ(1, g_PresenceCalls.StartStatusRefreshTimer);

    Main_SetAutoAway(1);
    Main_OnUserActivity();
    back = m_Main.TakeCommands();
    expected = {kAway, kFetchMessages, kCheckMail, Command(40112)};
    EXPECT_EQ(expected, back) << "nothing deferred the second time:" << Test_Describe(back);
    EXPECT_EQ(1, g_PresenceCalls.StartStatusRefreshTimer);
}

TEST_F(IdleAwayTest, RestartingTheWatchWhileAwayKeepsAway)
{
    g_Session.SetOnlineState(3);
    Main_OnIdleTimer(nullptr, WM_TIMER, 0, 0);
    Main_SetIdleWatch(1);
    EXPECT_EQ(1, Main_IsAutoAway());
    Main_SetIdleWatch(0);
    EXPECT_EQ(1, Main_IsAutoAway()) << "stopping the watch leaves the status alone";
    Main_OnUserActivity();
    const std::vector<CRecordedMessage> posted = m_Main.TakeCommands();
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(Command(40162), posted.back()) << Test_Describe(posted);
}

void PressShift()
{
    INPUT keys[2] = {};
    keys[0].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = VK_SHIFT;
    keys[1] = keys[0];
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
}

void MoveMouse(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    static int step;
    step = (step + 7) % 40;
    SetCursorPos(rect.left + 60 + step, rect.top + 80 + step);
    INPUT move = {};
    move.type = INPUT_MOUSE;
    move.mi.dx = 1;
    move.mi.dwFlags = MOUSEEVENTF_MOVE;
    SendInput(1, &move, sizeof(INPUT));
}

TEST_F(IdleAwayTest, HooksReportInputUntilTheWatchStops)
{
    SetForegroundWindow(m_Main.GetWindow());
    SetFocus(m_Main.GetWindow());
    Main_SetIdleWatch(1);
    ASSERT_NE(nullptr, GetModuleHandleA("idlewatch.dll")) << "the watch loads the library";

    struct Input {
        const char* Name;
        void (*Send)(HWND window);
    } inputs[] = {{"keyboard", [](HWND) { PressShift(); }}, {"mouse", MoveMouse}};
    for (const Input& input : inputs) {
        // One report a second at most: a new burst starts after that.
        Test_Pump(IDLEWATCH_REPORT_INTERVAL_MS + 100);
        m_Main.Take();
        input.Send(m_Main.GetWindow());
        EXPECT_TRUE(Test_PumpUntil([&] { return m_Main.Has(WM_COMMAND, IDLEWATCH_ACTIVITY_COMMAND); }, 3000))
            << input.Name << " input was not reported";
    }

    Main_SetIdleWatch(0);
    EXPECT_EQ(nullptr, GetModuleHandleA("idlewatch.dll")) << "stopping the watch frees the library";
    Test_Pump(IDLEWATCH_REPORT_INTERVAL_MS + 100);
    m_Main.Take();
    PressShift();
    MoveMouse(m_Main.GetWindow());
    Test_Pump(1500);
    EXPECT_FALSE(m_Main.Has(WM_COMMAND, IDLEWATCH_ACTIVITY_COMMAND)) << "input reported after the hooks were removed";
}

TEST_F(IdleAwayTest, NoHooksWhenAwayIfIdleIsOff)
{
    Opt_SetBeAbsentIfIdle(0);
    Main_SetIdleWatch(1);
    EXPECT_EQ(nullptr, GetModuleHandleA("idlewatch.dll"));
}

// The idle time counts in minutes, so these cases wait a minute each.
TEST_F(IdleAwayTest, IdleTimerRunsForTheIdleMinutesAndNotAtZero)
{
    const struct {
        int Minutes;
        UINT Period;
    } periods[] = {{-3, 0},  {0, 0}, {1, 60000}, {5, 300000}, {35791, 35791u * 60000u},
                   // Longer idle times stop at the longest timer rather than wrap around.
                   {100000, USER_TIMER_MAXIMUM / 60000u * 60000u}};
    for (const auto& p : periods)
        EXPECT_EQ(p.Period, Main_GetIdleTimerPeriod(p.Minutes)) << p.Minutes << " minutes";

    Opt_SetIdeleTimeToBeAbsent(1);
    Main_StartIdleTimer();
    EXPECT_TRUE(Main_IsIdleTimerRunning());
    // The restart kills the running timer and, at zero, starts none.
    Opt_SetIdeleTimeToBeAbsent(0);
    Main_OnUserActivity();
    EXPECT_FALSE(Main_IsIdleTimerRunning()) << "an idle time of 0 still runs a timer";
    Opt_SetIdeleTimeToBeAbsent(1);
    Main_OnUserActivity();
    EXPECT_TRUE(Main_IsIdleTimerRunning()) << "input starts the count again";
    Main_OnIdleTimer(nullptr, WM_TIMER, 0, 0);
    EXPECT_FALSE(Main_IsIdleTimerRunning()) << "the timer fires once";
    Main_StopIdleTimer();
}

// The short idle time in milliseconds stands in for the minutes, but only
// while the minutes would run a timer at all.
TEST_F(IdleAwayTest, TheIdleTimeInMillisecondsSendsAwayWithoutWaitingMinutes)
{
    Util_WriteDefaultString("IdleAwayMs", "30");
    Opt_SetIdeleTimeToBeAbsent(0);
    Main_StartIdleTimer();
    EXPECT_FALSE(Main_IsIdleTimerRunning()) << "an idle time of 0 minutes is never, whatever the milliseconds";
    Opt_SetIdeleTimeToBeAbsent(5);
    Main_StartIdleTimer();
    EXPECT_TRUE(Test_PumpUntil([&] { return m_Main.Has(WM_COMMAND, 40114); }, 5000)) << "no away command";
    EXPECT_EQ(1, Main_IsAutoAway());
    EXPECT_FALSE(Main_IsIdleTimerRunning()) << "the timer fires once";
    Util_WriteDefaultString("IdleAwayMs", "");
}

}  // namespace
