// The main window's procedure: every step machine, command, timer and
// notification of the program arrives here and goes to its handler.
#include "MainWindow.h"
#include "MainWindowInternal.h"
#include "MainPanes.h"
#include "MainBanner.h"
#include "commands/ChatNotify.h"
#include "commands/ProgramCommands.h"
#include "commands/UrlCommand.h"

#include "AniGifWnd.h"
#include "BindQpAuto.h"
#include "LogFile.h"
#include "MainMessages.h"
#include "MainState.h"
#include "ProgramIni.h"
#include "Session.h"
#include "SkinLayout.h"
#include "SkinMainWindow.h"
#include "SkinAppIcon.h"
#include "OptionStore.h"
#include "Ticker.h"

#include "loginsteps/LoginSteps.h"
#include "presence/PresenceSync.h"
#include "startup/StartUp.h"

#include <commctrl.h>
#include <shellapi.h>

namespace {

const UINT_PTR kMemoryLogTimer = 40471;
const UINT kDeleteSelectedItem = 40015;
const UINT kTickerOnOff = 40329;

void OnCreate(HWND window)
{
    Main_SetWindow(window);
    const int interval = Util_ReadDefaultInt("MemLogInterval", 0);
    if (interval > 0)
        SetTimer(window, kMemoryLogTimer, static_cast<UINT>(interval), nullptr);
}

// Tells the system's app-bar list what happened to the docked window.
void TellAppBar(HWND window, DWORD message)
{
    APPBARDATA data = {};
    data.cbSize = sizeof data;
    data.hWnd = window;
    SHAppBarMessage(message, &data);
}

void OnDestroy(HWND window)
{
    if (Ticker_DockedFlag())
        TellAppBar(window, ABM_REMOVE);
    KillTimer(window, kMemoryLogTimer);
    Main_DragInPanes(WM_DESTROY, 0);
    Main_DestroyPaneHosts();
    // Thread timers would outlive the window.
    Main_StopPresenceTimers();
    // A window that goes without a logout (a server notice) must not leave
    // its icon in the tray.
    Main_TrayDelete(window);
    Main_EndToolTips();
    PostQuitMessage(0);
    Main_DropBackgrounds();
    Ticker_Show(0);
    Main_ForgetControls();
    Bind_FreeQpAuto();
    Main_SetWindow(nullptr);
}

LRESULT OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMaxSize.x = GetSystemMetrics(SM_CXMAXIMIZED);
    info->ptMaxSize.y = GetSystemMetrics(SM_CYMAXIMIZED);
    info->ptMaxPosition.x = 0;
    info->ptMaxPosition.y = 0;
    int width = 0;
    int height = 0;
    Skin_GetMainMinSize(&width, &height);
    info->ptMinTrackSize.x = width;
    info->ptMinTrackSize.y = height;
    info->ptMaxTrackSize.x = GetSystemMetrics(SM_CXMAXTRACK);
    info->ptMaxTrackSize.y = GetSystemMetrics(SM_CYMAXTRACK);
    return 0;
}

LRESULT OnNotify(HWND window, NMHDR* header)
{
    int handled = 0;
    const LRESULT result = Main_NotifyPanes(header, &handled);
    if (handled)
        return result;
    switch (header->code) {
    case TTN_GETDISPINFOA:
        Main_GetToolTipText(reinterpret_cast<NMTTDISPINFOA*>(header));
        return 0;
    case TVN_SELCHANGINGA:
    case TVN_SELCHANGINGW:
        // The panes select items on click themselves.
        return reinterpret_cast<NMTREEVIEWA*>(header)->action == TVC_BYMOUSE ? 1 : 0;
    case TVN_KEYDOWN:
        if (reinterpret_cast<NMTVKEYDOWN*>(header)->wVKey == VK_DELETE)
            PostMessageA(window, WM_COMMAND, kDeleteSelectedItem, 0);
        return 0;
    default:
        return 0;
    }
}

LRESULT OnHitTest(HWND window, WPARAM wParam, LPARAM lParam)
{
    // The bar is the system's to move and size.
    if (Ticker_DockedFlag())
        return DefWindowProcA(window, WM_NCHITTEST, wParam, lParam);
    RECT rect;
    GetWindowRect(window, &rect);
    const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    const LRESULT code = Main_HitTest(&rect, point, Main_GetMainSkin()->Region != nullptr);
    return code != HTNOWHERE ? code : DefWindowProcA(window, WM_NCHITTEST, wParam, lParam);
}

// Animated images that ran out while hidden ask for their lists now.
void PostPendingRefreshes(void)
{
    if (CAniGifWnd* banner = Main_GetBanner())
        banner->PostPendingRefresh();
    if (CAniGifWnd* news = Ticker_GetBanner())
        news->PostPendingRefresh();
}

LRESULT OnActivate(HWND window, WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != WA_INACTIVE) {
        Main_ActivatePanes();
        PostPendingRefreshes();
    }
    const LRESULT result = DefWindowProcA(window, WM_ACTIVATE, wParam, lParam);
    if (Ticker_DockedFlag()) {
        TellAppBar(window, ABM_ACTIVATE);
        if (CAniGifWnd* news = Ticker_GetBanner())
            news->PostPendingRefresh();
    }
    return result;
}

// Minimising puts the window in the tray; with the news Ticker on, the
// Ticker comes up in its place.
void Minimise(HWND window)
{
    PostMessageA(window, WM_COMMAND, CMD_HIDE_TO_TRAY, 0);
    if (Ticker_IsAvailable() && Opt_GetEnableNewsTicker() && !Ticker_GetWindow())
        PostMessageA(window, WM_COMMAND, kTickerOnOff, 0);
}

} // namespace

LRESULT CALLBACK Main_WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const UINT taskbarCreated = Main_GetTaskbarCreatedMessage();
    if (taskbarCreated && message == taskbarCreated) {
        Main_ReAddTrayIcon(window);
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_CREATE:
        OnCreate(window);
        return 0;
    case WM_DESTROY:
        OnDestroy(window);
        return 0;
    case WM_SIZE:
        Main_ApplyRegion(window);
        Main_LayoutControls(window, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_PAINT:
        Main_PaintWindow(window);
        return 0;
    case WM_CLOSE:
        PostMessageA(window, WM_COMMAND, CMD_EXIT, 0);
        return 0;
    case WM_QUERYENDSESSION:
        return 1;
    case WM_ERASEBKGND:
        Main_EraseBackground(window, reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_ENDSESSION:
        // FALSE means the session goes on after all.
        if (wParam) {
            if (Ticker_DockedFlag())
                Ticker_RestoreMainRect();
            Main_BeginLogout(5);
        }
        return 0;
    case WM_GETMINMAXINFO:
        return OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
    case WM_DRAWITEM:
        Main_DrawItem(window, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return 0;
    case WM_COPYDATA:
        return Main_OnCopyData(window, reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case WM_NOTIFY:
        return OnNotify(window, reinterpret_cast<NMHDR*>(lParam));
    case WM_NCHITTEST:
        return OnHitTest(window, wParam, lParam);
    case WM_NCACTIVATE:
        // The background differs by activation state.
        InvalidateRect(window, nullptr, TRUE);
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_COMMAND:
        return Main_OnCommand(window, wParam, lParam);
    case WM_ACTIVATE:
        return OnActivate(window, wParam, lParam);
    case WM_WINDOWPOSCHANGED:
        if (Ticker_DockedFlag()) {
            const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
            TellAppBar(window, ABM_WINDOWPOSCHANGED);
            return result;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        Main_DragInPanes(message, lParam);
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            Minimise(window);
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_TIMER:
        Main_OnTimer(static_cast<UINT>(wParam));
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        return Main_OnCtlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_PPCHAT:
        return g_Session.GetOnlineState() != 0 ? ChatLink_OnChatNotify(wParam, lParam) : 0;
    case WM_APPBARNOTIFY:
        Ticker_OnAppBarNotify(wParam, lParam);
        return 0;
    case WM_URLCOMMAND:
        // 0 and 1 are no texts.
        return Main_RunUrlCommand(wParam, lParam == 0 || lParam == 1 ? nullptr : reinterpret_cast<const char*>(lParam));
    case WM_MENUSELECT:
        Main_UpdateMenuState(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
        return 0;
    case WM_URLWATCHNOTIFY:
        return Main_NotifySitepal(wParam, lParam);
    case WM_LOGINCOMMAND: {
        g_LogFile.Printf("WM_LOGINCOMMAND wParam=0x%0X,%d starts\n", static_cast<unsigned>(wParam),
                         static_cast<int>(wParam));
        const int result = Main_OnLoginCommand(static_cast<UINT>(wParam), lParam);
        g_LogFile.Printf("WM_LOGINCOMMAND wParam=0x%0X,%d ends\n", static_cast<unsigned>(wParam),
                         static_cast<int>(wParam));
        return result;
    }
    case WM_LOGOUTCOMMAND:
        // Logout commands are ids above 32767: sign-extending their low word
        // would turn them into negative numbers no handler knows.
        return Main_OnLogoutCommand(LOWORD(wParam), lParam);
    case WM_PRESENCECOMMAND:
        return Main_OnPresenceCommand(wParam, lParam);
    case WM_TRAYNOTIFY:
        Main_OnTrayNotify(window, static_cast<UINT>(wParam), static_cast<UINT>(lParam));
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

ATOM Main_RegisterClassEx(WNDCLASSEXA* windowClass)
{
    windowClass->cbSize = sizeof(WNDCLASSEXA);
    windowClass->hIconSm = Skin_GetAppIconSM();
    return RegisterClassExA(windowClass);
}

ATOM Main_RegisterMainClass(HINSTANCE instance)
{
    WNDCLASSEXA windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = Main_WndProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = Skin_GetAppIcon();
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = "Quill";
    return Main_RegisterClassEx(&windowClass);
}

INT_PTR CALLBACK Main_OwnerDlgProc(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}
