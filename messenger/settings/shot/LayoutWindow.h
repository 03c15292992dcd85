// A window that wears a whole-window layout (the main, login and
// authentication-check windows' skins) the way those windows do: a popup
// without a frame or caption of its own, the layout painted over its client
// area, which is the whole window.
#pragma once

#include "SkinLayout.h"

#include <windows.h>

// Shows the layout of `skin` (kept by the caller while the window lives) at
// (x, y); the skin's WinSize when it gives one, else width x height. The
// layout's controls are created and laid out. Where the layout paints
// nothing, the window shows the background colour, as the window that wears
// the layout erases to it.
HWND Shot_CreateLayoutWindow(const char* title, SkinWindow* skin, int x, int y, int width, int height,
                             COLORREF background);
