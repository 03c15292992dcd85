// The message manager: the window (dialog 17320) that lists every received
// and sent message in two lists over a preview, and that receives every
// arriving record for the dispatch. One per login; Close only hides it.
#pragma once

#include <windows.h>

// Creates the window once (hidden); later calls return the same one.
HWND MsgMgr_CreateDialog(HWND owner);
// Shows the manager (creating it when needed), or, while new messages
// flash and conversations are the default viewer, the current record's
// conversation window.
void MsgMgr_Show(HWND owner);
