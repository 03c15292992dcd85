// What the two side panels of a message window (chat macros and chat
// images) share: opening one per window, their place beside the window,
// the docking that follows the window, the buttons and the list that pick
// an item, and putting a chosen text into the window's text box.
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

// A kind of panel: its dialog and procedure, its switch on the window, the
// list whose double click picks, its width (0: the dialog's own), and what
// a pick and a new size do.
struct SidePanelKind {
    int DialogId;
    DLGPROC Proc;
    int SwitchId;
    int ListId;
    int Width;
    void (*Insert)(HWND panel);
    void (*Layout)(HWND panel, int width, int height);
};

// The window's panel of that kind, activated when the slot holds one, else
// created from the resources (its creation parameter is the target edit),
// placed beside the window and shown; null when it cannot be made.
HWND SidePanel_Open(HMODULE resources, const SidePanelKind& kind, HWND window, HWND* slot, HWND target);

// What every panel does alike: a new size lays it out, OK and a double
// click on the list pick, Cancel and close destroy it. True when handled.
bool SidePanel_OnMessage(const SidePanelKind& kind, HWND panel, UINT message, WPARAM wParam, LPARAM lParam);

// The first selected item of a list view, -1 when none is.
int SidePanel_SelectedItem(HWND list);
