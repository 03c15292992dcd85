#include "MainWindowInternal.h"
#include "MainWndFixture.h"

#include "MainWindow.h"
#include "SkinLayout.h"

#include <gtest/gtest.h>

namespace {

// A 240 x 520 window at (100, 50).
const RECT kWindow = {100, 50, 340, 570};

struct HitCase {
    const char* Name;
    int X;
    int Y;
    LRESULT Expected;
};

const HitCase kCases[] = {
    {"top-left corner", 111, 61, HTTOPLEFT},
    {"bottom-left corner", 100, 569, HTBOTTOMLEFT},
    {"top-right corner", 329, 50, HTTOPRIGHT},
    {"bottom-right corner", 339, 559, HTBOTTOMRIGHT},
    {"left border", 102, 300, HTLEFT},
    {"just inside the left border", 103, 300, HTNOWHERE},
    {"right border", 337, 300, HTRIGHT},
    {"just inside the right border", 336, 300, HTNOWHERE},
    {"top border", 200, 52, HTTOP},
    {"caption below the top border", 200, 53, HTCAPTION},
    {"last caption row", 200, 79, HTCAPTION},
    {"below the caption", 200, 80, HTNOWHERE},
    {"bottom border", 200, 567, HTBOTTOM},
    {"just above the bottom border", 200, 566, HTNOWHERE},
    {"inside", 220, 300, HTNOWHERE},
    {"outside", 99, 300, HTNOWHERE},
};

TEST(HitTest, CornersBordersAndCaptionOfAPlainWindow)
{
    for (const HitCase& c : kCases) {
        const POINT point = {c.X, c.Y};
        EXPECT_EQ(c.Expected, Main_HitTest(&kWindow, point, 0)) << c.Name << " at (" << c.X << ", " << c.Y << ")";
    }
}

TEST(HitTest, ASkinRegionMovesTheWindowByAnyPointInside)
{
    for (const HitCase& c : kCases) {
        const POINT point = {c.X, c.Y};
        const bool inside = PtInRect(&kWindow, point) != 0;
        EXPECT_EQ(inside ? HTCAPTION : HTNOWHERE, Main_HitTest(&kWindow, point, 1))
            << c.Name << " at (" << c.X << ", " << c.Y << ")";
    }
}

LRESULT HitAt(HWND window, int x, int y)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(rect.left + x, rect.top + y));
}

TEST(HitTest, TheWindowAnswersWithItsOwnZonesAndTheSystemsInside)
{
    CMainWindowFixture main;
    ASSERT_NE(nullptr, main.Window());
    EXPECT_EQ(HTTOPLEFT, HitAt(main.Window(), 1, 1));
    EXPECT_EQ(HTCAPTION, HitAt(main.Window(), 120, 20));
    EXPECT_EQ(HTBOTTOM, HitAt(main.Window(), 120, 518));
    EXPECT_EQ(HTCLIENT, HitAt(main.Window(), 120, 200)) << "the default procedure answers inside";

    SkinWindow* skin = Main_GetMainSkin();
    skin->Region = CreateRectRgn(0, 0, 240, 520);
    EXPECT_EQ(HTCAPTION, HitAt(main.Window(), 1, 1)) << "corner with a skin region";
    EXPECT_EQ(HTCAPTION, HitAt(main.Window(), 120, 200)) << "inside with a skin region";
    DeleteObject(skin->Region);
    skin->Region = nullptr;
}

} // namespace
