// The user's own menu items, kept in MyMenu.rdf in the program folder and
// shown below the fixed items of the user menu (control 50070).
#pragma once

#include <windows.h>

// Appends an item for each entry of the file's result list that has a
// "name" and a "CmdID" that is a command id (1 to 65535), in file order;
// the entry whose id is text 6160 is never shown. Returns the number of
// items appended; a missing or unreadable file appends nothing.
int Main_AppendUserMenuItems(HMENU menu, const char* path);
// The path of MyMenu.rdf in the program folder.
const char* Main_GetUserMenuPath(void);
