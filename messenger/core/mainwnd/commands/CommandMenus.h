// The main window's menus under their buttons: File, Buddy, Channel,
// Preferences and the user menu.
#pragma once

#include <windows.h>

// The menu of the button control: from the RDF resource of that id when
// the store has it (links open, other items run as commands), else the
// submenu of menu 105. Runs the chosen command; 1 when the button exists.
int Main_ShowButtonMenu(HWND window, int controlId, const char* rdfId, int submenu);
