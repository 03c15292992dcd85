// The web pane the owner keeps over a room or waiting-room window: made
// and loaded when the window is made, removed when it is destroyed.
#pragma once

#include <windows.h>

#include <cstddef>

// Asks the owner for the pane at `place` under the control id, then loads
// config.ini [URL] "VeltaSpeak" (at most `urlSize` - 1 characters) into it
// when that is set. The pane's window, or null when the owner made none.
HWND WebPane_Create(HWND owner, HWND window, const RECT& place, int controlId, size_t urlSize);
// Asks the owner to remove the window's pane of that control id.
void WebPane_Destroy(HWND owner, HWND window, int controlId);
