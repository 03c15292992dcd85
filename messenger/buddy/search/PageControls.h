// What the search pages do alike with their controls: choice lists from
// the code tables and the fixed tables, the entered texts, and the search
// request sent for the page.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "SearchQueries.h"
#include "rdf.h"

// A list filled from a program-wide code table (ProfileCodes.h): label as
// text, code as item data; row 0 selected.
void Search_FillCodeCombo(HWND page, int control, int codeList);
// A list filled from a fixed table (SearchTables.h): label as text, the
// query fragment as item data; row 0 selected.
void Search_FillFixedCombo(HWND page, int control, int table);
// The profile search's age bands: codes 0-8 as item data.
void Search_FillAgeBandCombo(HWND page, int control);
// The code of the selected row when it is above row 0, else 0.
int Search_SelectedCode(HWND page, int control);
// The fragment of the selected row when it is above row 0, else "".
std::string Search_SelectedFragment(HWND page, int control);
void Search_SelectRow(HWND page, int control, int row);
// Selects the first row whose item data is the code; the selection stays
// when no row has it.
void Search_SelectCode(HWND page, int control, int code);
// The whole text of an edit.
std::string Search_EditText(HWND page, int control);
void Search_LimitEdit(HWND page, int control, int characters);
// The result list of the dialog that holds the page.
HWND Search_PageList(HWND page, int listId);

// What one search page does; the procedure they share does the rest: the
// look, search and reset, the reply and the status follow-up on its list.
struct SearchPageKind {
    int ListId;
    // The status follow-up finds chat users by their "userid".
    int ChatUsers;
    void (*Init)(HWND page);
    void (*Search)(HWND page);
    void (*Reset)(HWND page);
    void (*OnReply)(HWND page, HWND list, RDF_Resource reply);
    // The page's own commands, null when it has none: 1 when taken.
    int (*OnCommand)(HWND page, UINT id, LPARAM lParam);
};
INT_PTR Search_PageProc(const SearchPageKind& kind, HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// Sends the page's search: its reply comes back to the page as WM_COMMAND
// 50000; a failure is shown by the request layer. 0 when it could not go
// (the page's search button is enabled again then).
int Search_SendPageRequest(HWND page, const std::string& url, int method, const std::vector<SearchHeader>& headers);
