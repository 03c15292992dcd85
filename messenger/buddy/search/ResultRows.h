// What the three result lists of the find-users dialog share: filling them
// from a search reply, the status icon of a found user, the follow-up
// status request and its reply, and the selected rows.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <string>
#include <vector>

#include "rdf.h"

// Rows a search shows; the rest of a longer reply is not shown.
const size_t kSearchRowLimit = 40;
// Reply commands of the pages: the search and the status follow-up.
const UINT kSearchReplyCommand = 50000;
const UINT kSearchStatusCommand = 50001;

// Puts one property of a result into its cell of the row.
typedef void (*SEARCH_CELLPROC)(HWND list, int row, const char* name, const char* value);

struct SearchFill {
    SEARCH_CELLPROC Cell = nullptr;
    size_t RowLimit = kSearchRowLimit;
    // The chat-user list: the row text is the decoded "nickname" and the
    // id is the "userid" property.
    bool ChatUsers = false;
    // The shown id without its domain (the status request still asks the
    // full id).
    bool IdOnly = false;
};

// Image of a found user in the tree image list.
int Search_StatusIcon(RDF_Resource user);
// The user id of a result, without its scheme; "" when none.
std::string Search_UserIdOf(RDF_Resource result);
// A new last row of that text and image that holds the resource; its
// index, or -1. The list is a virtual one (LVS_OWNERDATA): its rows live
// in the row store.
int Search_AppendRow(HWND list, const std::string& text, int image, RDF_Resource resource);
// A cell's text.
void Search_SetCell(HWND list, int row, int column, const char* text);
// A result list's status pictures and look: full-row selection, with
// grid lines when asked; its titles are drawn plain, as Windows draws
// them for this program (under Wine's theme a title costs more to draw
// than every row on screen).
void Search_PrepareList(HWND list, HIMAGELIST images, int gridLines);
// A column of the given title (a numbered text, or the literal when id 0).
void Search_AddColumn(HWND list, int index, UINT titleId, const char* literal, int width, int format);
// Clears the list and disables the dialog's menu buttons and the page's
// search button: a search has begun.
void Search_BeginResults(HWND page, HWND list);
// Fills the list from the reply by the shared rules and, with askStatus,
// sends the status request that reports to the page. Returns the rows
// shown. A null reply only enables the page's search button.
int Search_FillResults(HWND page, HWND list, RDF_Resource reply, const SearchFill& fill, int askStatus);
// The follow-up status reply applied to the rows of the list.
void Search_UpdateRowStatus(HWND list, RDF_Resource reply, int chatUsers);

// The id of a row: the text of the id column, or with column -1 the
// "userid" of the row's resource, qualified with the home domain; "" when
// there is none.
std::string Search_RowId(HWND list, int row, int idColumn);
std::string Search_RowText(HWND list, int row, int column);
RDF_Resource Search_RowResource(HWND list, int row);

// The selected rows, in list order.
std::vector<int> Search_SelectedRows(HWND list);
// The selected rows' ids (and names when wanted), each followed by the
// separator; without one only the first accepted row. Rows the filter
// refuses, or without an id, are skipped. 0 when no row is selected.
int Search_CollectSelected(HWND list, std::string* ids, int idColumn, std::string* names, int nameColumn,
                           const char* separator, int (*filter)(const char* id));
// 1 for a known contact that can reach this user.
int Search_IsReachableContact(const char* id);
