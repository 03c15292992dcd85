// Presence sync (WM_PRESENCECOMMAND), the main window's timers, the
// server-message poll and the new-message flash.
#ifndef PRESENCE_SYNC_H
#define PRESENCE_SYNC_H

#include <windows.h>

#include "rdf.h"

class CRdfRequest;

int Main_OnPresenceCommand(WPARAM wParam, LPARAM lParam);
// A status reply's users into their resources and onto the tree items that
// show them (the buddy-list module gives it in the program).
int Presence_OnStatusList(RDF_Resource reply);
// The node list of every contact back as step 40178; the own status to
// every listed watcher (the presence notices give both).
int Presence_SendNodeList(void);
int Presence_BroadcastStatus(RDF_Resource resource);
int Main_PoolByDomain(RDF_Resource pool, RDF_Resource resource);
RDF_Resource Main_GetPoolNode(const char* poolId, const char* domain);
int Main_CollectIds(RDF_Resource resource, char** holder, int reduce);
CRdfRequest* Main_TakeStatusRequest(RDF_Resource pool);
void Main_QueueWatcherUpload(void);

int Main_OnTimer(UINT timerId);
int Main_StartStatusRefreshTimer(void);
int Main_StartStatusUpdateTimer(void);
int Main_StartOnlineSearchParamTimer(void);
// The status refresh came due while the user was away: returns the flag
// and clears it.
int Main_TakeDeferredStatusRefresh(void);
UINT Main_GetStatusRefreshInterval(void);

// Starts the server-message poll with its normal interval (after login).
void Main_StartServerMessagePoll(UINT interval);
void CALLBACK Main_PollServerMessages(HWND window, UINT message, UINT_PTR timerId, DWORD tick);
int Main_SetFastPoll(DWORD duration, DWORD interval);
void Main_StartNewMessageFlash(HICON icon);
// The flash with the language resources' icon of that number. A burst of
// messages of one kind keeps the flash the first one started: the icon is
// made again only for another kind, or once the flash has ended.
void Main_StartNewMessageFlashOf(int iconId);
void CALLBACK Main_FlashNewMessage(HWND window, UINT message, UINT_PTR timerId, DWORD tick);
// Set while a new message waits to be seen; whoever shows it clears it and
// the flash ends on its next step.
int Main_IsNewMessageFlashing(void);
void Main_ClearNewMessageFlash(void);

// The thread timers outlive the main window: its WM_DESTROY stops them.
void Main_StopPresenceTimers(void);

#endif
