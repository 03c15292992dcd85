// Notices out: the own status, an added or removed buddy.
#include "PresenceNotices.h"
#include "SetInfoMsg.h"

#include "BuddyPresenceIds.h"
#include "Contact.h"
#include "PrivacyFilter.h"
#include "RequestContext.h"
#include "Session.h"
#include "UrlId.h"
#include "rdflib.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Ids beyond this are not anyone's.
const size_t kMaxRecipientId = 99;

std::string UserIdOf(RDF_Resource resource)
{
    char* id = Util_GetUserIdFromUrl(RDF_GetResourceId(resource));
    std::string result = id ? id : "";
    free(id);
    return result;
}

bool IsOwnId(const std::string& id)
{
    return _stricmp(id.c_str(), g_Session.GetFullId()) == 0;
}

int SendViaRelay(unsigned msgParamId, unsigned contentId, const std::string& id)
{
    if (id.empty() || IsOwnId(id))
        return 0;
    CSetInfoMsg notice(id.c_str(), msgParamId, contentId, nullptr);
    notice.Send("");
    return 1;
}

// Sends the notice to the buddy, directly or through the relay, the way
// given (SetInfoMsg.h). One notice serves every recipient of a list: its
// texts are read once.
int NotifyOne(CSetInfoMsg* notice, RDF_Resource buddy, int noRelay, int way)
{
    std::string id = UserIdOf(buddy);
    if (id.size() > kMaxRecipientId)
        return 1;
    if (HttpSvr_IsSenderBlocked(id.c_str(), nullptr))
        return 1;
    if (id.empty() || IsOwnId(id))
        return 0;
    notice->SetRecipient(id.c_str());
    const char* url = RDF_GetPropertyUrl(buddy, "url");
    const char* privateIp = RDF_GetProperty(buddy, "IsPrivateIP");
    if (!privateIp || Contact_IsNetReachable(atoi(privateIp))) {
        if (url && *url)
            notice->Send(url, way);
    } else if (!noRelay) {
        notice->Send("", way);
    }
    return 1;
}

void Broadcast(RDF_Resource resource, CSetInfoMsg* notice, int depth)
{
    if (!resource || depth > 16)
        return;
    if (RDF_IsContainer(resource)) {
        RDF_Cursor children = RDF_GetChildren(resource);
        while (RDF_Resource child = RDF_Next(children))
            Broadcast(child, notice, depth + 1);
        RDF_DisposeCursor(children);
        return;
    }
    NotifyOne(notice, resource, 1, kNoticeInLine);
}

}  // namespace

unsigned Presence_NoticeOfStatus(int statusIndex)
{
    static const unsigned kNotices[] = {IDS_NOTICE_OFFLINE, IDS_NOTICE_ONLINE, IDS_NOTICE_BUSY,
                                        IDS_NOTICE_SAD,     IDS_NOTICE_ABSENT, IDS_NOTICE_WAITING};
    return statusIndex >= 0 && statusIndex < 6 ? kNotices[statusIndex] : 0;
}

int Presence_NotifyBuddy(unsigned msgParamId, unsigned contentId, RDF_Resource buddy, int noRelay)
{
    CSetInfoMsg notice("", msgParamId, contentId, nullptr);
    return NotifyOne(&notice, buddy, noRelay, kNoticeAtOnce);
}

int Presence_NotifyList(unsigned msgParamId, unsigned contentId, RDF_Resource list, int noRelay)
{
    if (!list)
        return 1;
    CNetHeaderBatch batch;
    CSetInfoMsg notice("", msgParamId, contentId, nullptr);
    RDF_Cursor children = RDF_GetChildren(list);
    while (RDF_Resource child = RDF_Next(children))
        NotifyOne(&notice, child, noRelay, kNoticeInRounds);
    RDF_DisposeCursor(children);
    return 1;
}

int Presence_BroadcastStatus(RDF_Resource resource)
{
    const unsigned msgParamId = Presence_NoticeOfStatus(g_Session.GetOnlineState());
    if (!msgParamId)
        return 1;
    // Every watcher's request carries the same settings texts.
    CNetHeaderBatch batch;
    CSetInfoMsg notice("", msgParamId, msgParamId + 1, nullptr);
    Broadcast(resource, &notice, 0);
    return 1;
}

int Presence_NotifyIdViaRelay(unsigned msgParamId, unsigned contentId, const char* userId)
{
    return SendViaRelay(msgParamId, contentId, userId ? userId : "");
}

int Presence_NotifyViaRelay(unsigned msgParamId, unsigned contentId, RDF_Resource buddy)
{
    return SendViaRelay(msgParamId, contentId, UserIdOf(buddy));
}

int Presence_AnnounceListChange(RDF_Resource buddy, int added, int reachable)
{
    const unsigned notice = added ? IDS_NOTICE_ADDED : IDS_NOTICE_REMOVED;
    const unsigned content = added ? IDS_NOTICE_ADDED_TEXT : IDS_NOTICE_REMOVED_TEXT;
    if (reachable)
        return Presence_NotifyBuddy(notice, content, buddy, 1);
    return Presence_NotifyViaRelay(notice, content, buddy);
}
