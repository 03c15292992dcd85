// WM_URLCOMMAND of the main window.
#pragma once

#include <windows.h>

// Runs the command text for command id 40364 (any other id: nothing).
// Returns 1.
int Main_RunUrlCommand(WPARAM commandId, const char* text);
