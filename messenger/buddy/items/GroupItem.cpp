// Folders of buddies and their count labels.
#include "BuddyItems.h"

#include "BuddyTree.h"
#include "PaneLink.h"
#include "TreeFactory.h"

#include <cstdio>
#include <string>

namespace {

void SetText(CTreeItem* item, const std::string& text)
{
    if (!item->GetTreeWnd() || !item->GetHandle())
        return;
    TVITEMA tv = {};
    tv.mask = TVIF_TEXT | TVIF_HANDLE;
    tv.hItem = item->GetHandle();
    tv.pszText = const_cast<char*>(text.c_str());
    SendMessageA(item->GetTreeWnd(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&tv));
}

std::string LabelOf(CTreeItem* item)
{
    char label[512];
    item->GetLabel(label, sizeof label);
    return label;
}

std::string Counted(const std::string& label, int online, int total, bool onlineOnly)
{
    char counts[40];
    if (onlineOnly)
        snprintf(counts, sizeof counts, "(%d)", online);
    else
        snprintf(counts, sizeof counts, "(%d/%d)", online, total);
    return label + counts;
}

}  // namespace

CGroupItem::CGroupItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane, int kind, int subMenu)
    : CTreeItem(resource, handle, pane, kind), m_SubMenu(subMenu)
{
}

bool CGroupItem::IsOnline()
{
    for (CTreeItem* child = GetFirstChild(); child; child = child->GetNextSibling())
        if (child->IsOnline())
            return true;
    return false;
}

int CGroupItem::Refresh()
{
    int online = 0;
    int total = 0;
    for (CTreeItem* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        ++total;
        if (child->IsOnline() || child->GetImage(0) == 2)
            ++online;
    }
    SetText(this, Counted(LabelOf(this), online, total, false));
    return 1;
}

CPBuddyGroupItem::CPBuddyGroupItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
    : CGroupItem(resource, handle, pane, TREE_KIND_OWN_GROUP, 1)
{
}

int CPBuddyGroupItem::Refresh()
{
    int online = 0;
    int total = 0;
    Tree_CountBuddies(this, &online, &total);
    const bool onlineOnly = GetPane() && PaneLink_ShowOnlyOnlineMembers();
    SetText(this, Counted(LabelOf(this), online, total, onlineOnly));
    CTreeItem* parent = GetParentItem();
    if (parent && parent->GetKind() == TREE_KIND_OWN_GROUP)
        parent->Refresh();
    return 1;
}

CMemberFolderItem::CMemberFolderItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
    : CGroupItem(resource, handle, pane, TREE_KIND_MEMBER_FOLDER, 3)
{
}

CCondiFolderItem::CCondiFolderItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
    : CGroupItem(resource, handle, pane, TREE_KIND_SEARCH_FOLDER, 6)
{
}

CMatchFolderItem::CMatchFolderItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane)
    : CGroupItem(resource, handle, pane, TREE_KIND_SEARCH_FOLDER, 8)
{
}

void Tree_CountBuddies(CTreeItem* group, int* online, int* total)
{
    if (!group)
        return;
    for (CTreeItem* child = group->GetFirstChild(); child; child = child->GetNextSibling()) {
        const int kind = child->GetKind();
        if (CTreeItem::IsBuddy(child)) {
            ++*total;
            if (child->IsOnline())
                ++*online;
        } else if (kind == TREE_KIND_OWN_GROUP || kind == TREE_KIND_MEMBER_FOLDER) {
            Tree_CountBuddies(child, online, total);
        }
    }
}
