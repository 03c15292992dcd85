// The chat image panel: the catalogue's groups and their pictures, docked
// beside a message window; the chosen picture's tag goes into the window's
// text box.
#pragma once

#include <windows.h>

// Activates the panel in the slot, or creates it owned by the window with
// `target` as the box that receives tags, places it beside the window and
// shows it. The slot holds the panel until it is destroyed.
HWND ChatImg_OpenPanel(HWND window, HWND* slot, HWND target);

// The tree of groups: number 1 at the root, any other under the group
// inserted last.
void ChatImg_FillGroupTree(HWND tree);
// The images of the named group (the first group for null) as 32 by 32
// icons with their names.
void ChatImg_FillImageList(HWND list, const char* group);
