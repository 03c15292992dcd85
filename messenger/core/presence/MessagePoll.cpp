// The server-message poll: a thread timer that asks the main window to
// fetch waiting messages, faster for a while after a chat or send began and
// slower while the user is away.
#include "PollInterval.h"
#include "PresenceInternal.h"
#include "PresenceSync.h"

#include "MainState.h"
#include "profile/IdleAway.h"

namespace {

const UINT kCommandPollNow = 40124;

CPollSchedule g_Schedule;
UINT_PTR g_PollTimer;

void StopPoll(void)
{
    if (g_PollTimer)
        KillTimer(nullptr, g_PollTimer);
    g_PollTimer = 0;
}

void StartPoll(UINT interval)
{
    StopPoll();
    g_PollTimer = SetTimer(nullptr, 0, interval, Main_PollServerMessages);
}

}  // namespace

void Main_StartServerMessagePoll(UINT interval)
{
    g_Schedule = CPollSchedule();
    g_Schedule.Normal = interval;
    StartPoll(Poll_NextInterval(&g_Schedule, GetTickCount(), Main_IsAutoAway() != 0));
}

void CALLBACK Main_PollServerMessages(HWND, UINT, UINT_PTR, DWORD)
{
    // Stopped first, so a slow handler never sees a second tick.
    StopPoll();
    HWND window = Main_GetWindow();
    // Without the main window there is nobody to fetch for any more.
    if (!window)
        return;
    PostMessageA(window, WM_COMMAND, kCommandPollNow, 0);
    StartPoll(Poll_NextInterval(&g_Schedule, GetTickCount(), Main_IsAutoAway() != 0));
}

int Main_SetFastPoll(DWORD duration, DWORD interval)
{
    g_Schedule.Fast = true;
    g_Schedule.FastStart = GetTickCount();
    g_Schedule.FastDuration = duration;
    g_Schedule.FastInterval = interval;
    // Before login there is no poll to hurry.
    if (g_PollTimer)
        StartPoll(Poll_NextInterval(&g_Schedule, g_Schedule.FastStart, Main_IsAutoAway() != 0));
    return 1;
}

void Presence_StopPoll(void)
{
    StopPoll();
}
