// A listed user merged into the user's resource, a user marked offline
// after a failed delivery, and the node list of every contact.
#include "PresenceNotices.h"

#include "Contact.h"
#include "MainMessages.h"
#include "MainState.h"
#include "PointerArray.h"
#include "ResourceAttachment.h"
#include "UrlId.h"
#include "rdflib.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

const WPARAM kAskNodeList = 40178;

}  // namespace

int Presence_MergeAlias(RDF_Resource listed)
{
    if (!listed)
        return 0;
    const std::string status = RDF_GetPropertyText(listed, "Status");
    const char* urlText = RDF_GetPropertyUrl(listed, "url");
    const std::string url = urlText ? urlText : "";
    char* id = Util_GetUserIdFromUrl(RDF_GetResourceId(listed));
    RDF_Resource user = id && *id ? RDF_GetBuddyResource(id, 0) : nullptr;
    free(id);
    if (!user)
        return 0;
    const bool same = user == listed;
    if (!url.empty()) {
        RDF_SetProperty(user, "Status", !status.empty() && !same ? status.c_str() : "Online");
        if (!same)
            RDF_SetProperty(user, "url", url.c_str());
    } else {
        if (!status.empty() && !same)
            RDF_SetProperty(user, "Status", status.c_str());
        else if (status.empty())
            RDF_SetProperty(user, "Status", "Offline");
        RDF_SetProperty(user, "url", "");
    }
    if (!same) {
        for (const char* name : {"NickName", "IsPrivateIP"}) {
            const std::string value = RDF_GetPropertyText(listed, name);
            if (!value.empty())
                RDF_SetProperty(user, name, value.c_str());
        }
    }
    const std::string userDefined = RDF_GetPropertyText(listed, "UserDefined");
    if (!userDefined.empty())
        RDF_SetProperty(user, "UserDefined", userDefined.c_str());
    CResourceRecord* record = Contact_GetRecord(user);
    if (record && record->GetType() == RECORD_CONTACT)
        static_cast<CContact*>(record)->Update(user);
    return 1;
}

int Presence_MarkOffline(const char* userId)
{
    if (!userId || !*userId || Main_HasServerNotice())
        return 0;
    const std::string id = std::string("pmtp:///") + userId;
    RDF_Resource user = RDF_FindResource(id.c_str());
    CResourceRecord* record = user ? Contact_GetRecord(user) : nullptr;
    if (!record || record->GetType() != RECORD_CONTACT)
        return 0;
    RDF_SetProperty(user, "Status", "Offline");
    static_cast<CContact*>(record)->Update(user);
    return 1;
}

int Presence_RefreshIfShownOffline(const char* userId)
{
    if (!userId || !*userId)
        return 0;
    const std::string id = std::string("pmtp:///") + userId;
    RDF_Resource user = RDF_FindResource(id.c_str());
    CResourceRecord* record = user ? Contact_GetRecord(user) : nullptr;
    CTreeItemList* items = user ? Contact_GetItemList(user, 0) : nullptr;
    if (!record || record->GetType() != RECORD_CONTACT || !items || items->IsEmpty()
        || static_cast<CContact*>(record)->IsOnline())
        return 0;
    HWND main = Main_GetWindow();
    return main && PostMessageA(main, WM_PRESENCECOMMAND, kAskNodeList, reinterpret_cast<LPARAM>(user)) ? 1 : 0;
}

int Presence_SendNodeList(void)
{
    PointerList* contacts = Contact_GetAllContacts();
    if (!contacts || !contacts->Next)
        return 0;
    RDF_Resource nodes = RDF_GetResource(RDFLib_GetDB(), "http://nodeList", 1);
    for (PointerListNode* node = contacts->Next; node; node = node->Next)
        RDF_AddChild(nodes, static_cast<CContact*>(node->Data)->GetResource());
    if (HWND main = Main_GetWindow())
        SendMessageA(main, WM_PRESENCECOMMAND, kAskNodeList, reinterpret_cast<LPARAM>(nodes));
    RDF_RemoveChildren(nodes);
    return 1;
}
