// Menus of panes without a selected item, and the commands a pane runs
// when nothing is selected.
#pragma once

#include <windows.h>

// Loads the language module's menu, checks one item (0: none) and tracks
// its sub-menu at the cursor for the main window; 0 for -1 ids.
int Pane_TrackMenu(int menuId, int subMenuIndex, UINT checkedItem);
// The send, chat, file and invite dialogs with no recipient, the write-mail
// page and expanding or collapsing every folder of the tree.
void Pane_RunUnselectedCommand(HWND tree, int id);
