// The chat macros as the text box uses them: abbreviations expanded when a
// message is sent, and Ctrl or Alt with a digit inserting a macro.
#pragma once

#include <windows.h>

#include <string>

// Expands the abbreviations of the edit's text, shows the result in the
// edit and returns it. When a macro holds its own abbreviation, message
// 2303 is shown and the text is returned as it was, the edit untouched.
std::string Msg_ExpandAbbreviations(HWND edit);

// Inserts the macro of the hot key (VK_CONTROL or VK_MENU, '0'..'9') at
// the edit's caret; false when no macro has that key.
bool Msg_InsertMacroByHotKey(HWND edit, int modifier, int key);
