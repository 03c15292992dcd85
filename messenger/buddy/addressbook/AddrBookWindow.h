// The address book window: one modeless window for the run showing the
// book as a report list whose columns the user chooses and sorts, with the
// entry dialogs, and the import and export commands. UI thread only.
#pragma once

#include <windows.h>

#include "rdf.h"

// Creates the window once (hidden or shown) and shows or hides it; the
// window, or null when it could not be made.
HWND AddrBook_Show(HWND owner, int show);
HWND AddrBook_GetWindow(void);
// The main window's commands 40324 and 40325: 1 on success.
int AddrBook_Import(HWND owner);
int AddrBook_Export(HWND owner);

INT_PTR CALLBACK AddressBookDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AddrBook_EntryDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AddrBook_ColumnsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The list's columns and rows.
void AddrBook_FillList(HWND window, HWND list, RDF_Resource book, int sortColumn, int ascending);
int AddrBook_InsertRow(HWND list, RDF_Resource entry);
void AddrBook_UpdateRow(HWND list, RDF_Resource entry, int row, int askPresence);
void AddrBook_UpdateButtons(HWND window);
// The table row shown in a list column, 0 when none.
int AddrBook_KeyOfColumn(int listColumn);
void AddrBook_MarkSortColumn(HWND list, int previousRow, int row, int ascending);
// The first row showing the entry, -1 when none.
int AddrBook_FindRow(HWND list, RDF_Resource entry);
// The entry's display name: its own, else its ID.
const char* AddrBook_DisplayName(RDF_Resource entry);

// Merges a profile reply into the book: every result becomes or updates an
// entry with its row. The number of entries merged.
int AddrBook_MergeProfileReply(HWND list, RDF_Resource reply);

// Commands of the window.
enum {
    kAddrBookAddResource = 40198,
    kAddrBookMergeProfile = 40199,
    kAddrBookProfileReply = 1025,
    kAddrBookRefreshResource = 40200
};
