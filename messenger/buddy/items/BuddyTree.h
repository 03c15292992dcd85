// The user's own groups and buddies: inserting, new groups, choosing a
// group, collecting ids and names of a folder, insert positions.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "rdf.h"

class CTreeItem;

// Where a new group or buddy goes: a tree, the group's tree-view item (null
// for the top level) and the group's resource.
struct TreeGroupRecord {
    HWND Tree;
    HTREEITEM Handle;
    RDF_Resource Resource;
};

// The item after which an item of that kind goes among the parent's
// children: for buddies the last group or buddy, for groups the last
// group; TVI_FIRST when there is none.
HTREEITEM Tree_FindInsertPosition(HWND tree, HTREEITEM parent, int kind);

// The same positions for one parent while items are added to it in a row:
// its children are scanned once instead of once per item.
class CInsertPositions {
public:
    CInsertPositions(HWND tree, HTREEITEM parent) : m_Tree(tree), m_Parent(parent) {}
    // As Tree_FindInsertPosition (kind 1 or 11).
    HTREEITEM Find(int kind);
    // The item of that kind went in at the position Find gave.
    void Inserted(int kind, HTREEITEM handle);

private:
    HWND m_Tree;
    HTREEITEM m_Parent;
    bool m_Known = false;
    HTREEITEM m_LastGroup = nullptr;
    HTREEITEM m_LastGroupOrBuddy = nullptr;
};

// 1 when the buddy was added to the group.
int Tree_InsertBuddy(HWND owner, const TreeGroupRecord* group, const char* id, const char* nickname,
                     HTREEITEM insertAfter);
// 1 when the group was made.
int Tree_NewGroup(const TreeGroupRecord* group, const char* name);
// The result of Tree_InsertBuddy, 0 when cancelled.
int Tree_AddBuddyToChosenGroup(HWND owner, const char* id, const char* nickname);
// 1 after OK with *chosen the group's item in the buddy-list pane's tree
// (null when it is not shown there); 0 when cancelled.
int Tree_ChooseGroup(HWND owner, HTREEITEM* chosen);

// Dialog template 10132; lParam of WM_INITDIALOG is a TreeGroupRecord.
INT_PTR CALLBACK Tree_NewGroupDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK Tree_RenameGroupDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Space-separated lists of a folder's buddies (recursive); new texts the
// caller frees with free(), or null when nothing was collected.
char* Tree_CollectIds(CTreeItem* folder, int onlineOnly, int skipNumericDomain);
char* Tree_CollectNames(CTreeItem* folder, int onlineOnly);

// Online and total buddies below an own group, through nested groups and
// member folders.
void Tree_CountBuddies(CTreeItem* group, int* online, int* total);

// Labels of every contact below the address book, the buddy list and the
// text 2224 roots set again (after the display style changed).
void Tree_RelabelAll(void);

// The tree-view item whose object shows the resource (depth first).
HTREEITEM Tree_FindItemByResource(HWND tree, HTREEITEM parent, RDF_Resource resource);
