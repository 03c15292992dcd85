#include "TreeFactory.h"

#include "BuddyItems.h"
#include "ChatItemLink.h"
#include "LinkItems.h"
#include "MainMessages.h"
#include "PaneLink.h"
#include "TreeItem.h"
#include "rdflib.h"

#include <cstring>
#include <initializer_list>

namespace {

bool TypeIs(const char* type, const char* word)
{
    return startsWith(word, type) != 0;
}

bool TypeIsAny(const char* type, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (TypeIs(type, word))
            return true;
    return false;
}

int ChatClassOf(RDF_Resource resource)
{
    const char* chatClass = RDF_GetProperty(resource, "chatclass");
    if (chatClass && strcmp(chatClass, "1") == 0)
        return 1;
    if (chatClass && strcmp(chatClass, "2") == 0)
        return 2;
    return 0;
}

CTreeItem* ByUrl(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
{
    const char* url = RDF_GetPropertyUrl(resource, "url");
    if (startsWith("mailto:", url))
        return new CMailtoItem(resource, handle, pane);
    if (url && *url)
        return new CLinkItem(resource, handle, pane);
    return new CTreeItem(resource, handle, pane);
}

}  // namespace

CTreeItem* Tree_CreateItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
{
    const char* id = resource ? RDF_GetResourceId(resource) : nullptr;
    if (!id || !*id)
        return nullptr;
    if (startsWith("pmtp://", id))
        return Tree_CreateBuddyItem(resource, handle, pane);
    const char* type = RDF_GetProperty(resource, "type");
    if (!type)
        return ByUrl(resource, handle, pane);
    if (TypeIs(type, "PBuddy"))
        return new CPBuddyGroupItem(resource, handle, pane);
    if (TypeIsAny(type, {"ClubMembers", "QPNFolder"}))
        return new CMemberFolderItem(resource, handle, pane);
    if (TypeIsAny(type, {"CondiBuddyFolder", "PartnerBuddyFolder", "InstantBuddyFolder"}))
        return new CCondiFolderItem(resource, handle, pane);
    if (TypeIs(type, "MatchBuddyFolder"))
        return new CMatchFolderItem(resource, handle, pane);
    if (TypeIsAny(type, {"ClubChatFolder", "ChatFolder"}))
        return Tree_MakeChatItem(CHAT_ITEM_FOLDER, 0, resource, handle, pane);
    if (TypeIs(type, "ClubChatRoom"))
        return Tree_MakeChatItem(CHAT_ITEM_ROOM, 0, resource, handle, pane);
    if (TypeIs(type, "PWaitRoom"))
        return Tree_MakeChatItem(CHAT_ITEM_PWAITROOM, 0, resource, handle, pane);
    if (TypeIs(type, "CWaitRoom"))
        return Tree_MakeChatItem(CHAT_ITEM_CWAITROOM, 0, resource, handle, pane);
    if (TypeIs(type, "PChatFolder"))
        return Tree_MakeChatItem(CHAT_ITEM_FOLDER, ChatClassOf(resource), resource, handle, pane);
    if (TypeIs(type, "PChatRoom"))
        return Tree_MakeChatItem(CHAT_ITEM_ROOM, ChatClassOf(resource), resource, handle, pane);
    if (strcmp(type, "Club") == 0) {
        const char* joined = RDF_GetProperty(resource, "Joined");
        if (joined && (*joined == 'Y' || *joined == 'y'))
            return new CJoinedClubItem(resource, handle, pane);
        return new CClubJoinItem(resource, handle, pane);
    }
    if (TypeIs(type, "ScheduleInfo"))
        return new CInfoItem(resource, handle, pane, INFO_SCHEDULE);
    if (TypeIs(type, "MemberInfo"))
        return new CInfoItem(resource, handle, pane, INFO_MEMBERS);
    if (TypeIs(type, "CreatedInfo"))
        return new CInfoItem(resource, handle, pane, INFO_CREATED);
    if (TypeIs(type, "Command"))
        return new CCommandItem(resource, handle, pane);
    if (TypeIs(type, "File"))
        return new CFileItem(resource, handle, pane);
    if (TypeIs(type, "Separator"))
        return new CTreeItem(resource, handle, pane);
    return ByUrl(resource, handle, pane);
}

CTreeItem* Tree_CreateBuddyItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
{
    const char* type = RDF_GetProperty(resource, "type");
    if (!type)
        return new CClubBuddyItem(resource, handle, pane);
    if (TypeIs(type, "PBuddy") && PaneLink_GetSubMenuIndex(pane) == 0)
        return new CPBuddyItem(resource, handle, pane);
    if (TypeIsAny(type, {"CondiBuddy", "PartnerBuddy", "InstantBuddy"})) {
        // A search result the user already has in the pane is not shown twice.
        RDF_Resource root = PaneLink_GetRoot(pane);
        if (root && RDF_FindDescendant(root, resource))
            return nullptr;
        return new CCondQuillItem(resource, handle, pane);
    }
    if (TypeIs(type, "ClubBuddy"))
        return new CClubBuddyItem(resource, handle, pane);
    if (TypeIs(type, "ChatBuddy"))
        return new CChatBuddyItem(resource, handle, pane);
    if (TypeIs(type, "MatchBuddyItem"))
        return new CMatchBuddyItem(resource, handle, pane);
    return new CClubBuddyItem(resource, handle, pane);
}

CTreeItem* Tree_ItemFromHandle(HWND tree, HTREEITEM handle)
{
    if (!tree || !handle)
        return nullptr;
    TVITEMA item = {};
    item.mask = TVIF_PARAM | TVIF_HANDLE;
    item.hItem = handle;
    if (!SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return nullptr;
    return reinterpret_cast<CTreeItem*>(item.lParam);
}

void Tree_DeleteChildItems(HWND tree, HTREEITEM parent)
{
    if (!tree)
        return;
    HTREEITEM child = parent ? TreeView_GetChild(tree, parent) : TreeView_GetRoot(tree);
    while (child) {
        HTREEITEM next = TreeView_GetNextSibling(tree, child);
        Tree_DeleteChildItems(tree, child);
        delete Tree_ItemFromHandle(tree, child);
        TreeView_DeleteItem(tree, child);
        child = next;
    }
    Tree_DestroyHiddenItems(tree, parent);
}

void Tree_DeleteItem(CTreeItem* item)
{
    if (!item)
        return;
    HWND tree = item->GetTreeWnd();
    HTREEITEM handle = item->GetHandle();
    delete item;
    if (tree && handle)
        TreeView_DeleteItem(tree, handle);
}
