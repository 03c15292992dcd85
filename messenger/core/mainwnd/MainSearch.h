// What the main window asks of the search module: the find-users dialog,
// the online-search registration and the partner searches. The search
// module answers in the program; the main window's tests stand in for it.
#pragma once

#include <windows.h>

// A command of the search module; 1 when it took the command.
int Main_RunSearchCommand(HWND window, UINT id, LPARAM lParam);
// The online-search registration with the own parameters, its reply
// coming back as WM_COMMAND 40550; 0 when no request could be built.
int Search_SendOnlineRegistration(HWND window);
