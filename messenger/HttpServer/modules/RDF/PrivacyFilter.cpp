#include "PrivacyFilter.h"

#include "PeerTexts.h"
#include "PrivacyRule.h"
#include "ResString.h"
#include "UrlId.h"
#include "rdflib.h"

#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

std::string UserIdOf(const char* url)
{
    char* id = Util_GetUserIdFromUrl(url);
    std::string result = id ? id : "";
    free(id);
    return result;
}

// An empty text is a missing one and names no kind.
bool IsText(const char* kind, UINT id)
{
    const char* word = Util_GetResString(id, 0);
    return *word && strcmp(kind, word) == 0;
}

PrivacyKind KindOf(const char* kind)
{
    if (!kind)
        return PRIVACY_KIND_NONE;
    if (IsText(kind, IDS_MSGTYPE_CHATREQUEST) || IsText(kind, IDS_MSGTYPE_INVITATION))
        return PRIVACY_KIND_CHATINVITE;
    if (IsText(kind, IDS_MSGTYPE_FILEOFFER) || IsText(kind, IDS_MSGTYPE_MESSAGE))
        return PRIVACY_KIND_MESSAGE;
    return PRIVACY_KIND_OTHER;
}

RDF_Resource Named(UINT id, int create)
{
    return RDF_GetResource(RDFLib_GetDB(), Util_GetResString(id, 0), create);
}

}  // namespace

int HttpSvr_FolderHoldsId(const char* id, RDF_Resource folder)
{
    if (!id || !*id || !folder)
        return 0;
    int found = 0;
    RDF_Cursor children = RDF_GetChildren(folder);
    while (!found)
        if (RDF_Resource child = RDF_Next(children))
            found = RDF_IsContainer(child) ? HttpSvr_FolderHoldsId(id, child) : UserIdOf(RDF_GetResourceId(child)) == id;
        else
            break;
    RDF_DisposeCursor(children);
    return found;
}

int HttpSvr_IsSenderBlocked(const char* sender, const char* kind)
{
    const std::string id = sender ? UserIdOf(sender) : std::string();
    RDF_Resource privacy = Named(IDS_RES_PRIVACYLIST, 1);
    PrivacyMembership member;
    member.InBuddyList = HttpSvr_FolderHoldsId(id.c_str(), Named(IDS_RES_BUDDYLIST, 0)) != 0;
    member.InAllowList = HttpSvr_FolderHoldsId(id.c_str(), Named(IDS_RES_ALLOWLIST, 0)) != 0;
    member.InBlockList = HttpSvr_FolderHoldsId(id.c_str(), privacy) != 0;
    return Privacy_Blocks(RDF_GetProperty(privacy, "Option"), RDF_GetProperty(privacy, "AllowRange"),
                          KindOf(kind), member);
}
