#include "GapMeter.h"

#include <algorithm>

namespace {

const UINT_PTR kTimerId = 1;
DWORD g_LastTick;
DWORD g_LongestGap;

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
{
    const DWORD now = GetTickCount();
    if (g_LastTick)
        g_LongestGap = std::max(g_LongestGap, now - g_LastTick);
    g_LastTick = now;
}

}  // namespace

void GapMeter_Start(HWND window, UINT periodMs)
{
    g_LastTick = 0;
    g_LongestGap = 0;
    SetTimer(window, kTimerId, periodMs, Tick);
}

DWORD GapMeter_Stop(HWND window)
{
    KillTimer(window, kTimerId);
    return g_LongestGap;
}
