#include "FrameRegistry.h"

#include "CaptionButtonBar.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

LRESULT CALLBACK Previous(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

HWND FakeHandle(int i)
{
    // The registry only compares handles.
    return reinterpret_cast<HWND>(static_cast<INT_PTR>(0x1000 + 16 * i));
}

TEST(FrameRegistry, HoldsAnyNumberOfWindowsAndFreesTheirBars)
{
    const size_t before = Look_GetFrameCount();
    const int windows = 25;
    std::vector<CCaptionButtonBar*> bars;
    for (int i = 0; i < windows; ++i) {
        bars.push_back(new CCaptionButtonBar(nullptr, 0));
        ASSERT_EQ(1, Look_RegisterFrame(FakeHandle(i), bars.back(), Previous)) << "window " << i + 1;
    }
    EXPECT_EQ(before + windows, Look_GetFrameCount());
    for (int i = 0; i < windows; ++i) {
        EXPECT_EQ(bars[i], Look_GetFrameButtons(FakeHandle(i))) << "window " << i + 1;
        EXPECT_EQ(Previous, Look_GetFramePrevProc(FakeHandle(i))) << "window " << i + 1;
    }
    CCaptionButtonBar spare(nullptr, 0);
    EXPECT_EQ(0, Look_RegisterFrame(FakeHandle(3), &spare, Previous)) << "a window is registered once";
    EXPECT_EQ(0, Look_RegisterFrame(nullptr, &spare, Previous));

    for (int i = 0; i < windows; ++i)
        EXPECT_EQ(1, Look_UnregisterFrame(FakeHandle(i)));
    EXPECT_EQ(before, Look_GetFrameCount());
    EXPECT_EQ(nullptr, Look_GetFrameButtons(FakeHandle(0)));
    EXPECT_EQ(nullptr, Look_GetFramePrevProc(FakeHandle(0)));
    EXPECT_EQ(1, Look_UnregisterFrame(FakeHandle(0))) << "unknown windows unregister too";
}

} // namespace
