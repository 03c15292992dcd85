// A status reply's users: their resources take the reply's presence, the
// tree items that show them follow, and users whose custom presence changed
// are asked for it in full.
#include "PresenceNotices.h"

#include "Contact.h"
#include "MainMessages.h"
#include "MainState.h"
#include "RdfRequest.h"
#include "ResourceAttachment.h"
#include "ServiceDomains.h"
#include "ServiceUrl.h"
#include "TreeBatch.h"
#include "UrlId.h"
#include "rdflib.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

const WPARAM kStatusReplyStep = 40174;
const char kSeenChecksum[] = "RedirCSSeen";

CContact* ContactOf(RDF_Resource user)
{
    CResourceRecord* record = Contact_GetRecord(user);
    return (record && record->GetType() == RECORD_CONTACT) ? static_cast<CContact*>(record) : nullptr;
}

// The user id of an entry; an id without a domain is a number of the
// numeric-id domain.
std::string EntryUserId(RDF_Resource entry)
{
    std::string id = RDF_GetResourceId(entry) ? RDF_GetResourceId(entry) : "";
    if (id.find('@') == std::string::npos)
        id += std::string("@") + SERVICE_NUMERIC_ID_DOMAIN;
    char* user = Util_GetUserIdFromUrl(id.c_str());
    std::string result = user ? user : "";
    free(user);
    return result;
}

// Applies one entry; the user id goes on the list when its custom presence
// changed.
void ApplyEntry(RDF_Resource entry, std::vector<std::string>* changed)
{
    const std::string userId = EntryUserId(entry);
    RDF_Resource user = userId.empty() ? nullptr : RDF_GetBuddyResource(userId.c_str(), 0);
    // Reading the reply made a resource for every entry: only users this
    // client shows count.
    CResourceAttachment* attachment = user ? Contact_GetAttachment(user, 0) : nullptr;
    if (!attachment || !attachment->GetRecord())
        return;
    // Copies first: the entry may be the user's own resource.
    const char* urlText = RDF_GetPropertyUrl(entry, "url");
    const std::string url = urlText ? urlText : "";
    const std::string status = RDF_GetPropertyText(entry, "Status");
    const std::string nickName = RDF_GetPropertyText(entry, "NickName");
    const std::string checksum = RDF_GetPropertyText(entry, "RedirCS");
    const std::string privateIp = RDF_GetPropertyText(entry, "IsPrivateIP");
    const std::string userDefined = RDF_GetPropertyText(entry, "UserDefined");
    // The reader stores an entry straight onto the user's resource, so the
    // checksum already there may be the new one: the one acted on is kept
    // apart.
    const bool cleared = checksum.empty() || checksum == "0";
    if (cleared) {
        RDF_SetProperty(user, "UserDefined", "");
    } else if (RDF_GetPropertyText(user, kSeenChecksum) != checksum) {
        changed->push_back(userId);
    }
    RDF_SetProperty(user, "RedirCS", checksum.c_str());
    RDF_SetProperty(user, kSeenChecksum, checksum.c_str());
    CContact* contact = ContactOf(user);
    if (contact)
        contact->Parse(entry);
    RDF_SetProperty(user, "url", url.c_str());
    if (!nickName.empty())
        RDF_SetProperty(user, "NickName", nickName.c_str());
    RDF_SetProperty(user, "IsPrivateIP", privateIp.c_str());
    RDF_SetProperty(user, "Status", url.empty() ? "Offline" : status.empty() ? "Online" : status.c_str());
    if (!userDefined.empty() && !cleared)
        RDF_SetProperty(user, "UserDefined", userDefined.c_str());
    if (contact)
        contact->Update(user);
}

void AskCustomPresence(const std::string& ids, const std::string& firstId)
{
    char url[kServiceUrlSize] = "";
    SvcUrl_GetUserStatusExUrl(url, sizeof url, firstId.c_str());
    CRdfRequest* request = new (std::nothrow) CRdfRequest(url, 0);
    if (!request)
        return;
    request->SetOwner(Main_GetWindow(), WM_PRESENCECOMMAND, kStatusReplyStep);
    request->SetRunReplyCommands(1);
    request->SetMode(kNetModeSilent);
    request->AddHeader("idList", ids.c_str());
    request->Send();
}

}  // namespace

int Presence_OnStatusList(RDF_Resource reply)
{
    RDF_Resource list = reply ? RDF_GetResultList(reply) : nullptr;
    std::vector<std::string> changed;
    // Folder labels are redrawn once, after every entry.
    CTreeBatch batch;
    if (RDF_Cursor cursor = list ? RDF_GetChildren(list) : nullptr) {
        while (RDF_Resource entry = RDF_Next(cursor))
            ApplyEntry(entry, &changed);
        RDF_DisposeCursor(cursor);
        // Replies of one URL pile up in one list; each is applied once.
        RDF_RemoveChildren(list);
    }
    // One header holds only so much: a long list goes out in several
    // requests, each to the domain of its first id.
    std::string ids;
    std::string first;
    for (const std::string& id : changed) {
        if (!ids.empty() && ids.size() + id.size() + 1 > kPresenceIdListLimit) {
            AskCustomPresence(ids, first);
            ids.clear();
        }
        if (ids.empty())
            first = id;
        ids += id + " ";
    }
    if (!ids.empty())
        AskCustomPresence(ids, first);
    return 1;
}
