// The macro panel: a list of the chat macros that docks beside a message
// window and inserts the chosen one into the window's text box.
#pragma once

#include <windows.h>

// Activates the panel in the slot, or creates it owned by the window with
// `target` as the box that receives macros, places it beside the window
// and shows it. The slot holds the panel until it is destroyed.
HWND Msg_OpenMacroPanel(HWND window, HWND* slot, HWND target);

// The list view's columns (kind icon, key, macro) and its rows from the
// table read afresh; each row's data is a MacroRow owned by the list.
void Msg_InitMacroListColumns(HWND list);
void Msg_FillMacroList(HWND list);
// Frees the rows' records and deletes the rows.
void Msg_ClearMacroList(HWND list);
// A click on a column header: the same column again flips the direction.
void Msg_SortMacroList(HWND list, int column);
