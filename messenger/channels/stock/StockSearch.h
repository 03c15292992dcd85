// The stock-code search every stock window embeds: the market buttons, the
// initial buttons, the search edit that searches on Enter and the result
// list. Searches answer the window with WM_COMMAND 1124 and the reply
// resource in lParam (none when the search failed).
#pragma once

#include <windows.h>

#include "rdf.h"

#include <string>

const WPARAM kStockSearchReply = 1124;

// "Place=0", "Place=1" or "Place=2" for the first set market button of the
// dialog; "Place=0" when none is set (or the window has none).
void Stock_AppendPlaceParam(HWND dialog, std::string* url);
// A text search for the owner; 0 when nothing was sent.
int Stock_RequestCodeSearch(HWND owner, const char* text);

// WM_INITDIALOG's part: the result list's columns, the first market and
// the search edit (limited, subclassed).
void Stock_PrepareSearch(HWND dialog);
// WM_DESTROY's part: the edit's own procedure back.
void Stock_ForgetSearch(HWND dialog);
// An initial button or the search button; false for any other command.
bool Stock_RunSearchCommand(HWND dialog, int id);

// The name and code columns of a result list.
void Stock_AddCodeColumns(HWND list);
// Refills the list with one row per child of the reply's result list
// ("name", "Code"); nothing for a null reply. Returns the rows added.
int Stock_FillCodeList(HWND list, RDF_Resource reply);

LRESULT CALLBACK Stock_CodeEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
