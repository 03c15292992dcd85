// The main window's timers: each tick posts the work it stands for.
#include "PresenceInternal.h"
#include "PresenceSync.h"
#include "TimerPeriods.h"

#include "AdLog.h"
#include "LogFile.h"
#include "MainState.h"
#include "ServiceConfig.h"
#include "profile/IdleAway.h"

namespace {

enum {
    TIMER_DIALUP_WATCH = 40340,
    TIMER_AD_LOG = 40363,
    TIMER_STATUS_REFRESH = 40380,
    TIMER_MAIL_CHECK = 40464,
    TIMER_MEMORY_LOG = 40471,
    TIMER_STATUS_UPDATE = 40498,
    TIMER_SEARCH_PARAMS = 40552
};

const UINT kCommandMailCheck = 40464;

// Read from config.ini when first needed, then kept for the run.
struct CKeptPeriod {
    const char* Key;
    int DefaultSeconds;
    unsigned int (*ToMs)(int seconds);
    bool Read;
    unsigned int Ms;
};

CKeptPeriod g_RefreshPeriod = {"StatusRefreshTime", -1, Timer_RefreshPeriodMs, false, 0};
CKeptPeriod g_UpdatePeriod = {"StatusUpdateTime", 900, Timer_OptionalPeriodMs, false, 0};
CKeptPeriod g_SearchParamPeriod = {"OnlineSearchParamUpdateTime", 10800, Timer_OptionalPeriodMs, false, 0};

int g_RefreshDeferred;

unsigned int PeriodOf(CKeptPeriod* period)
{
    if (!period->Read) {
        period->Ms = period->ToMs(Config_GetInt("Messenger", period->Key, period->DefaultSeconds));
        period->Read = true;
    }
    return period->Ms;
}

int RestartOptional(UINT timerId, CKeptPeriod* period)
{
    // Without the window a null handle would name a thread timer instead.
    HWND window = Main_GetWindow();
    if (!window)
        return 1;
    KillTimer(window, timerId);
    if (PeriodOf(period) > 0)
        SetTimer(window, timerId, PeriodOf(period), nullptr);
    return 1;
}

void OnStatusRefresh(HWND window)
{
    KillTimer(window, TIMER_STATUS_REFRESH);
    // Nobody is looking while away: the refresh waits for the user's return.
    if (Main_IsAutoAway()) {
        g_RefreshDeferred = 1;
        return;
    }
    Presence_PostStep(PRESENCE_SEND_NODE_LIST, 0);
    Main_StartStatusRefreshTimer();
    g_RefreshDeferred = 0;
}

}  // namespace

int Main_OnTimer(UINT timerId)
{
    HWND window = Main_GetWindow();
    if (!window)
        return 1;
    switch (timerId) {
    case TIMER_DIALUP_WATCH:
        Presence_WatchDialUp(window);
        break;
    case TIMER_AD_LOG:
        Main_SendAdLog();
        break;
    case TIMER_STATUS_REFRESH:
        OnStatusRefresh(window);
        break;
    case TIMER_MAIL_CHECK:
        // The check restarts the timer when it is done.
        KillTimer(window, TIMER_MAIL_CHECK);
        PostMessageA(window, WM_COMMAND, kCommandMailCheck, 0);
        break;
    case TIMER_MEMORY_LOG:
        g_LogFile.Printf("\n");
        break;
    case TIMER_STATUS_UPDATE:
        Presence_PostStep(PRESENCE_UPLOAD_STATUS, 0);
        break;
    case TIMER_SEARCH_PARAMS:
        Presence_PostStep(PRESENCE_SEARCH_PARAMS, 0);
        Main_QueueWatcherUpload();
        break;
    default:
        break;
    }
    return 1;
}

int Main_StartStatusRefreshTimer(void)
{
    if (HWND window = Main_GetWindow())
        SetTimer(window, TIMER_STATUS_REFRESH, PeriodOf(&g_RefreshPeriod), nullptr);
    return 1;
}

int Main_StartStatusUpdateTimer(void)
{
    return RestartOptional(TIMER_STATUS_UPDATE, &g_UpdatePeriod);
}

int Main_StartOnlineSearchParamTimer(void)
{
    return RestartOptional(TIMER_SEARCH_PARAMS, &g_SearchParamPeriod);
}

int Main_TakeDeferredStatusRefresh(void)
{
    const int deferred = g_RefreshDeferred;
    g_RefreshDeferred = 0;
    return deferred;
}

UINT Main_GetStatusRefreshInterval(void)
{
    return PeriodOf(&g_RefreshPeriod);
}

void Main_StopPresenceTimers(void)
{
    Presence_StopPoll();
    Presence_StopFlash();
}
