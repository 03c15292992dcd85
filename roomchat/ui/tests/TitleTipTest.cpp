// The title tip over a list: where it goes and how big it is, when it shows
// at all, that it hides again, and that a click on it reaches the list.
#include <gtest/gtest.h>

#include "TitleTip.h"

#include <string>
#include <vector>

namespace {

TEST(TitleTipGeometry, SizeFollowsTheTextAndTheCell)
{
    const struct {
        SIZE Text;
        int CellHeight;
        TitleTipPlace Expected;
    } cases[] = {
        {{100, 12}, 18, {108, 18, 2}},  // fits: the cell's height, text centred inside the border
        {{40, 16}, 18, {48, 18, 0}},    // exactly the cell less its border
        {{40, 17}, 18, {48, 21, 2}},    // taller: text height + 4, text at 2
        {{0, 30}, 10, {8, 34, 2}},
    };
    for (const auto& c : cases) {
        const TitleTipPlace got = TitleTip_Place(c.Text, c.CellHeight);
        EXPECT_EQ(c.Expected.Width, got.Width) << "text " << c.Text.cx << "x" << c.Text.cy << " cell " << c.CellHeight;
        EXPECT_EQ(c.Expected.Height, got.Height) << "text " << c.Text.cx << "x" << c.Text.cy << " cell " << c.CellHeight;
        EXPECT_EQ(c.Expected.TextY, got.TextY) << "text " << c.Text.cx << "x" << c.Text.cy << " cell " << c.CellHeight;
    }
}

TEST(TitleTipGeometry, OnlyATitleAsWideAsItsColumnGetsATip)
{
    const RECT cell = {20, 40, 100, 58};  // an 80-pixel column
    const struct {
        int TextWidth;
        bool Shown;
    } cases[] = {{79, false}, {80, true}, {200, true}, {0, false}};
    for (const auto& c : cases) {
        RECT place = {};
        EXPECT_EQ(c.Shown, TitleTip_CellRect(cell, 4, c.TextWidth, &place)) << "width " << c.TextWidth;
        if (!c.Shown)
            continue;
        // 23 pixels right of the row's left edge, 5 wider than the text.
        EXPECT_EQ(27, place.left) << "width " << c.TextWidth;
        EXPECT_EQ(27 + c.TextWidth + 5, place.right) << "width " << c.TextWidth;
        EXPECT_EQ(40, place.top);
        EXPECT_EQ(58, place.bottom);
    }
}

std::vector<POINT> g_clicks;

LRESULT CALLBACK ListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONDOWN)
        g_clicks.push_back({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    return DefWindowProcA(window, message, wParam, lParam);
}

bool PumpUntil(bool (*done)(HWND), HWND window)
{
    for (int i = 0; i < 400 && !done(window); ++i) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(5);
    }
    return done(window);
}

class TitleTipWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = ListProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "TitleTipTestList";
        RegisterClassA(&windowClass);
        m_top = CreateWindowA("STATIC", "title tip test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
        m_list = CreateWindowA("TitleTipTestList", "", WS_CHILD | WS_VISIBLE, 10, 10, 200, 100, m_top, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(m_top && m_list);
        // A one-millisecond delay: the test waits for no real time.
        ASSERT_TRUE(TitleTip_Create(GetModuleHandleA(nullptr), m_list, &m_tip, 7, 1, GetSysColorBrush(COLOR_INFOBK),
                                    static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
        g_clicks.clear();
    }
    void TearDown() override { DestroyWindow(m_top); }

    HWND m_top = nullptr;
    HWND m_list = nullptr;
    HWND m_tip = nullptr;
};

TEST_F(TitleTipWindow, ShowsOverTheCellAndHidesAfterItsDelay)
{
    SetActiveWindow(m_top);
    ASSERT_EQ(m_top, GetActiveWindow());
    const RECT cell = {120, 130, 200, 148};
    SendMessageA(m_tip, kTitleTipShow, reinterpret_cast<WPARAM>("a title much wider than its column"),
                 reinterpret_cast<LPARAM>(&cell));
    ASSERT_TRUE(IsWindowVisible(m_tip));
    RECT shown;
    GetWindowRect(m_tip, &shown);
    EXPECT_EQ(120, shown.left);
    EXPECT_EQ(130, shown.top);
    EXPECT_GT(shown.right - shown.left, 80);
    // The tip never takes the focus from the list's window.
    EXPECT_EQ(m_top, GetActiveWindow());

    // A click on the tip is a click on the list, in the list's coordinates.
    SendMessageA(m_tip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4));
    ASSERT_TRUE(PumpUntil([](HWND) { return !g_clicks.empty(); }, m_list));
    POINT expected = {3, 4};
    ClientToScreen(m_tip, &expected);
    ScreenToClient(m_list, &expected);
    EXPECT_EQ(expected.x, g_clicks[0].x);
    EXPECT_EQ(expected.y, g_clicks[0].y);

    EXPECT_TRUE(PumpUntil([](HWND tip) { return !IsWindowVisible(tip); }, m_tip));
}

TEST_F(TitleTipWindow, StaysHiddenWhileItsWindowIsNotActive)
{
    HWND other = CreateWindowA("STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 50, 100, 100, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    SetActiveWindow(other);
    ASSERT_EQ(other, GetActiveWindow());
    const RECT cell = {120, 130, 200, 148};
    SendMessageA(m_tip, kTitleTipShow, reinterpret_cast<WPARAM>("a title"), reinterpret_cast<LPARAM>(&cell));
    EXPECT_FALSE(IsWindowVisible(m_tip));
    DestroyWindow(other);
}

}  // namespace
