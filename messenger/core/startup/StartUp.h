// Start-up, the hand-over between instances and with an outside login
// helper, and shut-down of the messenger.
#ifndef STARTUP_H
#define STARTUP_H

#include <windows.h>

// Size of the record exchanged with the login helper (WM_COPYDATA 131-133).
#define AUTH_REQUEST_RECORD_SIZE 41396

// The module initialisation block of start-up; always 0.
int Main_InitModules(void);
// 1 when the window is an enabled, writable edit or rich-edit control.
int Main_IsEditableFocus(HWND window);
// Removes what a run ended during a file replace left in the program and
// logs folders, unless another instance runs (its replace may be under way).
void Main_RemoveLeftovers(void);
// Tear-down after the message loop (or after a cancelled login).
void Main_Shutdown(void);
// "/CHECKAUTH " command line of the login helper.
void Main_CheckAuthCommand(const char* commandLine);
// WM_COPYDATA of the main window: 1 when taken.
LRESULT Main_OnCopyData(HWND mainWindow, const COPYDATASTRUCT* data);
// Login-command step 40565: answers the oldest waiting login-helper request
// (accept 1 or refuse 0) and posts itself again while requests wait.
int Main_AnswerAuthRequest(int accept);
// Login-command step 40571: when requests wait, the user confirms the
// session first (auth-check dialog), which then posts step 40565.
int Main_AskAuthRequest(void);

#endif
