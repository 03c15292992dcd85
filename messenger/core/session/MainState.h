// Process-wide state of the running messenger: what start-up sets once and
// every window of the program reads. Lives for the whole run.
#ifndef MAIN_STATE_H
#define MAIN_STATE_H

#include <windows.h>

HINSTANCE Main_GetInstance(void);
void Main_SetInstance(HINSTANCE instance);

// The main window (class "Quill"), or NULL before it exists and after it
// is destroyed.
HWND Main_GetWindow(void);
void Main_SetWindow(HWND window);

// The hidden dialog that owns the main window, so that it has no task-bar
// button of its own.
HWND Main_GetOwnerDialog(void);
void Main_SetOwnerDialog(HWND dialog);

// The show command given to WinMain; hidden after a login-helper request.
int Main_GetShowCommand(void);
void Main_SetShowCommand(int show);

HCURSOR Main_GetHandCursor(void);
void Main_SetHandCursor(HCURSOR cursor);

// "TaskbarCreated" and "MacroChanged"; 0 before Main_RegisterMessages.
void Main_RegisterMessages(void);
UINT Main_GetTaskbarCreatedMessage(void);
UINT Main_GetMacroChangedMessage(void);

// The window title, at most 40 characters.
const char* Main_GetTitle(void);
void Main_SetTitle(const char* title);

// A quill:// command line kept until the after-login steps post it.
void Main_SetPendingLink(const char* command);
// Posts the kept command to the window as WM_URLCOMMAND 40364, once: 1 when
// posted. The text stays here until the next link is posted or the program
// ends, so the message never owns it.
int Main_PostPendingLink(HWND window);

// The main window's status text, shown in the buddy-list area while no
// list is there (the after-login fetch); "" when none. Repaints the window.
void Main_SetStatusText(const char* text);
const char* Main_GetStatusText(void);

// A notice the server sent when it told this client to leave; shown at
// shut-down, which then starts the program again.
void Main_SetServerNotice(const char* text);
char* Main_TakeServerNotice(void);
// 1 once such a notice came: the run is ending.
int Main_HasServerNotice(void);

#endif
