// What the chat rooms tell the main window (WM_PPCHAT), and the chat
// commands the program sends itself with the same message.
#pragma once

#include <windows.h>

// The main window's handler while the user is online; 1 for every code it
// does not answer otherwise.
LRESULT ChatLink_OnChatNotify(WPARAM code, LPARAM lParam);
