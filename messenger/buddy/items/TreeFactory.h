// The item factory and the tree-wide item operations the panes and the main
// window call.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "rdf.h"

class CChannelPane;
class CTreeItem;

// The item object for a resource, chosen by its "type" (or its "pmtp://"
// id); null when the resource has no id or no item is wanted. The caller
// sets the tree window and the parent handle, inserts the tree-view item
// with the object as lParam, then calls CTreeItem::SetHandle.
CTreeItem* Tree_CreateItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane);
// The factory's branch for "pmtp://" ids.
CTreeItem* Tree_CreateBuddyItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane);

// The object stored as the tree-view item's lParam; null for a null handle
// or a failed query.
CTreeItem* Tree_ItemFromHandle(HWND tree, HTREEITEM handle);

// TVN_ITEMEXPANDED from any pane tree.
void Tree_OnItemExpanded(const NMTREEVIEWA* notify);

// Destroys, depth first, the objects and tree-view items of every
// descendant of parent (of the whole tree for a null parent).
void Tree_DeleteChildItems(HWND tree, HTREEITEM parent);

// The item's object is destroyed and then its tree-view item deleted.
void Tree_DeleteItem(CTreeItem* item);

// The refresh timer's tick, for the timer and for tests.
void Tree_OnRefreshTimer(UINT_PTR timerId);

// Destroys the items that wait outside the tree to be shown under parent
// (buddies hidden while offline); a pane runs it for the top level (null)
// before its tree goes. Items destroy those below themselves.
void Tree_DestroyHiddenItems(HWND tree, HTREEITEM parent);
