#include "BuddyTree.h"
#include "ListNotices.h"

#include "BuddyItems.h"
#include "BuddyItemsIds.h"
#include "Contact.h"
#include "HeapText.h"
#include "LangResIds.h"
#include "PaneLink.h"
#include "ResourceAttachment.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "ServiceDomains.h"
#include "Session.h"
#include "TreeBatch.h"
#include "TreeFactory.h"
#include "TreeItemsInternal.h"
#include "rdflib.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const WPARAM kPresenceNodeList = 40205;
// Room for the home domain behind the longest id accepted.
const size_t kIdRoom = kContactMaxIdLength + 64;

RDF_Resource BuddyRoot(int create)
{
    return RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), create);
}

HTREEITEM InsertItem(HWND tree, HTREEITEM parent, HTREEITEM after, CTreeItem* item, const char* text, int children)
{
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = const_cast<char*>(text);
    insert.item.lParam = reinterpret_cast<LPARAM>(item);
    insert.item.iImage = item->GetImage(0);
    insert.item.iSelectedImage = insert.item.iImage;
    insert.item.cChildren = children;
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

void ShowNewItem(HWND tree, HTREEITEM parent, HTREEITEM handle)
{
    TreeView_EnsureVisible(tree, handle);
    if (parent && TreeView_GetChild(tree, parent))
        TreeView_Expand(tree, parent, TVE_EXPAND);
    TreeView_SelectItem(tree, handle);
}

bool EndsWithNumericDomain(const std::string& id)
{
    const std::string tail = std::string("@") + SERVICE_NUMERIC_ID_DOMAIN;
    return id.size() >= tail.size() && _stricmp(id.c_str() + id.size() - tail.size(), tail.c_str()) == 0;
}

void Collect(CTreeItem* folder, int onlineOnly, int skipNumeric, bool names, std::vector<std::string>* parts)
{
    for (CTreeItem* child = folder->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (child->HasChildren()) {
            Collect(child, onlineOnly, skipNumeric, names, parts);
            continue;
        }
        CContact* contact = Contact_FromResource(child->GetResource());
        if (!contact || (onlineOnly && !child->IsOnline()))
            continue;
        const std::string id = contact->GetId();
        if (names)
            parts->push_back(contact->GetNickName(1));
        else if (!skipNumeric || !EndsWithNumericDomain(id))
            parts->push_back(id);
    }
}

char* Joined(const std::vector<std::string>& parts)
{
    if (parts.empty())
        return nullptr;
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty())
            text += ' ';
        text += part;
    }
    return strdup(text.c_str());
}

void RelabelBelow(RDF_Resource folder, int depth)
{
    // Folders nest only a few levels; the bound keeps a cyclic list finite.
    if (!folder || depth > 32)
        return;
    RDF_Cursor children = RDF_GetChildren(folder);
    while (RDF_Resource child = RDF_Next(children)) {
        if (RDF_IsContainer(child))
            RelabelBelow(child, depth + 1);
        else if (CResourceRecord* record = Contact_GetRecord(child))
            if (record->GetType() == RECORD_CONTACT)
                static_cast<CContact*>(record)->RelabelItems();
    }
    RDF_DisposeCursor(children);
}

}  // namespace

HTREEITEM Tree_FindInsertPosition(HWND tree, HTREEITEM parent, int kind)
{
    HTREEITEM first = parent ? TreeView_GetChild(tree, parent) : nullptr;
    if (!first || !Tree_ItemFromHandle(tree, parent))
        first = TreeView_GetRoot(tree);
    HTREEITEM found = nullptr;
    for (HTREEITEM child = first; child; child = TreeView_GetNextSibling(tree, child)) {
        CTreeItem* item = Tree_ItemFromHandle(tree, child);
        const int childKind = item ? item->GetKind() : -1;
        if (kind == TREE_KIND_OWN_BUDDY && (childKind == TREE_KIND_OWN_GROUP || childKind == TREE_KIND_OWN_BUDDY))
            found = child;
        else if (kind == TREE_KIND_OWN_GROUP && childKind == TREE_KIND_OWN_GROUP)
            found = child;
    }
    return found ? found : TVI_FIRST;
}

HTREEITEM CInsertPositions::Find(int kind)
{
    if (!m_Known) {
        // A parent without children or without an object is answered from
        // the top level: nothing there to keep.
        const bool ownChildren = !m_Parent ||
            (TreeView_GetChild(m_Tree, m_Parent) && Tree_ItemFromHandle(m_Tree, m_Parent));
        if (!ownChildren)
            return Tree_FindInsertPosition(m_Tree, m_Parent, kind);
        m_LastGroup = Tree_FindInsertPosition(m_Tree, m_Parent, TREE_KIND_OWN_GROUP);
        m_LastGroupOrBuddy = Tree_FindInsertPosition(m_Tree, m_Parent, TREE_KIND_OWN_BUDDY);
        m_Known = true;
    }
    return kind == TREE_KIND_OWN_GROUP ? m_LastGroup : m_LastGroupOrBuddy;
}

void CInsertPositions::Inserted(int kind, HTREEITEM handle)
{
    if (!m_Known || !handle)
        return;
    if (kind == TREE_KIND_OWN_GROUP) {
        // A group goes in front of the buddies, unless there are none yet.
        if (m_LastGroupOrBuddy == m_LastGroup)
            m_LastGroupOrBuddy = handle;
        m_LastGroup = handle;
    } else if (kind == TREE_KIND_OWN_BUDDY) {
        m_LastGroupOrBuddy = handle;
    }
}

int Tree_InsertBuddy(HWND owner, const TreeGroupRecord* group, const char* id, const char* nickname,
                     HTREEITEM insertAfter)
{
    if (!group || !id || !*id)
        return 0;
    std::string qualified(kIdRoom, '\0');
    Util_StripSpaces(&qualified[0], qualified.size(), id);
    // A longer id is refused: cut short it could name somebody else.
    if (strlen(qualified.c_str()) > kContactMaxIdLength || !Config_AppendHomeDomain(&qualified[0], qualified.size())) {
        MessageBoxA(owner, Util_GetResString(IDS_TREE_ID_TOO_LONG, 1), Util_GetResString(IDS_BOX_CAPTION, 1), MB_OK);
        return 0;
    }
    qualified.resize(strlen(qualified.c_str()));
    if (qualified == g_Session.GetFullId()) {
        MessageBoxA(owner, Util_GetResString(IDS_TREE_ADD_SELF, 1), Util_GetResString(IDS_BOX_CAPTION, 1), MB_OK);
        return 0;
    }
    const std::string url = "pmtp:///" + qualified;
    if (RDF_Resource existing = RDF_FindChildById(group->Resource, url.c_str())) {
        if (CContact* contact = Contact_FromResource(existing)) {
            char who[600];
            snprintf(who, sizeof who, "%s(%s)", contact->GetNickName(1), contact->GetId());
            char text[1200];
            snprintf(text, sizeof text, Util_GetResString(IDS_TREE_ALREADY_IN, 1), who);
            MessageBoxA(owner, text, Util_GetResString(IDS_BOX_CAPTION, 1), MB_OK);
        }
        return 0;
    }
    RDF_Resource buddy = RDF_GetResource(RDFLib_GetDB(), url.c_str(), 1);
    if (!buddy)
        return 0;
    RDF_SetProperty(buddy, "NickName", nickname && *nickname ? nickname : qualified.c_str());
    RDF_SetProperty(buddy, "type", "PBuddyItem");

    CChannelPane* pane = PaneLink_GetBuddyListPane();
    CTreeItem* item = Tree_CreateItem(buddy, nullptr, pane);
    if (!item)
        return 0;
    item->SetTreeWnd(group->Tree);
    item->SetParentHandle(group->Handle);
    char label[512];
    item->GetLabel(label, sizeof label);
    HTREEITEM after = insertAfter ? insertAfter : Tree_FindInsertPosition(group->Tree, group->Handle, TREE_KIND_OWN_BUDDY);
    HTREEITEM handle = group->Tree ? InsertItem(group->Tree, group->Handle, after, item, label, 0) : nullptr;
    if (handle) {
        ShowNewItem(group->Tree, group->Handle, handle);
        item->SetHandle(handle);
    }
    RDF_AppendChild(group->Resource, buddy);
    Tree_PostPresence(kPresenceNodeList, buddy);
    Tree_PostNewBuddy(buddy);
    Tree_AnnounceListChange(buddy, 1);
    Tree_PostSaveBuddyList();
    return 1;
}

int Tree_NewGroup(const TreeGroupRecord* group, const char* name)
{
    if (!group)
        return 0;
    TreeGroupRecord target = *group;
    if (Tree_GetAddGroupToRoot() == 1) {
        target.Handle = nullptr;
        target.Resource = BuddyRoot(0);
    }
    if (!target.Resource)
        return 0;
    RDF_Resource resource = RDF_MakeTempResource();
    if (!resource)
        return 0;
    RDF_SetProperty(resource, "name", name ? name : "");
    RDF_SetProperty(resource, "type", "PBuddyGroup");
    RDF_SetContainer(resource, 1);
    CTreeItem* item = Tree_CreateItem(resource, nullptr, PaneLink_GetBuddyListPane());
    if (!item)
        return 0;
    item->SetTreeWnd(target.Tree);
    item->SetParentHandle(target.Handle);
    HTREEITEM after = Tree_FindInsertPosition(target.Tree, target.Handle, TREE_KIND_OWN_GROUP);
    HTREEITEM handle = target.Tree ? InsertItem(target.Tree, target.Handle, after, item, name ? name : "", 1) : nullptr;
    if (handle) {
        ShowNewItem(target.Tree, target.Handle, handle);
        item->SetHandle(handle);
    }
    RDF_AppendChild(target.Resource, resource);
    Tree_PostSaveBuddyList();
    return 1;
}

int Tree_AddBuddyToChosenGroup(HWND owner, const char* id, const char* nickname)
{
    CChannelPane* pane = PaneLink_GetBuddyListPane();
    HWND tree = PaneLink_GetTree(pane);
    if (!pane || !tree)
        return 0;
    HTREEITEM chosen = nullptr;
    if (!Tree_ChooseGroup(owner, &chosen))
        return 0;
    TreeGroupRecord group = {tree, nullptr, PaneLink_GetRoot(pane)};
    CTreeItem* item = Tree_ItemFromHandle(tree, chosen);
    if (item && item->GetKind() == TREE_KIND_OWN_GROUP) {
        group.Handle = chosen;
        group.Resource = item->GetResource();
    } else if (item && item->GetKind() == TREE_KIND_OWN_BUDDY) {
        CTreeItem* parent = item->GetParentItem();
        if (parent && parent->GetKind() == TREE_KIND_OWN_GROUP) {
            group.Handle = parent->GetHandle();
            group.Resource = parent->GetResource();
        }
    }
    return Tree_InsertBuddy(owner, &group, id, nickname, nullptr);
}

char* Tree_CollectIds(CTreeItem* folder, int onlineOnly, int skipNumericDomain)
{
    if (!folder)
        return nullptr;
    std::vector<std::string> parts;
    Collect(folder, onlineOnly, skipNumericDomain, false, &parts);
    return Joined(parts);
}

char* Tree_CollectNames(CTreeItem* folder, int onlineOnly)
{
    if (!folder)
        return nullptr;
    std::vector<std::string> parts;
    Collect(folder, onlineOnly, 0, true, &parts);
    return Joined(parts);
}

void Tree_RelabelAll(void)
{
    CTreeBatch batch;
    RelabelBelow(BuddyRoot(0), 0);
}

HTREEITEM Tree_FindItemByResource(HWND tree, HTREEITEM parent, RDF_Resource resource)
{
    if (!tree || !resource)
        return nullptr;
    HTREEITEM child = parent ? TreeView_GetChild(tree, parent) : TreeView_GetRoot(tree);
    for (; child; child = TreeView_GetNextSibling(tree, child)) {
        CTreeItem* item = Tree_ItemFromHandle(tree, child);
        if (item && item->GetResource() == resource)
            return child;
        if (HTREEITEM found = Tree_FindItemByResource(tree, child, resource))
            return found;
    }
    return nullptr;
}
