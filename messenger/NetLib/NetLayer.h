// The layer's shared state, for its own files only.
#pragma once

#include <windows.h>

class CNetRequest;
class CNetStreamListener;

// WM_COMMAND codes of the hidden window; lParam is the listener.
enum {
    kNetCmdRelease = 1027,
    kNetCmdResend = 1028
};

// The hidden window's timer that runs the rounds of waiting requests.
const UINT_PTR kNetSendTimer = 2;

HWND NetLayer_GetWindow(void);
void NetLayer_AddOutstanding(CNetRequest* request);
void NetLayer_RemoveOutstanding(CNetRequest* request);
// Counts a new listener; returns its request number.
int NetLayer_CountListener(void);
void NetLayer_ListenerGone(void);
int NetLayer_GetTotal(void);
unsigned NetLayer_GetMaxBodySize(void);
// Releases one reference on the listener from the hidden window, never
// inside a netlib call. Listeners that end together share one WM_COMMAND
// 1027 (lParam 0): each window message costs a trip to the Wine server,
// which a burst's transfers keep busy.
void NetLayer_ReleaseLater(CNetStreamListener* listener);
// Sends the request again to its target's offline-message server.
void NetLayer_Resend(CNetRequest* request);
// Sends waiting requests for a few milliseconds (CNetRequest::SendInRounds).
void NetLayer_SendRound(void);
// Destroys the waiting requests without completing them (shut-down).
void NetLayer_DropWaiting(void);
