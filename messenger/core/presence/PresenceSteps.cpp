// The step machine of WM_PRESENCECOMMAND: status requests per domain,
// the own-status upload, the watcher lists.
#include "PresenceInternal.h"
#include "PresenceSync.h"

#include "LangResIds.h"
#include "MainState.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "ServerClock.h"
#include "ServerPurge.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "loginsteps/LoginSteps.h"
#include "mainwnd/MainSearch.h"
#include "rdflib.h"

namespace {

// Replies arrive as a resource, 1 for a bodiless success or 0 on failure.
RDF_Resource ReplyOf(LPARAM lParam)
{
    return lParam > 1 ? reinterpret_cast<RDF_Resource>(lParam) : nullptr;
}

// The server clock is set from a reply's "SystemTime"; the upload reply
// names the same seconds "LoginTime".
void RebaseServerClock(const char* seconds)
{
    RDF_Resource clock = RDF_GetResource(RDFLib_GetDB(), "QP:StatusUploadClock", 1);
    RDF_SetProperty(clock, "SystemTime", seconds);
    Login_SetServerClock(clock);
}

void OnUploadReply(RDF_Resource reply)
{
    if (reply) {
        if (Main_CheckPurge(reply))
            return;
        const char* loginTime = RDF_GetProperty(RDF_GetFirstResult(reply), "LoginTime");
        if (loginTime && *loginTime)
            RebaseServerClock(loginTime);
    }
    Main_UploadBuddyList();
}

void AskWatchers(void)
{
    char url[kServiceUrlSize];
    Presence_NewRequest(SvcUrl_GetUrl(url, sizeof url, kServiceWatcherList, nullptr, nullptr), PRESENCE_WATCHERS_REPLY)
        ->Send();
}

void TellWatchers(RDF_Resource reply)
{
    if (Main_CheckPurge(reply))
        return;
    RDF_Resource watchers = RDF_GetResultList(reply);
    Presence_BroadcastStatus(watchers);
    // The status URL's list gathers every reply; each is told once.
    RDF_RemoveChildren(watchers);
}

void OnNewBuddy(LPARAM lParam)
{
    // Behind a private address or a proxy the new buddy is not buffered:
    // only what already waits goes out, at once.
    if (g_Session.GetPrivateIpFlag() != 0) {
        Presence_UploadWatcherLists(lParam != 0);
        return;
    }
    if (lParam)
        Main_PoolByDomain(Presence_GetPool(PRESENCE_BUDDY_BUFFER), reinterpret_cast<RDF_Resource>(lParam));
    Presence_PostStep(PRESENCE_UPLOAD_WATCHERS, 0);
}

}  // namespace

int Main_OnPresenceCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case PRESENCE_ASK_NODE:
    case PRESENCE_NODE_LIST:
        Main_PoolByDomain(Presence_GetPool(PRESENCE_NODE_POOL), reinterpret_cast<RDF_Resource>(lParam));
        Presence_PostStep(PRESENCE_SEND_STATUS_REQUESTS, 0);
        break;
    case PRESENCE_SEND_STATUS_REQUESTS:
        Presence_SendPoolRequests(Presence_GetPool(PRESENCE_NODE_POOL), PRESENCE_STATUS_REPLY);
        break;
    case PRESENCE_STATUS_REPLY:
        if (RDF_Resource reply = ReplyOf(lParam)) {
            if (!Main_CheckPurge(reply))
                Presence_OnStatusList(reply);
        }
        break;
    case PRESENCE_UPLOAD_STATUS:
    case PRESENCE_UPLOAD_STATUS_AGAIN:
        Presence_UploadOwnStatus();
        Main_StartStatusUpdateTimer();
        Main_StartOnlineSearchParamTimer();
        break;
    case PRESENCE_UPLOAD_REPLY:
        Presence_OnOwnStatusUploaded();
        OnUploadReply(ReplyOf(lParam));
        break;
    case PRESENCE_ASK_WATCHERS:
        AskWatchers();
        break;
    case PRESENCE_WATCHERS_REPLY:
        if (RDF_Resource reply = ReplyOf(lParam)) {
            RDF_Resource watchers = RDF_GetResultList(reply);
            Main_PoolByDomain(Presence_GetPool(PRESENCE_WATCHER_POOL), watchers);
            // Lists of one URL pile up across replies: a user who stopped
            // watching must not be told of the own status from an old one.
            RDF_RemoveChildren(watchers);
            Presence_PostStep(PRESENCE_ASK_WATCHER_STATUS, 0);
        }
        break;
    case PRESENCE_ASK_WATCHER_STATUS:
        Presence_SendPoolRequests(Presence_GetPool(PRESENCE_WATCHER_POOL), PRESENCE_WATCHER_STATUS_REPLY);
        break;
    case PRESENCE_ONLINE:
        // Going online tells the servers and the watchers.
        g_Session.SetOnlineState(1, 1);
        break;
    case PRESENCE_OFFLINE:
        g_Session.SetOnlineState(0, 0);
        break;
    case PRESENCE_SEND_NODE_LIST:
        Presence_SendNodeList();
        break;
    case PRESENCE_WATCHER_STATUS_REPLY:
        if (RDF_Resource reply = ReplyOf(lParam))
            TellWatchers(reply);
        break;
    case PRESENCE_NEW_BUDDY:
        OnNewBuddy(lParam);
        break;
    case PRESENCE_UPLOAD_WATCHERS:
        Presence_UploadWatcherLists(lParam != 0);
        break;
    case PRESENCE_SEARCH_PARAMS:
        Search_SendOnlineRegistration(Main_GetWindow());
        break;
    default:
        break;
    }
    return 1;
}

void Main_QueueWatcherUpload(void)
{
    RDF_Resource root = RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), 0);
    Main_PoolByDomain(Presence_GetPool(PRESENCE_BUDDY_BUFFER), root);
    Presence_PostStep(PRESENCE_UPLOAD_WATCHERS, 1);
}
