#include <winsock2.h>

#include "LoginSteps.h"

#include "AdLog.h"
#include "ChatLink.h"

#include "DrawingButton.h"
#include "LoginRequest.h"
#include "LoginStepsInternal.h"
#include "LoginStepsIds.h"
#include "LoginStepsState.h"
#include "MainMessages.h"
#include "MainState.h"
#include "MsgWindow.h"
#include "NetLib.h"
#include "NetRequest.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "Session.h"
#include "SkinAppIcon.h"
#include "WindowLook.h"

#include <cstdio>

namespace {

enum {
    kCmdStart = 40006,
    kCmdLogout = 40002,
    kCmdLogoutDone = 40127,
    kCmdCredentialsCleared = 40058,
    kCmdEnd = 40128,
    kCmdEmptyWatchers = 40541,
    kCmdWatchersDone = 40412
};

enum { kTimerLimit = 1, kTimerLinger = 2 };

const int kWatcherService = 0x2101;

// One logout per run: the dialog's state lives as long as the dialog.
struct LogoutState {
    int Mode;
    int LogoutSent;
    // Requests of the dialog that must reach the server before the logout
    // request ends the session there.
    int Outstanding;
};

LogoutState g_Logout;

void ShowProgress(HWND dialog, int dots)
{
    char text[kResStringSize + 8];
    snprintf(text, sizeof text, "%s%.*s", Util_GetResString(IDS_LOGOUT_PROGRESS, 1), dots, ".....");
    SetDlgItemTextA(dialog, IDC_LOGOUT_PROGRESS, text);
}

void PostCommand(HWND dialog, WPARAM command)
{
    PostMessageA(dialog, WM_COMMAND, command, 0);
}

void KillTimers(HWND dialog)
{
    KillTimer(dialog, kTimerLimit);
    KillTimer(dialog, kTimerLinger);
}

void OnInit(HWND dialog, int mode)
{
    Util_ApplyTransparency(dialog);
    g_Logout = LogoutState();
    g_Logout.Mode = mode;
    Login_SetLogoutDialog(dialog);
    PostCommand(dialog, kCmdStart);
    SetTimer(dialog, kTimerLimit, mode == kLogoutModeSessionEnd ? 5000 : 10000, nullptr);
    if (mode == kLogoutModeSessionEnd)
        ShowWindow(dialog, SW_SHOW);
    ShowProgress(dialog, 0);
    SendDlgItemMessageA(dialog, IDC_LOGOUT_ICON, STM_SETICON, reinterpret_cast<WPARAM>(Skin_GetAppIcon()), 0);
}

void UploadBuddyList(HWND dialog)
{
    if (!Login_IsUploadPending())
        return;
    CNetRequest* upload = Main_MakeBuddyListUpload();
    if (!upload)
        return;
    // The upload is always made as a CRdfRequest.
    CRdfRequest* request = static_cast<CRdfRequest*>(upload);
    request->SetOwner(dialog, WM_COMMAND, kCmdBuddyListUploaded);
    request->SetMode(kNetModeSilent);
    Login_SetUploadPending(0);
    ++g_Logout.Outstanding;
    request->Send();
}

void OnStart(HWND dialog)
{
    ShowProgress(dialog, 0);
    ChatLink_DestroyAllRooms(1);
    // The counts since the last timer tick; the session still holds.
    Main_SendAdLog();
    if (g_Session.GetOnlineState()) {
        UploadBuddyList(dialog);
        // Offline first, so that the server and the watchers hear
        // "Offline" before the watcher list is emptied.
        g_Session.SetOnlineState(0);
        PostMessageA(Main_GetWindow(), WM_PRESENCECOMMAND, kPresenceUploadOwn, 0);
        PostMessageA(Main_GetWindow(), WM_PRESENCECOMMAND, kPresenceTellWatchers, 0);
        ++g_Logout.Outstanding;
        PostCommand(dialog, kCmdEmptyWatchers);
    }
    PostCommand(dialog, kCmdLogout);
}

void EmptyWatchers(HWND dialog)
{
    CRdfRequest* request = Login_NewRequest(nullptr, kWatcherService, kLoginQuiet, dialog, WM_COMMAND,
                                            kCmdWatchersDone);
    request->AddHeader("Operation", "Set");
    request->AddPostText("idList:");
    request->Send();
}

// A reply of the dialog's own requests, or its failure.
void RequestDone(HWND dialog, int dots)
{
    if (dots)
        ShowProgress(dialog, dots);
    if (g_Logout.Outstanding > 0)
        --g_Logout.Outstanding;
    PostCommand(dialog, kCmdLogout);
}

void SendLogout(HWND dialog)
{
    if (g_Logout.LogoutSent || g_Logout.Outstanding)
        return;
    g_Logout.LogoutSent = 1;
    ShowProgress(dialog, 2);
    Login_SendLogout(dialog, WM_COMMAND, kCmdLogoutDone);
}

void Finish(HWND dialog, INT_PTR result)
{
    KillTimers(dialog);
    EndDialog(dialog, result);
}

void OnCommand(HWND dialog, WORD command)
{
    switch (command) {
    case kCmdStart:
        OnStart(dialog);
        break;
    case kCmdBuddyListUploaded:
        RequestDone(dialog, 1);
        break;
    case kCmdEmptyWatchers:
        EmptyWatchers(dialog);
        break;
    case kCmdWatchersDone:
        RequestDone(dialog, 0);
        break;
    case kCmdLogout:
        SendLogout(dialog);
        break;
    case kCmdLogoutDone:
        ShowProgress(dialog, 3);
        PostCommand(dialog, kCmdCredentialsCleared);
        break;
    case kCmdCredentialsCleared:
        ShowProgress(dialog, 4);
        g_Session.ClearCredentials();
        SetTimer(dialog, kTimerLinger, g_Logout.Mode == kLogoutModeSessionEnd ? 2000 : 7000, nullptr);
        break;
    case kCmdEnd:
        ShowProgress(dialog, 5);
        MsgMgr_Destroy();
        Finish(dialog, 1);
        break;
    case IDCANCEL:
        Finish(dialog, 0);
        break;
    default:
        break;
    }
}

}  // namespace

INT_PTR CALLBACK Main_LogoutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        OnInit(dialog, (int)lParam);
        return TRUE;
    case WM_COMMAND:
        OnCommand(dialog, LOWORD(wParam));
        return TRUE;
    case WM_TIMER:
        if (wParam == kTimerLimit || wParam == kTimerLinger) {
            KillTimers(dialog);
            PostCommand(dialog, kCmdEnd);
        }
        return TRUE;
    case WM_WINDOWPOSCHANGING:
        // The modal loop shows every dialog once it is idle; only the end
        // of a Windows session shows this one.
        if (g_Logout.Mode != kLogoutModeSessionEnd)
            reinterpret_cast<WINDOWPOS*>(lParam)->flags &= ~SWP_SHOWWINDOW;
        return FALSE;
    case WM_DRAWITEM:
        Util_DrawPushButton(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_DESTROY:
        // Replies still on their way must not reach a window that is gone.
        NetLib_CancelRequests(dialog);
        Login_SetLogoutDialog(nullptr);
        return FALSE;
    default:
        return FALSE;
    }
}
