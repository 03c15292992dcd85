// Notices in: a buddy's "SetInfo" record applied to the buddy's resource.
#include "PresenceNotices.h"

#include "BuddyPresenceIds.h"
#include "Contact.h"
#include "LangResIds.h"
#include "MainState.h"
#include "ResString.h"
#include "UrlId.h"
#include "rdflib.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const WPARAM kSaveBuddyList = 40157;

struct StatusNotice {
    unsigned MsgParamId;
    const char* Status;
};

// Notices that carry the sender's new status, and the word it becomes.
const StatusNotice kStatusNotices[] = {
    {IDS_NOTICE_BUSY, "Busy"},       {IDS_NOTICE_ABSENT, "Absent"},   {IDS_NOTICE_SAD, "Sad"},
    {IDS_NOTICE_WAITING, "Waiting"}, {IDS_NOTICE_ONLINE, "Online"},
};

std::string QualifiedUserId(const char* text)
{
    char* id = Util_GetUserIdFromUrl(text);
    std::string result = id ? id : "";
    free(id);
    return result;
}

bool IsNotice(const std::string& word, unsigned id)
{
    return word == Util_GetResString(id, 0);
}

// What the record's href says of its sender: a peer's body is read under
// the message base, so the href follows the '#'. A direct notice names the
// sender's own user resource, a relayed one "SetInfo:///" and a number;
// anything else is no notice.
bool HrefNamesSender(RDF_Resource message, const std::string& sender)
{
    const char* id = RDF_GetResourceId(message);
    const char* hash = id ? strchr(id, '#') : nullptr;
    const char* href = hash ? hash + 1 : id;
    if (!href)
        return false;
    if (_strnicmp(href, "SetInfo:///", 11) == 0)
        return href[11] && strspn(href + 11, "0123456789") == strlen(href + 11);
    if (_strnicmp(href, "pmtp:", 5) == 0)
        return _stricmp(QualifiedUserId(href).c_str(), sender.c_str()) == 0;
    return false;
}

void CopyIfSet(RDF_Resource from, RDF_Resource to, const char* name)
{
    const std::string value = RDF_GetPropertyText(from, name);
    if (!value.empty())
        RDF_SetProperty(to, name, value.c_str());
}

void CopyUrl(RDF_Resource from, RDF_Resource to)
{
    const char* url = RDF_GetPropertyUrl(from, "url");
    RDF_SetProperty(to, "url", url ? url : "");
}

bool BelowBuddyList(RDF_Resource user)
{
    RDF_Resource root = RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), 0);
    return root && RDF_FindDescendant(root, user);
}

}  // namespace

int Presence_OnStatusMessage(RDF_Resource message)
{
    return Presence_OnStatusMessageFrom(message, nullptr);
}

int Presence_OnStatusMessageFrom(RDF_Resource message, const char* verifiedSender)
{
    if (!message)
        return 0;
    std::string named = RDF_GetPropertyText(message, "Fromid");
    if (named.empty())
        named = RDF_GetPropertyText(message, "From");
    if (named.empty())
        return 0;
    // Nobody may speak for another user: the href, the named sender and the
    // one the token vouched for must all be the same user.
    const std::string sender = QualifiedUserId(named.c_str());
    if (sender.empty() || !HrefNamesSender(message, sender))
        return 0;
    if (verifiedSender && _stricmp(QualifiedUserId(verifiedSender).c_str(), sender.c_str()) != 0)
        return 0;
    RDF_Resource user = RDF_GetBuddyResource(sender.c_str(), 1);
    if (!user)
        return 0;
    const bool same = user == message;
    const std::string word = RDF_GetPropertyText(message, "MsgParam");
    if (word.empty())
        return 0;
    if (IsNotice(word, IDS_NOTICE_OFFLINE)) {
        RDF_SetProperty(user, "url", "");
        RDF_SetProperty(user, "Status", "Offline");
    } else if (IsNotice(word, IDS_NOTICE_ADDED) || IsNotice(word, IDS_NOTICE_REMOVED)) {
        if (HWND main = Main_GetWindow())
            PostMessageA(main, WM_COMMAND, kSaveBuddyList, 0);
    } else if (IsNotice(word, IDS_NOTICE_LOGGED_ON)) {
        if (BelowBuddyList(user)) {
            if (!same) {
                CopyUrl(message, user);
                CopyIfSet(message, user, "NickName");
            }
            RDF_SetProperty(user, "Status", "Online");
        }
    } else {
        for (const StatusNotice& notice : kStatusNotices) {
            if (IsNotice(word, notice.MsgParamId)) {
                if (!same)
                    CopyUrl(message, user);
                RDF_SetProperty(user, "Status", notice.Status);
                break;
            }
        }
    }
    if (!same)
        CopyIfSet(message, user, "UserDefined");
    CContact* contact = Contact_FromResource(user);
    if (!contact)
        return 0;
    contact->Update(user);
    return 1;
}
