// The text box of every message window: Enter sends (Shift or Ctrl with it
// too), Esc closes, and a right click shows the edit menu.
#pragma once

#include <windows.h>

// Subclasses the box; its previous procedure is kept in its user data.
void MsgInput_Subclass(HWND edit);
