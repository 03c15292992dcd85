#include "LoginSteps.h"

#include "LoginRequest.h"
#include "LoginStepsInternal.h"
#include "LoginStepsIds.h"
#include "MainMessages.h"
#include "MainState.h"
#include "MainWindow.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "ResString.h"
#include "SkinRes.h"
#include "Ticker.h"

namespace {

void SaveWindowRect(HWND window)
{
    RECT rect;
    if (!GetWindowRect(window, &rect))
        return;
    Util_WriteIniInt(nullptr, "NX", rect.left);
    Util_WriteIniInt(nullptr, "NY", rect.top);
    Util_WriteIniInt(nullptr, "NW", rect.right - rect.left);
    Util_WriteIniInt(nullptr, "NH", rect.bottom - rect.top);
}

}  // namespace

void Main_BeginLogout(int mode)
{
    HWND window = Main_GetWindow();
    Ticker_Show(0);
    ShowWindow(window, SW_HIDE);
    SetWindowTextA(window, Util_GetResString(IDS_LOGOUT_TITLE, 1));
    Main_TrayDelete(window);
    // The bar's rectangle is no place to come back to.
    if (!Ticker_DockedFlag())
        SaveWindowRect(window);
    const int dialog = mode == kLogoutModeSessionEnd ? IDD_LOGOUT_SESSION_END : IDD_LOGOUT;
    DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(dialog), window, Main_LogoutDlgProc, mode);
}

int Main_OnLogoutCommand(int command, LPARAM lParam)
{
    HWND window = Main_GetWindow();
    switch (command) {
    case LOGOUT_EXIT:
        // A second exit while the logout runs would log out twice.
        if (Main_GetLogoutDialog())
            break;
        Main_BeginLogout(lParam ? kLogoutModeSessionEnd : 0);
        // Destroying the main window ends the message loop.
        DestroyWindow(window);
        Util_ClearTempFolder();
        break;
    case LOGOUT_LOGIN_FAILED:
        Login_SendLogout(window, WM_LOGOUTCOMMAND, 0);
        Main_TrayDelete(window);
        DestroyWindow(window);
        break;
    default:
        break;
    }
    return 1;
}
