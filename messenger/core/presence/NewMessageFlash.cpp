// The new-message flash: the tray icon and the main window's caption
// alternate every 500 ms until the user looks at the messages.
#include "PresenceInternal.h"
#include "PresenceSync.h"

#include "MainState.h"
#include "PresenceIds.h"
#include "SkinRes.h"
#include "Session.h"
#include "mainwnd/MainWindow.h"

namespace {

const UINT kFlashInterval = 500;
const UINT kTrayIconId = 299;
const int kMessageButton = 40055;
const UINT kButtonSetBitmap = WM_USER + 1;
const UINT kButtonBlink = WM_USER + 2;
const int kOfflineIndex = 0;

HICON g_FlashIcon;
// The number g_FlashIcon was made from; 0 when it came from elsewhere.
int g_FlashIconId;
bool g_AlertPhase;
int g_Flashing;
UINT_PTR g_FlashTimer;

void StopFlashTimer(void)
{
    if (g_FlashTimer)
        KillTimer(nullptr, g_FlashTimer);
    g_FlashTimer = 0;
}

// Icon 3037 of the language resources, loaded once; shared, never freed.
HICON AlertIcon(void)
{
    static HICON icon;
    if (!icon)
        icon = LoadIconA(GetResourceHandle(), MAKEINTRESOURCEA(IDI_NEW_MESSAGE_FLASH));
    return icon;
}

void EndFlash(HWND window)
{
    g_AlertPhase = false;
    Main_SetTrayTip(g_Session.GetOnlineState());
    if (HWND button = GetDlgItem(window, kMessageButton)) {
        SendMessageA(button, kButtonBlink, 0, 0);
        SendMessageA(button, kButtonSetBitmap, 0, IDB_MESSAGE_BUTTON);
    }
    FlashWindow(window, FALSE);
}

void FlipPhase(HWND window)
{
    g_AlertPhase = !g_AlertPhase;
    if (g_AlertPhase) {
        if (g_FlashIcon)
            Main_TrayModify(window, kTrayIconId, AlertIcon(), nullptr);
        else
            Main_SetTrayTip(kOfflineIndex);
        FlashWindow(window, TRUE);
    } else {
        if (g_FlashIcon)
            Main_TrayModify(window, kTrayIconId, g_FlashIcon, nullptr);
        else
            Main_SetTrayTip(g_Session.GetOnlineState());
        FlashWindow(window, FALSE);
    }
}

}  // namespace

void Main_StartNewMessageFlash(HICON icon)
{
    g_FlashIconId = 0;
    if (g_FlashIcon && g_FlashIcon != icon)
        DestroyIcon(g_FlashIcon);
    g_FlashIcon = icon;
    StopFlashTimer();
    g_FlashTimer = SetTimer(nullptr, 0, kFlashInterval, Main_FlashNewMessage);
    g_Flashing = 1;
}

void Main_StartNewMessageFlashOf(int iconId)
{
    if (g_Flashing && g_FlashIcon && g_FlashIconId == iconId)
        return;
    HICON shared = LoadIconA(GetResourceHandle(), MAKEINTRESOURCEA(iconId));
    HICON icon = shared ? CopyIcon(shared) : nullptr;
    Main_StartNewMessageFlash(icon);
    g_FlashIconId = icon ? iconId : 0;
}

void CALLBACK Main_FlashNewMessage(HWND, UINT, UINT_PTR, DWORD)
{
    StopFlashTimer();
    HWND window = Main_GetWindow();
    if (!window) {
        g_Flashing = 0;
        return;
    }
    if (!g_Flashing) {
        EndFlash(window);
        return;
    }
    FlipPhase(window);
    g_FlashTimer = SetTimer(nullptr, 0, kFlashInterval, Main_FlashNewMessage);
}

int Main_IsNewMessageFlashing(void)
{
    return g_Flashing;
}

void Main_ClearNewMessageFlash(void)
{
    g_Flashing = 0;
}

void Presence_StopFlash(void)
{
    StopFlashTimer();
    g_Flashing = 0;
    g_AlertPhase = false;
    if (g_FlashIcon)
        DestroyIcon(g_FlashIcon);
    g_FlashIcon = nullptr;
    g_FlashIconId = 0;
}
