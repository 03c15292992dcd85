// What the find-users dialog's parts share inside this module.
#pragma once

#include <windows.h>

class CFindUsersRequest;

// The page (0 indexed, 1 offline, 2 chat-user) of the current tab.
int FindUsers_CurrentPage(HWND dialog);
HWND FindUsers_GetPage(int page);
CFindUsersRequest* FindUsers_GetRequest(void);
// Shows the page and its list, hides the others.
void FindUsers_ShowPage(HWND dialog, int page);
// The menu and join buttons follow the selection of the current list.
void FindUsers_FollowSelection(HWND dialog);
// The dialog's commands; 1 when handled.
int FindUsers_OnCommand(HWND dialog, UINT command);
INT_PTR CALLBACK FindUsers_DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
