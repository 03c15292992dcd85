// Bar mode on a window that stands in for the main window: docked at the
// bottom of the screen and back to its place, style, z-order and menu.
#include "Ticker.h"

#include "MainPanes.h"
#include "MainState.h"
#include "MainWindow.h"
#include "OptionStore.h"
#include "ProgramCommands.h"
#include "TempProgramFolder.h"

#include <shellapi.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::vector<int> g_PaneHostShows;
int g_BackgroundResets;
int g_MenuBarApplied;

bool IsTopmost(HWND window)
{
    return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

RECT PlaceOf(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return rect;
}

void ExpectPlace(HWND window, const RECT& expected, const char* when)
{
    const RECT place = PlaceOf(window);
    EXPECT_EQ(expected.left, place.left) << when;
    EXPECT_EQ(expected.top, place.top) << when;
    EXPECT_EQ(expected.right, place.right) << when;
    EXPECT_EQ(expected.bottom, place.bottom) << when;
}

class TickerBarModeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder.reset(new CTempProgramFolder());
        g_PaneHostShows.clear();
        g_BackgroundResets = 0;
        g_MenuBarApplied = 0;
        m_Window = CreateWindowExA(0, "STATIC", "main", WS_POPUP | WS_CLIPCHILDREN | WS_THICKFRAME | WS_VISIBLE, 100,
                                   120, 300, 400, nullptr, CreateMenu(), GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, m_Window);
        Main_SetWindow(m_Window);
        m_Bar = {0, GetSystemMetrics(SM_CYSCREEN) - kBarModeHeight, GetSystemMetrics(SM_CXSCREEN),
                 GetSystemMetrics(SM_CYSCREEN)};
    }
    void TearDown() override
    {
        Ticker_SetBarMode(0);
        Main_SetWindow(nullptr);
        DestroyWindow(m_Window);
    }

    std::unique_ptr<CTempProgramFolder> m_Folder;
    HWND m_Window = nullptr;
    RECT m_Bar = {};
};

TEST_F(TickerBarModeTest, DocksAcrossTheBottomAndComesBackAsItWas)
{
    const RECT before = PlaceOf(m_Window);
    Ticker_SetBarMode(1);
    EXPECT_EQ(1, Ticker_DockedFlag());
    ExpectPlace(m_Window, m_Bar, "docked");
    const LONG style = GetWindowLongA(m_Window, GWL_STYLE);
    EXPECT_TRUE(style & WS_DLGFRAME) << std::hex << style;
    EXPECT_FALSE(style & WS_THICKFRAME) << std::hex << style;
    EXPECT_TRUE(IsWindowVisible(m_Window));
    EXPECT_TRUE(IsTopmost(m_Window));
    EXPECT_EQ(nullptr, GetMenu(m_Window)) << "the bar has no menu";
    EXPECT_EQ(std::vector<int>{0}, g_PaneHostShows) << "the panes hide";
    EXPECT_EQ(1, g_BackgroundResets);

    // Shown again from the tray, it docks again; its place before the
    // first docking is kept.
    Ticker_SetBarMode(1);
    ExpectPlace(m_Window, m_Bar, "docked again");

    Ticker_SetBarMode(0);
    EXPECT_EQ(0, Ticker_DockedFlag());
    ExpectPlace(m_Window, before, "undocked");
    EXPECT_FALSE(IsTopmost(m_Window)) << "TopWindow is off";
    EXPECT_TRUE(GetWindowLongA(m_Window, GWL_STYLE) & WS_THICKFRAME);
    EXPECT_TRUE(GetWindowLongA(m_Window, GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(1, g_PaneHostShows.back()) << "the panes come back";
    EXPECT_EQ(1, g_MenuBarApplied) << "the menu bar comes back as its option says";
    EXPECT_EQ(3, g_BackgroundResets);

    Ticker_SetBarMode(0);
    EXPECT_EQ(3, g_BackgroundResets) << "undocking an undocked window changes nothing";
}

TEST_F(TickerBarModeTest, AnAlwaysOnTopWindowStaysOnTopAfterwards)
{
    Opt_SetTopWindow(1);
    Ticker_SetBarMode(1);
    Ticker_SetBarMode(0);
    EXPECT_TRUE(IsTopmost(m_Window));
}

TEST_F(TickerBarModeTest, FollowsTheSystemsNotices)
{
    Ticker_SetBarMode(1);
    MoveWindow(m_Window, 10, 10, 50, 50, FALSE);
    Ticker_OnAppBarNotify(ABN_POSCHANGED, 0);
    ExpectPlace(m_Window, m_Bar, "the work area changed: docked again");

    Ticker_OnAppBarNotify(ABN_FULLSCREENAPP, 1);
    EXPECT_FALSE(IsTopmost(m_Window)) << "a full-screen application covers the bar";
    Ticker_OnAppBarNotify(ABN_FULLSCREENAPP, 0);
    EXPECT_TRUE(IsTopmost(m_Window)) << "and it is on top again after";

    const RECT bar = PlaceOf(m_Window);
    Ticker_RestoreMainRect();
    ExpectPlace(m_Window, {100, 120, 400, 520}, "the session ends: its old place");
    Ticker_SetBarMode(0);

    MoveWindow(m_Window, 10, 10, 50, 50, FALSE);
    Ticker_OnAppBarNotify(ABN_POSCHANGED, 0);
    Ticker_RestoreMainRect();
    ExpectPlace(m_Window, {10, 10, 60, 60}, "undocked, notices move nothing");
    EXPECT_NE(bar.top, 10);
}

}  // namespace

// The main window's neighbours that bar mode tells.
void Main_ShowPaneHost(int show)
{
    g_PaneHostShows.push_back(show);
}

void Main_ResetSkinControlBackgrounds(void)
{
    ++g_BackgroundResets;
}

void Main_ApplyMenuBar(HWND)
{
    ++g_MenuBarApplied;
}
