// The macro list beside a room (button 52019): the chat macros with their
// keys; a chosen macro's text goes to the room's input line and the list
// stays open.
#pragma once

#include <windows.h>

// Opens the list for a room window, placed beside it like the emoticon
// picker; null when the dialog cannot be made.
HWND MacroList_Open(HWND room);
