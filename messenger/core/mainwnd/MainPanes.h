// What the main window asks of its two channel tab hosts and their panes.
// The panes module answers in the program; the main window's tests stand
// in for it.
#pragma once

#include <windows.h>

// Creates the host of control 40368 or 40369 and returns its tab window.
HWND Main_CreatePaneHost(HWND parent, int controlId);
void Main_MovePaneHost(int controlId, const RECT* rect);
// Deletes every pane and the hosts' windows (WM_DESTROY).
void Main_DestroyPaneHosts(void);
// Shows or hides the main tab host and its current pane (bar mode).
void Main_ShowPaneHost(int show);
// The current pane catches up on refreshes due while the window was
// inactive.
void Main_ActivatePanes(void);
// Tab changes, tree clicks, right clicks, Enter in a search edit, drags and
// expansions; 1 in *handled with the notification's result.
LRESULT Main_NotifyPanes(NMHDR* header, int* handled);
// Mouse messages of a buddy being dragged.
void Main_DragInPanes(UINT message, LPARAM lParam);
// A command for the main tab host and its current pane; 1 when one took it.
int Main_RunPaneCommand(UINT id, LPARAM lParam);
// A notice of the browser URL watcher for the Sitepal pane; its result.
LRESULT Main_NotifySitepal(WPARAM wParam, LPARAM lParam);
// The address book's window, import and export (commands 40190, 40324 and
// 40325); 1 when done.
int Main_RunAddressBookCommand(UINT id, HWND owner);
