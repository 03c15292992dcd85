// Docking a bar at the bottom of the screen through the system's app-bar
// protocol, and the guard against the move's own notifications.
#include "Ticker.h"

#include <gtest/gtest.h>

namespace {

struct BarWindow {
    BarWindow()
    {
        Window = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "bar", WS_POPUP | WS_VISIBLE, 5, 6, 70, 20, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        Ticker_RegisterAppBar(Window);
    }
    ~BarWindow()
    {
        Ticker_RemoveAppBar(Window);
        DestroyWindow(Window);
    }
    RECT Place() const
    {
        RECT rect;
        GetWindowRect(Window, &rect);
        return rect;
    }
    HWND Window;
};

TEST(TickerAppBarTest, ABarDocksAcrossTheBottomOfTheScreenAtItsHeight)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    for (int barHeight : {31, 33}) {
        BarWindow bar;
        ASSERT_NE(nullptr, bar.Window);
        int guard = 0;
        Ticker_DockBar(bar.Window, barHeight, &guard);
        const RECT place = bar.Place();
        EXPECT_EQ(0, place.left) << barHeight;
        EXPECT_EQ(width, place.right) << barHeight;
        EXPECT_EQ(height, place.bottom) << barHeight;
        EXPECT_EQ(height - barHeight, place.top) << barHeight;
        EXPECT_EQ(0, guard) << "the guard is free again";
    }
}

TEST(TickerAppBarTest, ADockingUnderWayIgnoresAnotherRequest)
{
    BarWindow bar;
    ASSERT_NE(nullptr, bar.Window);
    const RECT before = bar.Place();
    int guard = 1;
    Ticker_DockBar(bar.Window, 33, &guard);
    const RECT after = bar.Place();
    EXPECT_EQ(before.top, after.top);
    EXPECT_EQ(before.right, after.right);
    EXPECT_EQ(1, guard);
}

}  // namespace
