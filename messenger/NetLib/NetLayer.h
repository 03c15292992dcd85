// The layer's shared state, for its own files only.
#pragma once

#include <windows.h>

class CNetRequest;

// WM_COMMAND codes of the hidden window; lParam is the listener.
enum {
    kNetCmdRelease = 1027,
    kNetCmdResend = 1028
};

HWND NetLayer_GetWindow(void);
void NetLayer_AddOutstanding(CNetRequest* request);
void NetLayer_RemoveOutstanding(CNetRequest* request);
// Counts a new listener; returns its request number.
int NetLayer_CountListener(void);
void NetLayer_ListenerGone(void);
int NetLayer_GetTotal(void);
unsigned NetLayer_GetMaxBodySize(void);
// Sends the request again to its target's offline-message server.
void NetLayer_Resend(CNetRequest* request);
