// Drag and drop of buddies inside the buddy-list pane: a buddy dropped on a
// group or on a buddy of another group moves there, in the tree and in the
// store, and the list is saved.
#include "ChannelTabs.h"

#include "BuddyListPane.h"

#include "BuddyTree.h"
#include "TreeFactory.h"
#include "TreeItem.h"

#include "MainState.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "rdflib.h"

namespace {

const UINT kSaveBuddyList = 40157;

HIMAGELIST g_DragImage;
HTREEITEM g_Dragged;
bool g_Dragging;

// While the cursor rests outside the rows, the tree scrolls a line at a
// time on a timer, so the window keeps taking input between the lines.
struct CAutoScroll {
    UINT_PTR Timer;
    HWND Tree;
    UINT Message;
    WPARAM Line;
    POINT Cursor;
};
CAutoScroll g_Scroll;

void ScrollOneLine()
{
    ImageList_DragShowNolock(FALSE);
    SendMessageA(g_Scroll.Tree, g_Scroll.Message, g_Scroll.Line, 0);
    ImageList_DragShowNolock(TRUE);
}

void StopAutoScroll()
{
    if (g_Scroll.Timer)
        KillTimer(nullptr, g_Scroll.Timer);
    g_Scroll = CAutoScroll{};
}

void CALLBACK AutoScrollTick(HWND, UINT, UINT_PTR, DWORD)
{
    POINT cursor;
    // A right button or a cursor that moved on ends the repeat; the next
    // mouse move starts it again where it belongs.
    if (!g_Dragging || !IsWindow(g_Scroll.Tree) || (GetAsyncKeyState(VK_RBUTTON) & 0x8000) ||
        !GetCursorPos(&cursor) || cursor.x != g_Scroll.Cursor.x || cursor.y != g_Scroll.Cursor.y) {
        StopAutoScroll();
        return;
    }
    ScrollOneLine();
}

// Above, below, left of or right of the rows, checked in that order.
bool ScrollFor(UINT flags, UINT* message, WPARAM* line)
{
    if (flags & TVHT_ABOVE) {
        *message = WM_VSCROLL;
        *line = SB_LINEUP;
    } else if (flags & TVHT_BELOW) {
        *message = WM_VSCROLL;
        *line = SB_LINEDOWN;
    } else if (flags & TVHT_TOLEFT) {
        *message = WM_HSCROLL;
        *line = SB_LINELEFT;
    } else if (flags & TVHT_TORIGHT) {
        *message = WM_HSCROLL;
        *line = SB_LINERIGHT;
    } else {
        return false;
    }
    return true;
}

void StartAutoScroll(HWND tree, UINT message, WPARAM line, POINT screen)
{
    StopAutoScroll();
    g_Scroll.Tree = tree;
    g_Scroll.Message = message;
    g_Scroll.Line = line;
    g_Scroll.Cursor = screen;
    ScrollOneLine();
    const int period = Util_ReadDefaultInt("DragScrollMs", 50);
    g_Scroll.Timer = SetTimer(nullptr, 0, static_cast<UINT>(period > 0 ? period : 50), AutoScrollTick);
}

bool IsDropKind(CTreeItem* item)
{
    return item && (item->GetKind() == TREE_KIND_OWN_BUDDY || item->GetKind() == TREE_KIND_OWN_GROUP);
}

void BeginDrag(HWND tree, const NMTREEVIEWA* notify)
{
    CTreeItem* item = Tree_ItemFromHandle(tree, notify->itemNew.hItem);
    if (!CTreeItem::IsBuddy(item))
        return;
    g_DragImage = TreeView_CreateDragImage(tree, notify->itemNew.hItem);
    if (!g_DragImage)
        return;
    RECT row = {};
    TreeView_GetItemRect(tree, notify->itemNew.hItem, &row, FALSE);
    ImageList_BeginDrag(g_DragImage, 0, notify->ptDrag.x - row.left - 16, notify->ptDrag.y - row.top);
    POINT point = notify->ptDrag;
    ClientToScreen(tree, &point);
    ImageList_DragEnter(nullptr, point.x, point.y);
    SetCapture(Main_GetWindow());
    g_Dragged = notify->itemNew.hItem;
    g_Dragging = true;
}

HTREEITEM HitItem(HWND tree, LPARAM mainPoint, UINT* flags)
{
    TVHITTESTINFO hit = {};
    hit.pt.x = static_cast<short>(LOWORD(mainPoint));
    hit.pt.y = static_cast<short>(HIWORD(mainPoint));
    MapWindowPoints(Main_GetWindow(), tree, &hit.pt, 1);
    HTREEITEM found = TreeView_HitTest(tree, &hit);
    if (flags)
        *flags = hit.flags;
    return found;
}

void DragOver(HWND tree, LPARAM point)
{
    POINT screen = {static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    ClientToScreen(Main_GetWindow(), &screen);
    ImageList_DragMove(screen.x, screen.y);
    UINT flags = 0;
    HTREEITEM target = HitItem(tree, point, &flags);
    UINT message = 0;
    WPARAM line = 0;
    if (target) {
        StopAutoScroll();
        if (IsDropKind(Tree_ItemFromHandle(tree, target)) && target != TreeView_GetDropHilight(tree)) {
            ImageList_DragShowNolock(FALSE);
            TreeView_SelectDropTarget(tree, target);
            ImageList_DragShowNolock(TRUE);
        }
    } else if (ScrollFor(flags, &message, &line)) {
        StartAutoScroll(tree, message, line, screen);
    } else {
        StopAutoScroll();
    }
}

// The buddy's tree item moves under the destination (null: the top) and
// its resource from the old group's resource to the new one.
void MoveBuddy(HWND tree, CChannelPane* pane, CTreeItem* buddy, CTreeItem* destination)
{
    CTreeItem* oldGroup = buddy->GetParentItem();
    RDF_Resource from = oldGroup ? oldGroup->GetResource() : pane->GetRoot();
    RDF_Resource to = destination ? destination->GetResource() : pane->GetRoot();
    RDF_Resource resource = buddy->GetResource();
    if (!to || !resource || RDF_FindChild(to, resource) || destination == oldGroup) {
        if (destination)
            TreeView_SelectItem(tree, destination->GetHandle());
        return;
    }
    HTREEITEM parent = destination ? destination->GetHandle() : nullptr;
    char text[512] = "";
    TVITEMA old = {};
    old.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    old.hItem = buddy->GetHandle();
    old.pszText = text;
    old.cchTextMax = sizeof(text);
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&old));
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = Tree_FindInsertPosition(tree, parent, TREE_KIND_OWN_BUDDY);
    insert.item = old;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    HTREEITEM moved =
        reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    if (!moved)
        return;
    HTREEITEM previous = buddy->SetHandle(moved);
    buddy->SetParentHandle(parent);
    SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(previous));
    if (from)
        RDF_RemoveChild(from, resource);
    RDF_AppendChild(to, resource);
    TreeView_EnsureVisible(tree, moved);
    TreeView_SelectItem(tree, moved);
    if (destination)
        destination->Refresh();
    if (oldGroup)
        oldGroup->Refresh();
    if (HWND main = Main_GetWindow())
        PostMessageA(main, WM_COMMAND, kSaveBuddyList, 0);
}

void Drop(HWND tree, CChannelPane* pane)
{
    StopAutoScroll();
    ImageList_EndDrag();
    ImageList_DragLeave(nullptr);
    if (g_DragImage)
        ImageList_Destroy(g_DragImage);
    g_DragImage = nullptr;
    g_Dragging = false;
    ReleaseCapture();
    HTREEITEM target = TreeView_GetDropHilight(tree);
    TreeView_SelectDropTarget(tree, nullptr);
    HTREEITEM dragged = g_Dragged;
    g_Dragged = nullptr;
    if (target)
        Tabs_DropBuddy(pane, dragged, target);
}

} // namespace

int Tabs_DropBuddy(CChannelPane* pane, HTREEITEM buddy, HTREEITEM target)
{
    HWND tree = pane ? pane->GetTreeWindow() : nullptr;
    CTreeItem* buddyItem = tree ? Tree_ItemFromHandle(tree, buddy) : nullptr;
    CTreeItem* targetItem = tree ? Tree_ItemFromHandle(tree, target) : nullptr;
    if (!CTreeItem::IsBuddy(buddyItem) || !IsDropKind(targetItem) || targetItem == buddyItem)
        return 0;
    CTreeItem* destination = targetItem->HasChildren() ? targetItem : targetItem->GetParentItem();
    if (!destination && GetPrivateProfileIntA("Default", "AddGroupToRoot", 0, Util_GetResourceInfPath()) == 1)
        return 0;
    MoveBuddy(tree, pane, buddyItem, destination);
    return 1;
}

int CChannelTabs::OnTreeDrag(UINT message, LPARAM param)
{
    CChannelPane* pane = Pane_GetBuddyListPane();
    if (!pane || pane != m_CurrentPane || !pane->GetTreeWindow())
        return 0;
    HWND tree = pane->GetTreeWindow();
    switch (message) {
    case WM_NOTIFY: {
        const NMTREEVIEWA* notify = reinterpret_cast<const NMTREEVIEWA*>(param);
        if (notify && notify->hdr.hwndFrom == tree &&
            (notify->hdr.code == TVN_BEGINDRAGA || notify->hdr.code == TVN_BEGINDRAGW))
            BeginDrag(tree, notify);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (g_Dragging)
            DragOver(tree, param);
        return 0;
    case WM_LBUTTONUP:
        if (g_Dragging)
            Drop(tree, pane);
        return 0;
    case WM_DESTROY:
        StopAutoScroll();
        if (g_DragImage)
            ImageList_Destroy(g_DragImage);
        g_DragImage = nullptr;
        g_Dragging = false;
        return 0;
    default:
        return 0;
    }
}
