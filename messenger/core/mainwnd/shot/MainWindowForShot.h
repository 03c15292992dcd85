// The main window as start-up makes it, with the default skin, for the
// programs that picture it and its menus.
#pragma once

#include <windows.h>

// Shown and painted at (x, y); null (with the reason on stderr) when it
// cannot be made.
HWND MainShot_OpenMainWindow(int x, int y);
// Destroys the window and frees the skin.
void MainShot_CloseMainWindow(HWND window);
