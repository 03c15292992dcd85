// Ticks of a window timer on the calling thread: the longest time between
// two ticks shows how long that thread's message loop was held up.
#pragma once

#include <windows.h>

// One meter per thread; the timer id is 1 of the window given.
void GapMeter_Start(HWND window, UINT periodMs);
// Stops the timer; the longest gap in ms, 0 when it ticked less than twice.
DWORD GapMeter_Stop(HWND window);
