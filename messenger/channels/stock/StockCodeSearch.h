// What chat rooms ask of the main window about stock codes: the modeless
// search dialog whose choice goes back to the asking room (command 40502),
// and the silent lookup that fills a room's stock list (command 40508).
#pragma once

#include <winsock2.h>
#include <windows.h>

#include "ChatApi.h"

// Raises the search dialog, or creates it. The dialog answers the record
// that asked last: the record's window gets its message and wParam with the
// record, whose text and code then hold new buffers (LocalAlloc, 100 and 20
// bytes) with the chosen stock's name and code. 0 when no dialog shows.
int Stock_ShowCodeSearch(HINSTANCE resources, HWND owner, Stock_SearchStruct* record);
// Looks up the record's text and fills list 6062 of the record's window
// with what is found; the record's window is read when the answer comes.
// 0 when the lookup could not start.
int Stock_StartCodeLookup(HINSTANCE resources, HWND owner, Stock_SearchStruct* record);
// The search dialog, or null.
HWND Stock_GetCodeSearchDialog(void);
