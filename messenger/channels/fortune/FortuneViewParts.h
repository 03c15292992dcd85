// What the compatibility dialogs share: list cells with pictures, and the
// profile request that fills a person's missing values.
#pragma once

#include <windows.h>

class CRdfRequest;

// image -1: none.
void FortuneList_InsertRow(HWND list, int row, const char* text, int image);
void FortuneList_SetCell(HWND list, int row, int column, const char* text, int image);
// Rewrites a column's header text and width.
void FortuneList_SetColumn(HWND list, int index, const char* title, int width);

// A profile request of the user-profile service for the id, reporting to
// the dialog as WM_COMMAND command; false when the service has no URL.
bool Fortune_AskProfile(HWND dialog, const char* id, WPARAM command);
