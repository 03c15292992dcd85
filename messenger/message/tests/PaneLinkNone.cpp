// The message windows' tests and pictures run without the buddy-list
// panes: the tree items they reach find no pane.
#include "PaneLink.h"

int PaneLink_GetSubMenuIndex(CChannelPane*) { return -1; }
RDF_Resource PaneLink_GetRoot(CChannelPane*) { return nullptr; }
int PaneLink_Populate(CChannelPane*, HTREEITEM, RDF_Resource, int, int, HTREEITEM) { return 0; }
HTREEITEM PaneLink_AddItem(CChannelPane*, HTREEITEM, RDF_Resource, HTREEITEM) { return nullptr; }
CChannelPane* PaneLink_GetBuddyListPane(void) { return nullptr; }
HWND PaneLink_GetTree(CChannelPane*) { return nullptr; }
int PaneLink_ShowOnlyOnlineMembers(void) { return 0; }
HIMAGELIST PaneLink_GetTreeImageList(void) { return nullptr; }
HIMAGELIST PaneLink_CreateTreeImageList(COLORREF, COLORREF) { return nullptr; }
HBITMAP PaneLink_GetTreeBitmap(int) { return nullptr; }
void Tree_ExpandAll(HWND, HTREEITEM, int) {}
