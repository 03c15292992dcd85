// What the items ask of their owner pane (CChannelPane). The pane module
// is linked with the items as one group; these calls keep the items' own
// code and tests apart from the pane's class.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "rdf.h"

class CChannelPane;

// CChannelPane::GetSubMenuIndex; -1 for a null pane.
int PaneLink_GetSubMenuIndex(CChannelPane* pane);
// The container the pane's top level shows; null for a null pane.
RDF_Resource PaneLink_GetRoot(CChannelPane* pane);
// CChannelPane::Populate (parent handle, container, depth, expand,
// insert-after).
int PaneLink_Populate(CChannelPane* pane, HTREEITEM parent, RDF_Resource container, int depth, int expand,
                      HTREEITEM insertAfter);
// CChannelPane::AddItem: the new handle or null.
HTREEITEM PaneLink_AddItem(CChannelPane* pane, HTREEITEM parent, RDF_Resource resource, HTREEITEM insertAfter);
// The buddy-list pane (Pane_GetBuddyListPane) and its tree; null when
// there is none.
CChannelPane* PaneLink_GetBuddyListPane(void);
HWND PaneLink_GetTree(CChannelPane* pane);
// The option ShowOnlyOnlineMembers as the buddy-list pane keeps it.
int PaneLink_ShowOnlyOnlineMembers(void);
// The tree image list shared by every pane tree; a new list of the same
// pictures over another background (the caller owns it); one picture.
HIMAGELIST PaneLink_GetTreeImageList(void);
HIMAGELIST PaneLink_CreateTreeImageList(COLORREF keyColor, COLORREF backgroundColor);
HBITMAP PaneLink_GetTreeBitmap(int index);
// Tree_ExpandAll of the buddy-list pane's module: mode 2 expands, 1
// collapses every folder below parent.
void Tree_ExpandAll(HWND tree, HTREEITEM parent, int mode);
