#include "TreeOpeners.h"

#include "Contact.h"
#include "LangResIds.h"
#include "MainState.h"
#include "PaneLink.h"
#include "ProfileView.h"
#include "ResString.h"
#include "rdflib.h"

#include <cstring>

namespace {

HWND OwnerOr(HWND owner)
{
    return owner ? owner : Main_GetWindow();
}

TREESENDDIALOGPROC g_SendDialogOpener = nullptr;
TREECHATSTARTPROC g_ChatStartOpener = nullptr;
TREEFORTUNELINK g_FortuneLink = {};

INT_PTR OpenSendDialog(HWND owner, const char* ids, const char* names, int type, const char* preset = nullptr)
{
    if (!g_SendDialogOpener)
        return 0;
    return g_SendDialogOpener(OwnerOr(owner), ids, names, type, preset);
}

int FindInFolder(RDF_Resource folder, const char* userId, int depth)
{
    // The list nests a few levels; the bound keeps a cyclic document finite.
    if (!folder || depth > 32)
        return 0;
    int found = 0;
    RDF_Cursor children = RDF_GetChildren(folder);
    while (!found) {
        RDF_Resource child = RDF_Next(children);
        if (!child)
            break;
        if (RDF_IsContainer(child)) {
            found = FindInFolder(child, userId, depth + 1);
        } else if (CContact* contact = Contact_FromResource(child)) {
            const char* id = contact->GetId();
            found = *id && strcmp(id, userId) == 0;
        }
    }
    RDF_DisposeCursor(children);
    return found;
}

}  // namespace

void Tree_SetFortuneLink(const TREEFORTUNELINK* link)
{
    g_FortuneLink = link ? *link : TREEFORTUNELINK();
}

int Tree_CompatWithBuddyItem(CTreeItem* item)
{
    return g_FortuneLink.CompatWithBuddyItem ? g_FortuneLink.CompatWithBuddyItem(item) : 0;
}

int Tree_CompatWithContact(const char* id, RDF_Resource resource)
{
    return g_FortuneLink.CompatWithContact ? g_FortuneLink.CompatWithContact(id, resource) : 0;
}

int Tree_CompatWithGroup(CTreeItem* group)
{
    return g_FortuneLink.CompatWithGroup ? g_FortuneLink.CompatWithGroup(group) : 0;
}

int Tree_CompatScoreText(char* text, size_t size, RDF_Resource buddy)
{
    return g_FortuneLink.ScoreText ? g_FortuneLink.ScoreText(text, size, buddy) : 0;
}

int Tree_AddBestMatches(CChannelPane* pane, HTREEITEM folder, RDF_Resource results)
{
    return g_FortuneLink.AddBestMatches ? g_FortuneLink.AddBestMatches(pane, folder, results) : 0;
}

int Tree_QueryBestMatches(RDF_Resource results)
{
    return g_FortuneLink.QueryBestMatches ? g_FortuneLink.QueryBestMatches(results) : 0;
}

void Tree_SetSendDialogOpener(TREESENDDIALOGPROC opener)
{
    g_SendDialogOpener = opener;
}

void Tree_SetChatStartOpener(TREECHATSTARTPROC opener)
{
    g_ChatStartOpener = opener;
}

int Tree_OpenMessageDialog(const char* ids, const char* names, HWND owner, RDF_Resource)
{
    if (!g_SendDialogOpener)
        return 0;
    OpenSendDialog(owner, ids, names, 1);
    return 1;
}

int Tree_OpenChatRequestDialog(const char* ids, const char* names, HWND owner)
{
    return static_cast<int>(OpenSendDialog(owner, ids, names, 2));
}

int Tree_OpenFileSendDialog(const char* ids, const char* names, HWND owner)
{
    return static_cast<int>(OpenSendDialog(owner, ids, names, 4));
}

int Tree_OpenFileSendForFile(const char* path, HWND owner)
{
    return static_cast<int>(OpenSendDialog(owner, nullptr, nullptr, 4, path));
}

int Tree_OpenChatInviteDialog(const char* ids, const char* names, const char* roomUrl, const char* category)
{
    return g_ChatStartOpener ? g_ChatStartOpener(Main_GetWindow(), ids, names, roomUrl, category) : 0;
}

int Tree_OpenProfile(const char* id, HWND owner)
{
    if (!id || !*id)
        return 0;
    return static_cast<int>(Main_ShowUserProfile(Main_GetInstance(), OwnerOr(owner), id));
}

int Tree_DefaultCommand(HWND tree, int command, RDF_Resource)
{
    switch (command) {
    case 40007:
        Tree_OpenMessageDialog(nullptr, nullptr, nullptr, nullptr);
        return 1;
    case 40008:
        Tree_OpenChatRequestDialog(nullptr, nullptr, nullptr);
        return 1;
    case 40033:
        return 1;
    case 40484:
        Tree_ExpandAll(tree, nullptr, 2);
        return 1;
    case 40485:
        Tree_ExpandAll(tree, nullptr, 1);
        return 1;
    default:
        return 0;
    }
}

int Util_IsInBuddyList(const char* userId)
{
    if (!userId || !*userId)
        return 0;
    RDF_Resource root = RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 1), 0);
    return Util_FindBuddyInFolder(root, userId);
}

int Util_FindBuddyInFolder(RDF_Resource folder, const char* userId)
{
    return userId ? FindInFolder(folder, userId, 0) : 0;
}
