#include "PresenceDoubles.h"
#include "PresenceHarness.h"
#include "PresenceSync.h"

#include "MainState.h"

#include <gtest/gtest.h>

namespace {

const UINT kPollNow = 40124;

class PollTest : public CMainWindowTest {
protected:
    int Polls() const { return m_Main->Count(WM_COMMAND, kPollNow); }

    // Polls that came within the time from now.
    int PollsWithin(DWORD ms)
    {
        const int before = Polls();
        Test_PumpFor(ms);
        return Polls() - before;
    }
};

// Intervals are checked with half a second of slack either side.
TEST_F(PollTest, NormalIntervalBelowTheFloorIsRaised)
{
    Main_StartServerMessagePoll(300);
    EXPECT_EQ(0, PollsWithin(700)) << "300 ms is raised to 1 s";
    EXPECT_EQ(2, PollsWithin(1800)) << "then one a second";
}

TEST_F(PollTest, FastPhaseThenBackToNormal)
{
    Main_StartServerMessagePoll(60000);
    Main_SetFastPoll(2500, 1000);
    EXPECT_EQ(3, PollsWithin(3500)) << "every second for 2.5 s, the last tick ending the phase";
    EXPECT_EQ(0, PollsWithin(1500)) << "back to the normal minute";
}

TEST_F(PollTest, AwayPollsFiveTimesSlower)
{
    g_Doubles.AutoAway = 1;
    Main_StartServerMessagePoll(1000);
    EXPECT_EQ(0, PollsWithin(4500));
    g_Doubles.AutoAway = 0;
    EXPECT_EQ(1, PollsWithin(1000)) << "the five-second wait ends";
    EXPECT_EQ(1, PollsWithin(1000)) << "back to one a second";
}

TEST_F(PollTest, FastPollBeforeLoginStartsNothing)
{
    Main_SetFastPoll(5000, 1000);
    EXPECT_EQ(0, PollsWithin(1500));
}

TEST_F(PollTest, PollEndsWithTheMainWindow)
{
    Main_StartServerMessagePoll(1000);
    m_Main.reset();
    m_Main.reset(new CTestMainWindow());
    EXPECT_EQ(0, PollsWithin(2500)) << "the destroyed window stopped the poll";

    // A tick that finds no main window does not start again.
    Main_StartServerMessagePoll(1000);
    Main_SetWindow(nullptr);
    Test_PumpFor(1500);
    Main_SetWindow(m_Main->Handle());
    EXPECT_EQ(0, PollsWithin(2000));
}

}  // namespace
