// A status reply's users: their resources take the reply's presence and
// every tree item that shows them is updated.
#include "Contact.h"
#include "ResourceAttachment.h"
#include "TreeBatch.h"

#include "PresenceSync.h"
#include "rdflib.h"

#include <string.h>

namespace {

const char* Text(RDF_Resource resource, const char* name)
{
    const char* value = RDF_GetProperty(resource, name);
    return value ? value : "";
}

// The user id of a "pmtp://" id: what follows the scheme and its slashes.
const char* UserIdOf(const char* id)
{
    if (_strnicmp(id, "pmtp://", 7) != 0)
        return id;
    id += 7;
    while (*id == '/')
        ++id;
    return id;
}

CContact* ContactOf(RDF_Resource user)
{
    CResourceRecord* record = Contact_GetRecord(user);
    return (record && record->GetType() == RECORD_CONTACT) ? static_cast<CContact*>(record) : nullptr;
}

void ApplyEntry(RDF_Resource entry)
{
    RDF_Resource user = RDF_GetBuddyResource(UserIdOf(RDF_GetResourceId(entry)), 0);
    if (!user)
        return;
    CContact* contact = ContactOf(user);
    if (contact)
        contact->Parse(entry);
    // Copies first: the entry may be the user's own resource.
    const std::string url = RDF_GetPropertyUrl(entry, "url") ? RDF_GetPropertyUrl(entry, "url") : "";
    const std::string nickName = Text(entry, "NickName");
    const std::string privateIp = Text(entry, "IsPrivateIP");
    const std::string status = Text(entry, "Status");
    RDF_SetProperty(user, "url", url.c_str());
    if (!nickName.empty())
        RDF_SetProperty(user, "NickName", nickName.c_str());
    RDF_SetProperty(user, "IsPrivateIP", privateIp.c_str());
    RDF_SetProperty(user, "Status", url.empty() ? "Offline" : status.empty() ? "Online" : status.c_str());
    if (contact)
        contact->Update(user);
}

} // namespace

int Presence_OnStatusList(RDF_Resource reply)
{
    RDF_Resource list = reply ? RDF_GetResultList(reply) : nullptr;
    RDF_Cursor cursor = list ? RDF_GetChildren(list) : nullptr;
    CTreeBatch batch;
    while (RDF_Resource entry = cursor ? RDF_Next(cursor) : nullptr)
        ApplyEntry(entry);
    if (cursor)
        RDF_DisposeCursor(cursor);
    return 1;
}
