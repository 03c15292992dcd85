#include "CaptionButtonBar.h"
#include "TestFrame.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace {

// Buttons sit in window coordinates from the right end of the caption,
// each next one 14 pixels further left.
TEST(CaptionBarLayout, ButtonsLineUpFromTheRightEnd)
{
    const struct {
        int width;
        int count;
        RECT expected[4];
    } cases[] = {
        {300, 2, {{281, 4, 295, 18}, {267, 4, 281, 18}}},
        {120, 1, {{101, 4, 115, 18}}},
        {200, 3, {{181, 4, 195, 18}, {167, 4, 181, 18}, {153, 4, 167, 18}}},
        {640, 4, {{621, 4, 635, 18}, {607, 4, 621, 18}, {593, 4, 607, 18}, {579, 4, 593, 18}}},
    };
    for (const auto& c : cases) {
        CTestFrame frame(c.width, c.count);
        for (int i = 0; i < c.count; ++i) {
            RECT rect = {};
            ASSERT_EQ(1, frame.Bar()->GetButtonRect(i, &rect)) << "width " << c.width << ", button " << i;
            const RECT& e = c.expected[i];
            EXPECT_TRUE(EqualRect(&e, &rect))
                << "width " << c.width << ", button " << i << ": " << rect.left << "," << rect.top << "-"
                << rect.right << "," << rect.bottom << " instead of " << e.left << "," << e.top << "-" << e.right
                << "," << e.bottom;
        }
        RECT rect;
        EXPECT_EQ(0, frame.Bar()->GetButtonRect(c.count, &rect)) << "width " << c.width << ", past the last";
        EXPECT_EQ(0, frame.Bar()->GetButtonRect(-1, &rect)) << "width " << c.width << ", index -1";
    }
}

TEST(CaptionBarLayout, ButtonsFollowTheWindowWidth)
{
    CTestFrame frame(300, 2);
    SetWindowPos(frame.Window(), nullptr, 0, 0, 400, 160, SWP_NOMOVE | SWP_NOZORDER);
    RECT rect;
    ASSERT_EQ(1, frame.Bar()->GetButtonRect(1, &rect));
    EXPECT_EQ(367, rect.left);
    EXPECT_EQ(381, rect.right);
}

// The painted faces show the layout on screen, and the tooltip tools cover
// the same rectangles in client coordinates.
TEST(CaptionBarLayout, FacesAndToolsCoverTheButtons)
{
    const COLORREF colors[] = {RGB(250, 0, 0), RGB(0, 250, 0), RGB(0, 0, 250)};
    CTestFrame frame(260, 3);
    for (int i = 0; i < 3; ++i)
        frame.Bar()->SetButton(i, CAPTIONBUTTON_PUSH, 0, nullptr, 0, 0, 0, Test_SolidBitmap(14, 14, colors[i]),
                               nullptr, nullptr, nullptr);
    frame.Bar()->RedrawButtons();

    RECT window;
    POINT client = {0, 0};
    GetWindowRect(frame.Window(), &window);
    ClientToScreen(frame.Window(), &client);
    HWND toolTip = FindWindowExA(nullptr, nullptr, TOOLTIPS_CLASSA, nullptr);
    while (toolTip != nullptr && GetWindow(toolTip, GW_OWNER) != frame.Window())
        toolTip = FindWindowExA(nullptr, toolTip, TOOLTIPS_CLASSA, nullptr);
    ASSERT_NE(nullptr, toolTip) << "no tooltip window owned by the frame";

    for (int i = 0; i < 3; ++i) {
        RECT rect;
        ASSERT_EQ(1, frame.Bar()->GetButtonRect(i, &rect));
        EXPECT_EQ(colors[i], frame.PixelAt(rect.left, rect.top)) << "button " << i << " top-left";
        EXPECT_EQ(colors[i], frame.PixelAt(rect.right - 1, rect.bottom - 1)) << "button " << i << " bottom-right";

        TOOLINFOA tool = {};
        tool.cbSize = TTTOOLINFOA_V2_SIZE;
        tool.hwnd = frame.Window();
        tool.uId = 100 + i;
        ASSERT_TRUE(SendMessageA(toolTip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool)))
            << "no tool " << 100 + i;
        OffsetRect(&rect, window.left - client.x, window.top - client.y);
        EXPECT_TRUE(EqualRect(&rect, &tool.rect)) << "tool of button " << i << " at " << tool.rect.left << ","
                                                  << tool.rect.top << " instead of " << rect.left << "," << rect.top;
        EXPECT_LT(tool.rect.top, 0) << "tool " << i << " lies above the client area";
    }
}

TEST(CaptionBarLayout, WindowWithoutCaptionHasNoButtons)
{
    CTestFrame frame(300, 2, WS_POPUP | WS_BORDER);
    RECT rect;
    EXPECT_EQ(0, frame.Bar()->GetButtonRect(0, &rect));
    RECT window;
    GetWindowRect(frame.Window(), &window);
    EXPECT_EQ(0, frame.Bar()->HitTest(0, window.left + 288, window.top + 10));
    const COLORREF before = frame.PixelAt(288, 10);
    frame.Bar()->SetButton(0, CAPTIONBUTTON_PUSH, 0, nullptr, 0, 0, 0, Test_SolidBitmap(14, 14, RGB(9, 9, 9)),
                           nullptr, nullptr, nullptr);
    frame.Bar()->RedrawButtons();
    EXPECT_EQ(before, frame.PixelAt(288, 10)) << "nothing painted";
}

// Hits count only strictly inside a button: the pixel where two buttons
// meet belongs to neither. Points are relative to the window's top-left.
TEST(CaptionBarLayout, HitTestExcludesTheEdges)
{
    const struct {
        int x, y;
        int button;
    } points[] = {
        {282, 10, 0}, {294, 10, 0}, {295, 10, -1}, {281, 10, -1}, {280, 10, 1}, {268, 10, 1},
        {267, 10, -1}, {288, 4, -1}, {288, 5, 0}, {288, 17, 0}, {288, 18, -1}, {150, 10, -1},
    };
    CTestFrame frame(300, 2);
    RECT window;
    GetWindowRect(frame.Window(), &window);
    for (const auto& p : points) {
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(p.button == i ? 1 : 0, frame.Bar()->HitTest(i, window.left + p.x, window.top + p.y))
                << "point " << p.x << "," << p.y << " against button " << i;
        }
    }
}

} // namespace
