// What a buddy item shows: its image and label from the contact record,
// and for the user's own buddies the showing and hiding by presence.
#include "BuddyItems.h"

#include "BuddyTree.h"
#include "Contact.h"
#include "PaneLink.h"
#include "ResourceAttachment.h"
#include "TreeBatch.h"
#include "TreeFactory.h"
#include "TreeItemsInternal.h"
#include "rdflib.h"

#include <cstring>

namespace {

const WPARAM kPresenceAskNode = 40178;

void SetTextAndImages(HWND tree, HTREEITEM handle, char* text, int image)
{
    TVITEMA item = {};
    item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    item.hItem = handle;
    item.pszText = text;
    item.iImage = image;
    item.iSelectedImage = image;
    SendMessageA(tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

CBuddyItem::CBuddyItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane, int kind, int subMenu)
    : CTreeItem(resource, handle, pane, TREE_KIND_BUDDY_BUILDING), m_SubMenu(subMenu)
{
    Tree_PostNewBuddy(resource);
    SetKind(kind);
}

HTREEITEM CBuddyItem::SetHandle(HTREEITEM handle)
{
    if (!IsBuddy())
        return nullptr;
    HTREEITEM previous = CTreeItem::SetHandle(handle);
    if (CTreeItemList* items = Contact_GetItemList(GetResource(), 1))
        items->Add(this);
    return previous;
}

HTREEITEM CBuddyItem::SetHandleSync(HTREEITEM handle)
{
    if (!IsBuddy())
        return nullptr;
    CBuddyItem::SetHandle(handle);
    RDF_Resource resource = GetResource();
    if (CContact* contact = Contact_FromResource(resource))
        contact->Update(resource);
    if (!RDF_GetProperty(resource, "url"))
        Tree_PostPresence(kPresenceAskNode, resource);
    return nullptr;
}

CContact* CBuddyItem::GetContact() const
{
    return Contact_FromResource(GetResource());
}

bool CBuddyItem::IsOnline()
{
    CContact* contact = IsBuddy() ? GetContact() : nullptr;
    return contact && contact->IsOnline();
}

bool CBuddyItem::IsReachable(int requireOnline)
{
    CContact* contact = IsBuddy() ? GetContact() : nullptr;
    return contact && contact->IsReachable(requireOnline);
}

int CBuddyItem::GetStatus()
{
    CContact* contact = IsBuddy() ? GetContact() : nullptr;
    return contact ? contact->GetStatus() : CONTACT_UNDETERMINED;
}

int CBuddyItem::GetImage(int)
{
    if (!IsBuddy())
        return 0;
    CContact* contact = GetContact();
    return contact ? contact->GetStatusIcon() : Contact_StatusIcon(CONTACT_UNDETERMINED);
}

int CBuddyItem::GetLabel(char* destination, int length)
{
    if (!IsBuddy() || !destination || length < 1)
        return 0;
    *destination = '\0';
    CContact* contact = GetContact();
    return contact ? contact->GetDisplayName(destination, length) : 0;
}

int CBuddyItem::Refresh()
{
    if (!IsBuddy())
        return 0;
    CContact* contact = GetContact();
    if (contact)
        UpdateDisplay(contact->GetNickName(1), contact->GetStatus(), contact->GetStatusText());
    Tree_RefreshParentFolder(this);
    return 1;
}

void CBuddyItem::UpdateDisplay(const char*, int, const char*)
{
    if (!IsBuddy() || !GetPane() || !Contact_GetRecord(GetResource()))
        return;
    if (GetKind() == TREE_KIND_OWN_BUDDY) {
        const bool online = IsOnline();
        if (!PaneLink_ShowOnlyOnlineMembers() || online) {
            if (!GetHandle())
                ShowInTree();
        } else if (GetHandle()) {
            RemoveFromTree();
        }
    }
    if (GetHandle() && GetTreeWnd()) {
        char label[512];
        GetLabel(label, sizeof label);
        SetTextAndImages(GetTreeWnd(), GetHandle(), label, GetImage(0));
    }
    Tree_RefreshParentFolder(this);
}

void CBuddyItem::ShowInTree()
{
    HWND tree = GetTreeWnd();
    if (!tree || !IsWindow(tree))
        return;
    char label[512];
    GetLabel(label, sizeof label);
    TVINSERTSTRUCTA insert = {};
    insert.hParent = GetParentHandle();
    insert.hInsertAfter = Tree_FindInsertPosition(tree, GetParentHandle(), TREE_KIND_OWN_BUDDY);
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = label;
    insert.item.lParam = reinterpret_cast<LPARAM>(static_cast<CTreeItem*>(this));
    insert.item.iImage = GetImage(0);
    insert.item.iSelectedImage = insert.item.iImage;
    insert.item.cChildren = 0;
    HTREEITEM handle = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    if (handle)
        SetHandle(handle);
}

void CBuddyItem::RemoveFromTree()
{
    HTREEITEM old = SetHandle(nullptr);
    if (old && GetTreeWnd())
        TreeView_DeleteItem(GetTreeWnd(), old);
}

void Tree_RefreshParentFolder(CTreeItem* item)
{
    CTreeItem* parent = item ? item->GetParentItem() : nullptr;
    if (!parent)
        return;
    const int kind = parent->GetKind();
    if (kind == TREE_KIND_OWN_GROUP || kind == TREE_KIND_MEMBER_FOLDER || kind == TREE_KIND_SEARCH_FOLDER)
        Tree_RefreshFolder(parent);
}
