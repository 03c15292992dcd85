#include "MainWndFixture.h"

#include "MainWindow.h"
#include "MainWndDoubles.h"

#include "GdiCount.h"
#include "MainState.h"

#include <gtest/gtest.h>

namespace {

TEST(Lifetime, TheWindowIsTheProgramsMainWindowWhileItLives)
{
    CMainWindowFixture main;
    ASSERT_NE(nullptr, main.Window());
    EXPECT_EQ(main.Window(), Main_GetWindow());
    EXPECT_NE(nullptr, main.Control(40370)) << "the search box of the skin";
    Double_Reset();
    DestroyWindow(main.Window());
    EXPECT_EQ(nullptr, Main_GetWindow());
    EXPECT_EQ(1u, Double_CallsOf("Main_StopPresenceTimers").size()) << "the poll and flash timers end with the window";
    const std::vector<DoubleCall> ticker = Double_CallsOf("Ticker_Show");
    ASSERT_EQ(1u, ticker.size()) << "the news Ticker goes with the window";
    EXPECT_EQ(0, ticker[0].First);
    MSG quit;
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the message loop is told to end";
    EXPECT_EQ(0u, quit.wParam) << "exit code";
}

TEST(Lifetime, AWindowThatComesAndGoesLeavesNoGdiObjectBehind)
{
    // The first window loads what the run keeps: palette, fonts, icons and
    // button faces.
    {
        CMainWindowFixture warmUp;
        ASSERT_NE(nullptr, warmUp.Window());
        RedrawWindow(warmUp.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    const long before = Gdi_ObjectsInUse();
    {
        CMainWindowFixture main;
        ASSERT_NE(nullptr, main.Window());
        RedrawWindow(main.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        SetWindowPos(main.Window(), nullptr, 0, 0, 260, 540, SWP_NOMOVE | SWP_NOZORDER);
        RedrawWindow(main.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Test_PumpMessages();
    }
    EXPECT_EQ(before, Gdi_ObjectsInUse());
}

} // namespace
