// The main window's commands that reach the other modules of the program:
// its menus and their state, dialogs and windows, options, links and the
// small commands. The main window's own handler offers them every command
// it does not take itself.
#pragma once

#include <windows.h>

#include "rdf.h"

// 1 when the command was taken.
int Main_RunProgramCommand(HWND window, WPARAM wParam, LPARAM lParam);
// Commands 40560 to 40563: 40560 answers the window it made or moved (1
// without a record), the others 1.
LRESULT Main_RunAniGifCommand(HWND window, UINT id, LPARAM lParam);
// The stock commands 40407, 40411, 40502 and 40508 (1 when taken; they
// do nothing before the buddy list has arrived).
int Main_RunStockCommand(HWND window, UINT id, LPARAM lParam);
// The news Ticker's commands (40329, 40398, 40333, 40334, 40401); 1 when
// taken.
int Main_RunTickerCommand(HWND window, UINT id, LPARAM lParam);

// Sets the enabled and checked state of every item of the menu and its
// submenus; the first two arguments are those of WM_MENUSELECT and unused.
void Main_UpdateMenuState(UINT item, UINT flags, HMENU menu);

// Appends the children of the RDF folder: folders as submenus, separators,
// and items with a URL under running ids from *nextId (advanced), whose
// item data is the node; an item whose URL is the current one is checked.
void BuildMenuFromRdf(HMENU menu, int* nextId, RDF_Resource folder, const char* currentUrl);

// The modal send-note dialog; a given recipient is fixed. Returns 1.
int Main_ShowSendNoteDialog(HINSTANCE resources, HWND owner, const char* recipient);

// The menu-bar option [Option] ShowMenuBar (default 1), read once.
int Opt_GetShowMenuBar(void);
int Opt_SetShowMenuBar(int value);
// The main menus as the window's menu bar while the option is set, none
// otherwise.
void Main_ApplyMenuBar(HWND window);
void ToggleMenuBar(void);
