// What the interest-list and portfolio windows share: opening one window
// of a kind at a time, the group combo, the list loads, the change
// requests and where the user's last selection came from.
#pragma once

#include <windows.h>

#include "rdf.h"

#include <string>

const WPARAM kStockLoadReply = 1125;

struct CStockColumn {
    UINT Title;
    int Width;
    int Format;
};

// One kind of window: its template, groups, services, own list and what it
// does with the user's commands.
struct CStockWindowKind {
    UINT Template;
    const char* Groups;  // the RDF resource of the user's groups
    int LoadService;
    const CStockColumn* Columns;
    int ColumnCount;
    int Figures[2];  // the edits an initial button empties with name and code
    void (*Start)(HWND dialog);  // more of WM_INITDIALOG, or null
    // A load's rows, once the own list has been emptied for them.
    void (*Loaded)(HWND dialog, RDF_Resource reply);
    void (*Add)(HWND dialog);
    void (*Delete)(HWND dialog);
    void (*Notify)(HWND dialog, const NMHDR* header);
    void (*SearchStarted)(HWND dialog);  // after a search or an initial
    void (*Ok)(HWND dialog);             // before OK closes, or null
};

// The dialog procedure of a kind; `slot` keeps its one window.
INT_PTR StockWindow_Proc(const CStockWindowKind& kind, HWND* slot, HWND dialog, UINT message, WPARAM wParam,
                         LPARAM lParam);

// Raises the open window of the kind (`*slot`), or creates it modeless.
// 0 when there is none afterwards.
int StockWindow_Show(HWND* slot, HINSTANCE resources, HWND owner, UINT templateId, DLGPROC proc);
// Asks for the selected group's list (reply 1125).
void StockWindow_Load(HWND dialog, const CStockWindowKind& kind);
// The group parameter of the selected group ("" when none).
std::string StockWindow_GroupParam(HWND dialog);
// A change request to the kind's synchronisation URL; nothing for "".
void StockWindow_SendChange(const std::string& url);
// The synchronisation URL of config.ini [URL] under the key.
std::string StockWindow_SyncUrl(const char* key);
// Where the current stock came from: the search list (Row -1) or a row of
// the own list.
struct CStockSelection {
    bool FromOwn = false;
    int Row = -1;
    bool Any = false;
};
// The row of a list notice that selects a row (a change to selected, or a
// click on a row); -1 for anything else.
int StockWindow_SelectedRow(const NMHDR* header);
// Sets the add button's text (a string id).
void StockWindow_SetAddText(HWND dialog, UINT textId);
// 6057: removes the own list's first selected row when the selection came
// from it; false otherwise.
bool StockWindow_DeleteOwnRow(HWND dialog, const CStockSelection& selection);
