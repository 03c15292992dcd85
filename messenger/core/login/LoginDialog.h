// The login dialog that WinMain runs before the main window is shown, and
// the auth-check dialog of login-helper requests.
#ifndef LOGIN_DIALOG_H
#define LOGIN_DIALOG_H

#include <windows.h>

// 1 when the session is logged in, 0 when the user cancelled.
int Login_ShowDialog(const char* commandLine);
// The login dialog while it runs, else NULL.
HWND Login_GetDialog(void);
INT_PTR CALLBACK Login_DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Shows the id with its saved password, when it has one.
void Login_FillSavedPassword(HWND dialog, const char* id);

int Login_NeedConfig(const char* configVersion);
int Login_WriteConfig(const char* text);

// Asks the user to re-enter id and password; posts login step 40565 with
// the answer.
void Login_ShowAuthCheckDialog(void);
INT_PTR CALLBACK Login_AuthCheckDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

#endif
