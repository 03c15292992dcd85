// The room's input line: Enter sends and keeps a history of 50 lines,
// Alt or Ctrl with a digit inserts the macro of that hot key.
#pragma once

#include <windows.h>

class CRoomWindow;

// Subclasses the edit inside the input combo box.
void RoomInput_Subclass(CRoomWindow* room, HWND combo);
