#include "MainWindowInternal.h"
#include "MainWndFixture.h"

#include "DrawingPalette.h"
#include "MainState.h"
#include "DrawingScope.h"
#include "SkinColors.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kMarker = RGB(255, 0, 255);
// Inside the buddy-list area, where the skin paints nothing of its own.
const int kProbeX = 100;
const int kProbeY = 200;

class BackgroundTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(nullptr, m_Main.Window()); }

    // Erases the window into a bitmap of its client size and reads a pixel.
    COLORREF EraseAndProbe(int x, int y)
    {
        RECT client;
        GetClientRect(m_Main.Window(), &client);
        HDC screen = GetDC(m_Main.Window());
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
        COLORREF pixel;
        {
            CSelectScope selected(memory, bitmap);
            EXPECT_EQ(1, SendMessageA(m_Main.Window(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), 0));
            pixel = GetPixel(memory, x, y);
        }
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(m_Main.Window(), screen);
        return pixel;
    }

    int Active() const { return GetActiveWindow() == m_Main.Window() ? 1 : 0; }

    static void MarkCache(HBITMAP cache)
    {
        HDC memory = CreateCompatibleDC(nullptr);
        {
            CSelectScope selected(memory, cache);
            SetPixelV(memory, kProbeX, kProbeY, kMarker);
        }
        DeleteDC(memory);
    }

    CMainWindowFixture m_Main;
};

TEST_F(BackgroundTest, TheBackgroundIsTheSkinsMainColour)
{
    HDC screen = GetDC(m_Main.Window());
    COLORREF expected;
    {
        CPaletteScope palette(screen, Util_GetPalette());
        expected = GetNearestColor(screen, Skin_GetMainBkColor(0xE8E9DF));
    }
    ReleaseDC(m_Main.Window(), screen);
    EXPECT_EQ(expected, EraseAndProbe(kProbeX, kProbeY));
    EXPECT_EQ(expected, EraseAndProbe(kProbeX, 400));
}

TEST_F(BackgroundTest, TheCacheIsReusedUntilTheSizeChanges)
{
    EraseAndProbe(kProbeX, kProbeY);
    HBITMAP cache = Main_GetCachedBackground(Active());
    ASSERT_NE(nullptr, cache);
    MarkCache(cache);
    EXPECT_EQ(kMarker, EraseAndProbe(kProbeX, kProbeY)) << "the same size paints from the cache";
    EXPECT_EQ(cache, Main_GetCachedBackground(Active()));

    SetWindowPos(m_Main.Window(), nullptr, 0, 0, 250, 530, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW);
    EXPECT_NE(kMarker, EraseAndProbe(kProbeX, kProbeY)) << "a new size paints the skin again";
    BITMAP info = {};
    ASSERT_TRUE(GetObjectA(Main_GetCachedBackground(Active()), sizeof(info), &info));
    RECT client;
    GetClientRect(m_Main.Window(), &client);
    EXPECT_EQ(client.right, info.bmWidth);
    EXPECT_EQ(client.bottom, info.bmHeight);
}

TEST_F(BackgroundTest, TheCachesGoWithTheWindow)
{
    EraseAndProbe(kProbeX, kProbeY);
    ASSERT_NE(nullptr, Main_GetCachedBackground(Active()));
    m_Main.Destroy();
    EXPECT_EQ(nullptr, Main_GetCachedBackground(0));
    EXPECT_EQ(nullptr, Main_GetCachedBackground(1));
}

// Pixels of a band across the middle of the buddy-list area that differ
// from the background, as the shown window paints them.
int InkInBuddyListArea(HWND window)
{
    UpdateWindow(window);
    RECT client;
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    const COLORREF background = GetPixel(dc, kProbeX, 90);
    const int middle = (68 + client.bottom - 115) / 2;
    int ink = 0;
    for (int y = middle - 12; y <= middle + 12; ++y)
        for (int x = 21; x < client.right - 21; ++x)
            ink += GetPixel(dc, x, y) != background;
    ReleaseDC(window, dc);
    return ink;
}

TEST_F(BackgroundTest, StatusTextShowsInTheEmptyBuddyListArea)
{
    HWND window = m_Main.Window();
    ASSERT_EQ(window, Main_GetWindow());
    ShowWindow(window, SW_SHOWNOACTIVATE);
    EXPECT_EQ(0, InkInBuddyListArea(window));
    Main_SetStatusText("Fetching the buddy list...");
    EXPECT_GT(InkInBuddyListArea(window), 30) << "no text in the buddy-list area";
    Main_SetStatusText(nullptr);
    EXPECT_STREQ("", Main_GetStatusText());
    EXPECT_EQ(0, InkInBuddyListArea(window)) << "the text stays after it was taken away";
    ShowWindow(window, SW_HIDE);
}

} // namespace
