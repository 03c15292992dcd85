// The search pages of the find-users dialog: each a child dialog that
// builds its request, sends it and fills its result list in the dialog.
#pragma once

#include <windows.h>

HWND Search_CreateIndexedPage(HWND dialog);
HWND Search_CreateChatUserPage(HWND dialog);
// The offline page: the fixed form in the own edition, else the form the
// service describes in "RSC:OFFSDLG" and "RSC:OFFSLST"; null when there is
// none.
HWND Search_CreateOfflinePage(HWND dialog);
HWND Search_CreateFixedOfflinePage(HWND dialog);

void Search_InitIndexedColumns(HWND list);
void Search_InitChatUserColumns(HWND list);
void Search_InitOfflineColumns(HWND list);
void Search_InitFixedOfflineColumns(HWND list);

// The cell rule of the fixed offline list.
void Search_SetFixedOfflineColumn(HWND list, int row, const char* name, const char* value);
// Labels of profile codes; "" for a code no row has.
const char* Search_OccupationLabel(int code);
const char* Search_RegionLabel(int code);
