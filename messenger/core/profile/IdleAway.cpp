#include "IdleAway.h"

#include "MainMessages.h"
#include "MainState.h"
#include "OptionStore.h"
#include "ProgramIni.h"
#include "Session.h"
#include "presence/PresenceSync.h"

namespace {

const UINT kCmdOnline = 40112;
const UINT kCmdBusy = 40113;
const UINT kCmdAway = 40114;
const UINT kCmdWaiting = 40115;
const UINT kCmdAbsent = 40162;
const UINT kCmdFetchServerMessages = 40124;
const UINT kCmdCheckMail = 40464;
const UINT kPresenceRefreshStatus = 40379;

HMODULE g_Library;
HHOOK g_KeyboardHook;
HHOOK g_MouseHook;
UINT_PTR g_IdleTimer;
int g_AutoAway;
int g_RememberedStatus;

void PostToMain(UINT message, WPARAM wParam)
{
    HWND window = Main_GetWindow();
    if (window)
        PostMessageA(window, message, wParam, 0);
}

UINT CommandOfStatus(int code)
{
    switch (code) {
    case 2:
        return kCmdBusy;
    case 3:
        return kCmdAbsent;
    case 4:
        return kCmdAway;
    case 5:
        return kCmdWaiting;
    default:
        return kCmdOnline;
    }
}

}  // namespace

int Main_RemoveIdleWatch(void)
{
    if (g_KeyboardHook)
        UnhookWindowsHookEx(g_KeyboardHook);
    if (g_MouseHook)
        UnhookWindowsHookEx(g_MouseHook);
    g_KeyboardHook = nullptr;
    g_MouseHook = nullptr;
    if (g_Library)
        FreeLibrary(g_Library);
    g_Library = nullptr;
    return 1;
}

void Main_SetIdleWatch(int on)
{
    Main_RemoveIdleWatch();
    Main_StopIdleTimer();
    if (!on || !Opt_GetBeAbsentIfIdle())
        return;
    g_Library = LoadLibraryA("idlewatch.dll");
    if (!g_Library)
        return;
    HOOKPROC hook = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(g_Library, "HookProc")));
    if (hook) {
        g_KeyboardHook = SetWindowsHookExA(WH_KEYBOARD, hook, g_Library, 0);
        g_MouseHook = SetWindowsHookExA(WH_MOUSE, hook, g_Library, 0);
    }
    // Half a watch would miss one kind of input and send the user away while
    // typing or while using the mouse; a library that hooks nothing is of no
    // use loaded.
    if (!g_KeyboardHook || !g_MouseHook)
        Main_RemoveIdleWatch();
    Main_StartIdleTimer();
}

UINT Main_GetIdleTimerPeriod(int minutes)
{
    if (minutes <= 0)
        return 0;
    // Past this the product overflows the timer's 32-bit milliseconds.
    const UINT kMaxMinutes = USER_TIMER_MAXIMUM / 60000u;
    const UINT clamped = static_cast<UINT>(minutes) > kMaxMinutes ? kMaxMinutes : static_cast<UINT>(minutes);
    return clamped * 60000u;
}

void Main_StartIdleTimer(void)
{
    Main_StopIdleTimer();
    UINT period = Main_GetIdleTimerPeriod(Opt_GetIdeleTimeToBeAbsent());
    // Runs that cannot wait minutes (tests, demonstrations) give the idle
    // time in milliseconds; the option still decides whether it runs.
    const int shortMs = Util_ReadDefaultInt("IdleAwayMs", 0);
    if (period && shortMs > 0)
        period = static_cast<UINT>(shortMs);
    if (period)
        g_IdleTimer = SetTimer(nullptr, 0, period, Main_OnIdleTimer);
}

int Main_IsIdleTimerRunning(void)
{
    return g_IdleTimer != 0;
}

void Main_StopIdleTimer(void)
{
    if (g_IdleTimer)
        KillTimer(nullptr, g_IdleTimer);
    g_IdleTimer = 0;
}

void CALLBACK Main_OnIdleTimer(HWND, UINT, UINT_PTR, DWORD)
{
    Main_StopIdleTimer();
    Main_SetAutoAway(1);
}

void Main_OnUserActivity(void)
{
    if (g_AutoAway)
        Main_SetAutoAway(0);
    Main_StartIdleTimer();
}

int Main_IsAutoAway(void)
{
    return g_AutoAway;
}

int Main_SetAutoAway(int on)
{
    if (on) {
        if (!g_AutoAway) {
            g_RememberedStatus = g_Session.GetOnlineState();
            g_AutoAway = 1;
            PostToMain(WM_COMMAND, kCmdAway);
        }
        return 1;
    }
    if (!g_AutoAway)
        return 1;
    PostToMain(WM_COMMAND, kCmdFetchServerMessages);
    PostToMain(WM_COMMAND, kCmdCheckMail);
    if (Main_TakeDeferredStatusRefresh()) {
        PostToMain(WM_PRESENCECOMMAND, kPresenceRefreshStatus);
        Main_StartStatusRefreshTimer();
    }
    g_AutoAway = 0;
    PostToMain(WM_COMMAND, CommandOfStatus(g_RememberedStatus));
    return 1;
}
