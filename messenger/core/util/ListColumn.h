// Report-view list columns, added the one way every list here needs them.
#pragma once

#include <windows.h>
#include <commctrl.h>

// Appends (or inserts at index) a column showing sub-item index; a null
// title makes an untitled column.
void Util_AddListColumn(HWND list, int index, const char* title, int width, int format = LVCFMT_LEFT);
