// What the two side panels of a message window (chat macros and chat
// images) share: their place beside the window, the docking that follows
// the window, and putting a chosen text into the window's text box.
#pragma once

#include <windows.h>

#include <string>

// Where a panel of the given size goes beside the window: left of it when
// the window's left edge is more than the panel's width from the screen's
// left, else right of it. `keepWhenNoRoom` (docking) leaves x unchanged
// when neither side has room. The height is the window's, or runs to the
// screen's bottom for a short window low on the screen. Pure computation.
RECT SidePanel_Place(const RECT& window, const RECT& panel, const RECT& screen, bool keepWhenNoRoom);

// Moves an open panel beside its window again (after the window moved or
// was sized).
void SidePanel_Dock(HWND window, HWND panel);

// Inserts the text at the edit's caret, activates the edit's window and
// focuses the edit.
void SidePanel_InsertIntoEdit(HWND edit, const std::string& text);

// A panel keeps the slot of its window's state that holds its handle; the
// slot is cleared and the window's switch redrawn when the panel goes.
void SidePanel_Attach(HWND panel, HWND* slot, int switchId);
void SidePanel_Detach(HWND panel);
