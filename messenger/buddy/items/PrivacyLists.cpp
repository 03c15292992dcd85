#include "PrivacyLists.h"

#include "ResString.h"
#include "TreeItemsInternal.h"
#include "rdflib.h"

namespace {

RDF_Resource ListNamed(UINT listText, int create)
{
    return RDF_GetResource(RDFLib_GetDB(), Util_GetResString(listText, 0), create);
}

}  // namespace

int Tree_AddToPrivacyList(UINT listText, const char* id, const char* nickname)
{
    if (!id || !*id)
        return 0;
    RDF_Resource list = ListNamed(listText, 1);
    if (!list || RDF_HasChildUserId(list, id))
        return 0;
    RDF_Resource user = RDF_GetResource(RDFLib_GetDB(), id, 1);
    if (!user)
        return 0;
    RDF_SetProperty(user, "NickName", nickname && *nickname ? nickname : id);
    RDF_AppendChild(list, user);
    // The lists live in the buddy-list file: an addition not saved would be
    // gone at the next start.
    Tree_PostSaveBuddyList();
    return 1;
}

int Tree_IsInPrivacyList(UINT listText, const char* id)
{
    RDF_Resource list = ListNamed(listText, 0);
    return list && id && RDF_HasChildUserId(list, id) ? 1 : 0;
}
