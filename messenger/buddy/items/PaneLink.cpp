#include "PaneLink.h"

#include "BuddyListPane.h"
#include "ChannelPane.h"
#include "TreeImages.h"

int PaneLink_GetSubMenuIndex(CChannelPane* pane)
{
    return pane ? pane->GetSubMenuIndex() : -1;
}

RDF_Resource PaneLink_GetRoot(CChannelPane* pane)
{
    return pane ? pane->GetRoot() : nullptr;
}

int PaneLink_Populate(CChannelPane* pane, HTREEITEM parent, RDF_Resource container, int depth, int expand,
                      HTREEITEM insertAfter)
{
    return pane ? pane->Populate(parent, container, depth, expand, insertAfter) : 0;
}

HTREEITEM PaneLink_AddItem(CChannelPane* pane, HTREEITEM parent, RDF_Resource resource, HTREEITEM insertAfter)
{
    return pane ? pane->AddItem(parent, resource, insertAfter) : nullptr;
}

CChannelPane* PaneLink_GetBuddyListPane(void)
{
    return Pane_GetBuddyListPane();
}

HWND PaneLink_GetTree(CChannelPane* pane)
{
    return pane ? pane->GetTreeWindow() : nullptr;
}

int PaneLink_ShowOnlyOnlineMembers(void)
{
    return BuddyList_GetShowOnlyOnline();
}

HIMAGELIST PaneLink_GetTreeImageList(void)
{
    return Pane_GetTreeImageList();
}

HIMAGELIST PaneLink_CreateTreeImageList(COLORREF keyColor, COLORREF backgroundColor)
{
    return Pane_CreateTreeImageList(keyColor, backgroundColor);
}

HBITMAP PaneLink_GetTreeBitmap(int index)
{
    return Pane_GetTreeBitmap(index);
}
