#include "MainWindowInternal.h"
#include "MainWndFixture.h"

#include "MainWindow.h"
#include "MainWndIds.h"

#include "MainMessages.h"
#include "MainState.h"

#include <gtest/gtest.h>
#include <shellapi.h>

namespace {

// The shell answers a modification only for an icon it shows.
bool TrayShowsIcon(HWND window)
{
    NOTIFYICONDATAA data = {};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = window;
    data.uID = IDI_STATUS_ONLINE;
    data.uFlags = NIF_TIP;
    strcpy(data.szTip, "probe");
    return Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
}

TEST(Tray, TheIconIsAddedModifiedAndDeletedOnce)
{
    CMainWindowFixture main;
    ASSERT_NE(nullptr, main.Window());
    EXPECT_TRUE(TrayShowsIcon(main.Window())) << "added with the window";
    EXPECT_EQ(1, Main_SetTrayTip(2));
    EXPECT_TRUE(TrayShowsIcon(main.Window())) << "still there after the tip changed";
    EXPECT_EQ(1, Main_TrayDelete(main.Window()));
    EXPECT_FALSE(TrayShowsIcon(main.Window())) << "deleted";
    // An icon of the same id put there by someone else stays: the second
    // delete touches nothing.
    NOTIFYICONDATAA data = {};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = main.Window();
    data.uID = IDI_STATUS_ONLINE;
    ASSERT_TRUE(Shell_NotifyIconA(NIM_ADD, &data));
    EXPECT_EQ(0, Main_TrayDelete(main.Window())) << "a second delete does nothing";
    EXPECT_TRUE(TrayShowsIcon(main.Window()));
    Shell_NotifyIconA(NIM_DELETE, &data);
}

TEST(Tray, ANewTaskbarGetsTheIconBack)
{
    CMainWindowFixture main;
    ASSERT_NE(nullptr, main.Window());
    ASSERT_NE(0u, Main_GetTaskbarCreatedMessage());
    // A restarted shell has lost every icon.
    NOTIFYICONDATAA data = {};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = main.Window();
    data.uID = IDI_STATUS_ONLINE;
    Shell_NotifyIconA(NIM_DELETE, &data);
    ASSERT_FALSE(TrayShowsIcon(main.Window()));
    SendMessageA(main.Window(), Main_GetTaskbarCreatedMessage(), 0, 0);
    EXPECT_TRUE(TrayShowsIcon(main.Window()));
}

TEST(Tray, TheDestroyedWindowTakesItsIconAlong)
{
    CMainWindowFixture main;
    HWND window = main.Window();
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(TrayShowsIcon(window));
    main.Destroy();
    EXPECT_FALSE(TrayShowsIcon(window));
}

TEST(Tray, EveryOwnStatusHasItsIconAndName)
{
    for (int index = 0; index < 6; ++index) {
        EXPECT_NE(nullptr, Main_GetStatusIcon(index)) << "status " << index;
        EXPECT_STRNE("", Main_GetStatusName(index)) << "status " << index;
        for (int other = 0; other < index; ++other)
            EXPECT_NE(Main_GetStatusIcon(other), Main_GetStatusIcon(index)) << other << " and " << index;
    }
    EXPECT_EQ(nullptr, Main_GetStatusIcon(6));
    EXPECT_STREQ("", Main_GetStatusName(-1));
}

TEST(Tray, ALeftClickShowsTheMainWindow)
{
    CMainWindowFixture main;
    ASSERT_NE(nullptr, main.Window());
    for (UINT mouse : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_MOUSEMOVE}) {
        SendMessageA(main.Window(), WM_TRAYNOTIFY, IDI_STATUS_ONLINE, mouse);
        MSG posted;
        const bool any = PeekMessageA(&posted, main.Window(), WM_COMMAND, WM_COMMAND, PM_REMOVE) != FALSE;
        EXPECT_EQ(mouse != WM_MOUSEMOVE, any) << "mouse message " << mouse;
        if (any) {
            EXPECT_EQ(static_cast<WPARAM>(CMD_SHOW_MAIN), posted.wParam);
        }
    }
}

} // namespace
