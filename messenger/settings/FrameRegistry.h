// Which skinned window has which caption-button bar and which window
// procedure it had before it was skinned. The table grows with the number
// of skinned windows open at once.
#pragma once

#include <windows.h>

class CCaptionButtonBar;

// The entry owns the bar from here on. 1, or 0 for no window or when the
// window is already registered (the bar then stays the caller's).
int Look_RegisterFrame(HWND window, CCaptionButtonBar* bar, WNDPROC previous);
// Null for a window that is not registered.
CCaptionButtonBar* Look_GetFrameButtons(HWND window);
WNDPROC Look_GetFramePrevProc(HWND window);
// Frees the entry and deletes its bar; 1 also for an unknown window.
int Look_UnregisterFrame(HWND window);
// Registered windows, for leak checks.
size_t Look_GetFrameCount(void);
