// Idle away: the idle hooks of idlewatch, the idle timer and the automatic
// away status.
#ifndef IDLE_AWAY_H
#define IDLE_AWAY_H

#include <windows.h>

void Main_SetIdleWatch(int on);
int Main_RemoveIdleWatch(void);
void Main_StartIdleTimer(void);
void Main_StopIdleTimer(void);
int Main_IsIdleTimerRunning(void);
// The idle timer's period for an idle time in minutes; 0 for no timer.
UINT Main_GetIdleTimerPeriod(int minutes);
void CALLBACK Main_OnIdleTimer(HWND window, UINT message, UINT_PTR timerId, DWORD tick);
// WM_COMMAND 40203 of the main window: input was reported.
void Main_OnUserActivity(void);
int Main_IsAutoAway(void);
int Main_SetAutoAway(int on);

#endif
