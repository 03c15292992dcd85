// The text box of every message window: Enter sends (Shift or Ctrl with it
// too; in the Japanese interface those break the line), Esc closes, Ctrl or
// Alt with a digit inserts that key's macro, and a right click shows the
// edit menu.
#pragma once

#include <windows.h>

#include <string>

// Subclasses the box; its previous procedure is kept in its user data.
void MsgInput_Subclass(HWND edit);

// The whole text of a box in the ANSI code page. A rich edit counts its
// length in characters, so the buffer is sized by its byte count: a
// double-byte text comes out whole.
std::string MsgInput_GetText(HWND edit);
