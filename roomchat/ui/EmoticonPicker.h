// The emoticon picker beside a room: groups of the chat-image catalogue in
// a tree, their pictures in a list; a chosen picture's token goes to the
// room's input line.
#pragma once

#include <windows.h>

// Opens the picker for a room window, placed beside it; null when there is
// no image folder or the dialog cannot be made.
HWND EmoticonPicker_Open(HWND room);
// Where the picker goes beside a room rectangle: false when it stays.
bool EmoticonPicker_Place(const RECT& room, int width, int screenWidth, int* x);
