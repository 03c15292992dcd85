// Showing a user's profile: the program's own profile dialog or the
// profile page of the id's service.
#ifndef PROFILE_VIEW_H
#define PROFILE_VIEW_H

#include <windows.h>

INT_PTR Main_ShowUserProfile(HINSTANCE instance, HWND owner, const char* userId);
INT_PTR CALLBACK Main_ProfileDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK Main_ProfileLinkWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

#endif
