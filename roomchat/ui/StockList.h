// A room's stock list (message 4033): the stocks the owner finds for a
// text, by name and code; a double click hands the stock to the room as
// its chosen stock and closes the list.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include "ChatApi.h"

// Opens the list for a room and asks the owner to fill it with the stocks
// found for the lookup record's text; the record's Window becomes the list
// and is cleared when the list closes. Null when the dialog cannot be made.
HWND StockList_Open(HWND room, HWND owner, Stock_SearchStruct* lookup);
