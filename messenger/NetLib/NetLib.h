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
// The cap on collected reply bodies of transfers started later.
void NetLib_SetMaxBodySize(unsigned bytes);
