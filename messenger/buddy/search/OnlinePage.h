// The online-search options page (template 3078): whether the user takes
// part in the online search, the own profile it offers to others, and the
// random and age-match proposals wanted. Its checks and savers serve any
// page that holds these controls.
#pragma once

#include <windows.h>

#include "OnlineQueries.h"

// The program-wide working record, read when the page opens and after it
// applies.
COnlineOption* Search_GetOnlineOption(void);

// Each check returns 1, or shows its message and returns 0.
int Search_CheckMyProfile(HWND page);
int Search_CheckRandomOptions(HWND page);
int Search_CheckBirthday(HWND page);
// The savers store into "QP:OnlineOption"; 1 on success.
int Search_SaveMyProfile(HWND page);
int Search_SaveRandomOptions(HWND page);
int Search_SaveMatchOptions(HWND page);

void Search_EnableOnlineControls(HWND page, int enable);
void Search_EnableRandomOptionControls(HWND page, int enable);
void Search_EnableMatchAgeControls(HWND page, int enable);

// Moves the window to the middle of the screen.
void Search_CenterWindow(HWND window);

// The page's procedure: a page of a property sheet (applied by the sheet)
// or a dialog of its own (applied by its OK button).
INT_PTR CALLBACK Search_OnlinePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// Runs the page as a modal dialog; 1 when the user applied it.
INT_PTR Search_ShowOnlineOptionsPage(HINSTANCE instance, HWND owner);
