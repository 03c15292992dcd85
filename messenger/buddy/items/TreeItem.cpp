#include "TreeItem.h"

#include "Contact.h"
#include "ItemRequest.h"
#include "PaneLink.h"
#include "RemoteIcon.h"
#include "ResourceAttachment.h"
#include "SkinRes.h"
#include "TreeFactory.h"
#include "TreeItemsInternal.h"
#include "TreeOpeners.h"
#include "rdflib.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace {

// Every item alive, so that items that are not in a tree at the moment (a
// buddy hidden while offline) are still found when their parent goes.
std::set<CTreeItem*>& LiveItems()
{
    static std::set<CTreeItem*> items;
    return items;
}

bool IsDigitsOnly(const char* text)
{
    if (!text || !*text)
        return false;
    for (; *text; ++text)
        if (!isdigit(static_cast<unsigned char>(*text)))
            return false;
    return true;
}

void ClearParam(HWND tree, HTREEITEM handle)
{
    TVITEMA item = {};
    item.mask = TVIF_PARAM | TVIF_HANDLE;
    item.hItem = handle;
    item.lParam = 0;
    SendMessageA(tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

CTreeItem::CTreeItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane, int kind)
    : m_Resource(resource), m_Handle(handle), m_ParentHandle(nullptr), m_Tree(nullptr), m_Pane(pane), m_Kind(kind),
      m_FetchPending(0), m_RefreshTimer(0), m_RefreshPeriod(0), m_RefreshPending(0), m_RemoteIcon(nullptr),
      m_Requests(nullptr)
{
    LiveItems().insert(this);
    if (CTreeItemList* items = Contact_GetItemList(m_Resource, 1))
        items->Add(this);
    StartRefreshTimer();
}

CTreeItem::~CTreeItem()
{
    LiveItems().erase(this);
    if (m_Tree && m_Handle) {
        std::vector<HTREEITEM> children;
        for (HTREEITEM child = TreeView_GetChild(m_Tree, m_Handle); child;
             child = TreeView_GetNextSibling(m_Tree, child))
            children.push_back(child);
        for (HTREEITEM child : children) {
            delete Tree_ItemFromHandle(m_Tree, child);
            ClearParam(m_Tree, child);
        }
        Tree_DestroyHiddenItems(m_Tree, m_Handle);
        ClearParam(m_Tree, m_Handle);
    }
    if (CTreeItemList* items = Contact_GetItemList(m_Resource, 0))
        items->Remove(this);
    StopRefreshTimer();
    if (m_RemoteIcon)
        m_RemoteIcon->RemoveWaiting(this);
    while (m_Requests)
        m_Requests->ForgetItem();
}

int CTreeItem::GetKind() const
{
    return m_Kind;
}

HTREEITEM CTreeItem::SetHandle(HTREEITEM handle)
{
    HTREEITEM previous = m_Handle;
    m_Handle = handle;
    StartRefreshTimer();
    return previous;
}

bool CTreeItem::IsOnline()
{
    return false;
}

bool CTreeItem::ShowContextMenu(HWND owner)
{
    const int menuId = GetMenuId();
    const int subMenu = GetSubMenuIndex();
    if (menuId == -1 || subMenu == -1)
        return false;
    HMENU menu = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(menuId));
    if (!menu)
        return false;
    HMENU popup = GetSubMenu(menu, subMenu);
    if (popup) {
        if (PaneLink_ShowOnlyOnlineMembers())
            CheckMenuItem(popup, 40073, MF_BYCOMMAND | MF_CHECKED);
        if (CContact* contact = Contact_FromResource(m_Resource))
            Tree_GreyForContact(popup, contact);
        POINT cursor = {};
        GetCursorPos(&cursor);
        TrackPopupMenu(popup, TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, owner, nullptr);
    }
    DestroyMenu(menu);
    return true;
}

int CTreeItem::GetMenuId() const
{
    return -1;
}

int CTreeItem::GetSubMenuIndex() const
{
    return -1;
}

int CTreeItem::OnCommand(int command, RDF_Resource data)
{
    return Tree_DefaultCommand(m_Tree, command, data);
}

int CTreeItem::Reserved() const
{
    return 1;
}

int CTreeItem::GetImage(int expanded)
{
    if (HasChildren())
        return GetIconIndex(expanded, expanded ? TREE_IMAGE_FOLDER_OPEN : TREE_IMAGE_FOLDER_CLOSED);
    return GetIconIndex(expanded, TREE_IMAGE_LEAF);
}

int CTreeItem::Toggle()
{
    Expand(IsExpanded() ? 0 : 1);
    return 1;
}

int CTreeItem::Refresh()
{
    return Reload(IsExpanded() ? 1 : 0);
}

int CTreeItem::GetLabel(char* destination, int length)
{
    if (!destination || length < 1)
        return 0;
    const char* name = m_Resource ? RDF_GetResourceName(RDFLib_GetDB(), m_Resource) : nullptr;
    const size_t room = static_cast<size_t>(length) - 1;
    size_t count = name ? strlen(name) : 0;
    if (count > room)
        count = room;
    if (count)
        memcpy(destination, name, count);
    destination[count] = '\0';
    return static_cast<int>(count);
}

void CTreeItem::UpdateDisplay(const char*, int, const char*)
{
}

RDF_Resource CTreeItem::SetResource(RDF_Resource resource)
{
    RDF_Resource previous = m_Resource;
    if (resource != previous) {
        if (CTreeItemList* items = Contact_GetItemList(previous, 0))
            items->Remove(this);
        m_Resource = resource;
        if (CTreeItemList* items = Contact_GetItemList(m_Resource, 1))
            items->Add(this);
    }
    StartRefreshTimer();
    return previous;
}

HWND CTreeItem::SetTreeWnd(HWND tree)
{
    HWND previous = m_Tree;
    m_Tree = tree;
    return previous;
}

CTreeItem* CTreeItem::GetParentItem() const
{
    if (m_Tree && m_Handle)
        if (HTREEITEM parent = TreeView_GetParent(m_Tree, m_Handle))
            return Tree_ItemFromHandle(m_Tree, parent);
    return Tree_ItemFromHandle(m_Tree, m_ParentHandle);
}

CTreeItem* CTreeItem::GetFirstChild() const
{
    if (!m_Tree || !m_Handle)
        return nullptr;
    return Tree_ItemFromHandle(m_Tree, TreeView_GetChild(m_Tree, m_Handle));
}

CTreeItem* CTreeItem::GetNextSibling() const
{
    if (!m_Tree || !m_Handle)
        return nullptr;
    return Tree_ItemFromHandle(m_Tree, TreeView_GetNextSibling(m_Tree, m_Handle));
}

bool CTreeItem::HasChildren() const
{
    if (!m_Resource || !m_Handle)
        return false;
    const char* rdfurl = RDF_GetProperty(m_Resource, "rdfurl");
    if (RDF_IsContainer(m_Resource) || (rdfurl && *rdfurl))
        return true;
    TVITEMA item = {};
    item.mask = TVIF_CHILDREN | TVIF_HANDLE;
    item.hItem = m_Handle;
    return SendMessageA(m_Tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) && item.cChildren != 0;
}

bool CTreeItem::IsExpanded()
{
    if (!m_Handle || !m_Tree)
        return false;
    if (TreeView_GetItemState(m_Tree, m_Handle, TVIS_EXPANDED) & TVIS_EXPANDED)
        return true;
    if (TreeView_GetChild(m_Tree, m_Handle))
        return false;
    // A folder without tree children counts as open while it shows its
    // open picture.
    TVITEMA item = {};
    item.mask = TVIF_IMAGE | TVIF_HANDLE;
    item.hItem = m_Handle;
    if (!SendMessageA(m_Tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return false;
    return item.iImage != GetImage(0);
}

void CTreeItem::Expand(int open)
{
    if (!m_Tree || !m_Handle)
        return;
    TreeView_Expand(m_Tree, m_Handle, open ? TVE_EXPAND : TVE_COLLAPSE);
    UpdateImage(open);
}

void CTreeItem::UpdateImage(int expanded)
{
    if (!m_Tree || !m_Handle)
        return;
    const int image = GetImage(expanded);
    TVITEMA item = {};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    item.hItem = m_Handle;
    item.iImage = image;
    item.iSelectedImage = image;
    SendMessageA(m_Tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

void CTreeItem::SetImagePair(int expanded, int collapsed)
{
    if (!m_Tree || !m_Handle)
        return;
    const int image = IsExpanded() ? expanded : collapsed;
    TVITEMA item = {};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    item.hItem = m_Handle;
    item.iImage = image;
    item.iSelectedImage = image;
    SendMessageA(m_Tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

void CTreeItem::UpdateLabel()
{
    if (!m_Pane || !m_Tree || !m_Handle)
        return;
    char label[512];
    GetLabel(label, sizeof label);
    TVITEMA item = {};
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = m_Handle;
    item.pszText = label;
    SendMessageA(m_Tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

int CTreeItem::GetIconIndex(int, int defaultImage)
{
    const char* icon = RDF_GetProperty(m_Resource, "Icon");
    if (!icon || !*icon)
        return defaultImage;
    if (IsDigitsOnly(icon))
        return atoi(icon);
    const char* url = RDF_GetPropertyUrl(m_Resource, "Icon");
    if (!url || !*url)
        return defaultImage;
    if (!m_RemoteIcon) {
        m_RemoteIcon = Tree_GetRemoteIcon(url);
        if (!m_RemoteIcon)
            return defaultImage;
        m_RemoteIcon->AddWaiting(this);
    }
    return m_RemoteIcon->GetImage(defaultImage);
}

int CTreeItem::GetFolderImage(int expanded)
{
    return GetIconIndex(expanded, expanded ? TREE_IMAGE_FOLDER_OPEN : TREE_IMAGE_FOLDER_CLOSED);
}

bool CTreeItem::IsBuddy(const CTreeItem* item)
{
    if (!item)
        return false;
    const int kind = item->GetKind();
    return kind >= TREE_KIND_OWN_BUDDY && kind <= TREE_KIND_CHAT_BUDDY;
}

void CTreeItem::AttachRequest(CItemRequest* request)
{
    request->SetNextOfItem(m_Requests);
    m_Requests = request;
}

void CTreeItem::DetachRequest(CItemRequest* request)
{
    for (CItemRequest** link = &m_Requests; *link; link = (*link)->NextOfItemLink()) {
        if (*link == request) {
            *link = request->GetNextOfItem();
            request->SetNextOfItem(nullptr);
            return;
        }
    }
}

int CTreeItem::PopulateFromRdfUrl()
{
    const char* rdfurl = RDF_GetPropertyUrl(m_Resource, "rdfurl");
    if (rdfurl && *rdfurl && RDF_FindResource(rdfurl)) {
        // The earlier reply of the same URL is still in the store: its
        // content goes under the item's own id, so the two stay apart.
        RDF_GetSubResource(RDF_GetResourceId(m_Resource), Tree_GetContentSuffix(), 1);
    }
    return PaneLink_Populate(m_Pane, m_Handle, m_Resource, 0, 1, TVI_LAST);
}

void Tree_DestroyHiddenItems(HWND tree, HTREEITEM parent)
{
    std::vector<CTreeItem*> hidden;
    for (CTreeItem* item : LiveItems())
        if (!item->GetHandle() && item->GetTreeWnd() == tree && item->GetParentHandle() == parent)
            hidden.push_back(item);
    for (CTreeItem* item : hidden)
        if (LiveItems().count(item))
            delete item;
}

bool Tree_IsLiveItem(const CTreeItem* item)
{
    return LiveItems().count(const_cast<CTreeItem*>(item)) != 0;
}
