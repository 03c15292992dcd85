// What the interest-list and portfolio windows share: opening one window
// of a kind at a time, the group combo, the list loads, the change
// requests and where the user's last selection came from.
#pragma once

#include <windows.h>

#include "rdf.h"

#include <string>

const WPARAM kStockLoadReply = 1125;

struct CStockWindowKind {
    UINT Template;
    const char* Groups;  // the RDF resource of the user's groups
    int LoadService;
    const char* SyncKey;  // config.ini [URL] key of the change requests
};

// Raises the open window of the kind (`*slot`), or creates it modeless.
// 0 when there is none afterwards.
int StockWindow_Show(HWND* slot, HINSTANCE resources, HWND owner, UINT templateId, DLGPROC proc);
// WM_INITDIALOG's common part; the own list's columns come first.
void StockWindow_Prepare(HWND dialog, const CStockWindowKind& kind);
// Asks for the selected group's list (reply 1125).
void StockWindow_Load(HWND dialog, const CStockWindowKind& kind);
// The group parameter of the selected group ("" when none).
std::string StockWindow_GroupParam(HWND dialog);
// A change request to the kind's synchronisation URL; nothing for "".
void StockWindow_SendChange(const std::string& url);
std::string StockWindow_SyncUrl(const CStockWindowKind& kind);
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
void StockWindow_Forget(HWND* slot, HWND dialog);
