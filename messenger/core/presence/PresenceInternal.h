// What the files of the presence module share among themselves.
#pragma once

#include <windows.h>

#include "rdf.h"

class CRdfRequest;

// Step numbers of WM_PRESENCECOMMAND.
enum {
    PRESENCE_ASK_NODE = 40178,
    PRESENCE_STATUS_REPLY = 40174,
    PRESENCE_SEND_STATUS_REQUESTS = 40195,
    PRESENCE_NODE_LIST = 40205,
    PRESENCE_SEND_NODE_LIST = 40379,
    PRESENCE_UPLOAD_STATUS = 40381,
    PRESENCE_UPLOAD_STATUS_AGAIN = 40382,
    PRESENCE_WATCHERS_REPLY = 40412,
    PRESENCE_ASK_WATCHERS = 40413,
    PRESENCE_ONLINE = 40415,
    PRESENCE_OFFLINE = 40416,
    PRESENCE_NEW_BUDDY = 40419,
    PRESENCE_UPLOAD_REPLY = 40522,
    PRESENCE_SEARCH_PARAMS = 40551,
    PRESENCE_ASK_WATCHER_STATUS = 40558,
    PRESENCE_WATCHER_STATUS_REPLY = 40559,
    PRESENCE_UPLOAD_WATCHERS = 2316
};

// Pools of domain nodes, created on first use.
#define PRESENCE_NODE_POOL "http://nodePool"
#define PRESENCE_WATCHER_POOL "http://nodeWatcherPool"
#define PRESENCE_BUDDY_BUFFER "http://BuddyListBuff"

// Service ids of the own-status upload and the watcher list.
const int kServiceSetStatus = 0x204;
const int kServiceWatcherList = 0x2101;

RDF_Resource Presence_GetPool(const char* id);

// A request of this module: silent, running the reply's commands, owned by
// the main window with the reply as WM_PRESENCECOMMAND of that step.
CRdfRequest* Presence_NewRequest(const char* url, UINT replyStep);
void Presence_PostStep(UINT step, LPARAM lParam);

// Sends a status request for every domain node of the pool.
int Presence_SendPoolRequests(RDF_Resource pool, UINT replyStep);

// Uploads the own status, or, while an upload is on its way, once that one
// is answered (Presence_OnOwnStatusUploaded).
int Presence_UploadOwnStatus(void);
void Presence_OnOwnStatusUploaded(void);
// The watcher lists of every domain node of the buddy buffer; a full set
// when `fullSet` is not 0.
int Presence_UploadWatcherLists(int fullSet);

// One tick of the dial-up watch.
void Presence_WatchDialUp(HWND window);

// The thread timers of the poll and the flash; the flash icon is released.
void Presence_StopPoll(void);
void Presence_StopFlash(void);
