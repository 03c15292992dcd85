// Bar mode: the main window itself docked as a thin application bar at the
// bottom of the screen, and back where it was.
#include "Ticker.h"

#include "MainPanes.h"
#include "MainState.h"
#include "MainWindow.h"
#include "OptionStore.h"
#include "ProgramCommands.h"

#include <shellapi.h>

namespace {

const LONG kDockedStyle = WS_POPUP | WS_CLIPCHILDREN | WS_DLGFRAME;
const LONG kNormalStyle = WS_POPUP | WS_CLIPCHILDREN | WS_THICKFRAME;

int g_Docked;
RECT g_SavedRect;
int g_Docking;

// Only the style bits of the mode change; visibility and the rest stay.
void SetStyle(HWND window, LONG style)
{
    const LONG kept = GetWindowLongA(window, GWL_STYLE) & ~(kDockedStyle | kNormalStyle);
    SetWindowLongA(window, GWL_STYLE, kept | style);
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void EnterBarStyle(HWND window)
{
    Main_ShowPaneHost(0);
    SetStyle(window, kDockedStyle);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    SetMenu(window, nullptr);
}

void LeaveBarStyle(HWND window)
{
    SetWindowPos(window, Opt_GetTopWindow() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    SetStyle(window, kNormalStyle);
}

void RedrawDesktop(void)
{
    RedrawWindow(GetDesktopWindow(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
}

void RedrawMain(HWND window)
{
    ShowWindow(window, SW_HIDE);
    SetForegroundWindow(window);
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
    RedrawDesktop();
    ShowWindow(window, SW_SHOW);
}

void MoveToSaved(HWND window, BOOL repaint)
{
    MoveWindow(window, g_SavedRect.left, g_SavedRect.top, g_SavedRect.right - g_SavedRect.left,
               g_SavedRect.bottom - g_SavedRect.top, repaint);
}

}  // namespace

int Ticker_DockedFlag(void)
{
    return g_Docked;
}

void Ticker_SetBarMode(int on)
{
    HWND window = Main_GetWindow();
    if (!window)
        return;
    if (on) {
        // Docking again (the window was shown from the tray) keeps the
        // rectangle it had before the first docking.
        if (!g_Docked)
            GetWindowRect(window, &g_SavedRect);
        g_Docked = 1;
        EnterBarStyle(window);
        Ticker_RegisterAppBar(window);
        Ticker_DockBar(window, kBarModeHeight, &g_Docking);
        RedrawMain(window);
    } else {
        if (!g_Docked)
            return;
        g_Docked = 0;
        Ticker_RemoveAppBar(window);
        LeaveBarStyle(window);
        MoveToSaved(window, TRUE);
        Main_ShowPaneHost(1);
        // The menu bar the docking took comes back when the user keeps one.
        Main_ApplyMenuBar(window);
        RedrawDesktop();
        ShowWindow(window, SW_SHOW);
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
        SetForegroundWindow(window);
    }
    Main_ResetSkinControlBackgrounds();
}

void Ticker_OnAppBarNotify(WPARAM notification, LPARAM parameter)
{
    HWND window = Main_GetWindow();
    if (!window || !g_Docked)
        return;
    switch (notification) {
    case ABN_POSCHANGED:
        Ticker_DockBar(window, kBarModeHeight, &g_Docking);
        break;
    case ABN_FULLSCREENAPP:
        // A full-screen application goes over the bar while it runs.
        SetWindowPos(window, parameter ? HWND_BOTTOM : HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
        break;
    default:
        break;
    }
}

void Ticker_RestoreMainRect(void)
{
    HWND window = Main_GetWindow();
    if (window && g_Docked)
        MoveToSaved(window, FALSE);
}
