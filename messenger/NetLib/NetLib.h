// The HTTP request layer: start-up and shut-down of the hidden network
// window, the outstanding requests, and the layer's limits.
#pragma once

#include "NetLog.h"
#include "NetUrlText.h"

#include <windows.h>

// Registers the "NetWnd" class, starts netlib and creates the hidden
// window. 1 when the layer is ready; calling it again does nothing.
int NetLib_Initialize(void);
// Destroys the window; outstanding requests are not completed.
void NetLib_Shutdown(void);
int NetLib_IsReady(void);

// Writes the outstanding requests to the log.
void NetLib_DumpRequests(void);
// Listeners alive: requests sent and not yet released.
int NetLib_GetOutstandingCount(void);
// No completion of an outstanding request reaches this window any more;
// called when an owner window closes.
void NetLib_CancelRequests(HWND owner);

// Connect, idle and total time-outs of transfers started later, in ms.
void NetLib_SetTimeouts(unsigned connectMs, unsigned idleMs, unsigned totalMs);
void NetLib_GetTimeouts(unsigned* connectMs, unsigned* idleMs, unsigned* totalMs);
// The cap on collected reply bodies of transfers started later.
void NetLib_SetMaxBodySize(unsigned bytes);
// How long a round of CNetRequest::SendInRounds hands waiting requests to
// netlib, in ms; it hands one at least.
void NetLib_SetSendRoundMs(unsigned ms);

// The window that owns the layer's dialogs (the main window) and the skin
// applied to them; start-up sets them once the main window exists.
void NetLib_SetDialogHooks(HWND owner, int (*skinDialog)(HWND dialog));
// Asks for a user name and a password with a modal dialog showing prompt.
// OK keeps both answers (100 characters each) in buffers that live for the
// run; Cancel leaves the earlier answers. *user and *password point at them.
// The length of the user name whenever the dialog was shown, 0 when it
// could not open.
int NetLib_AskUserPassword(const char* prompt, const char** user, const char** password);
