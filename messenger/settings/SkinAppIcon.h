// The application icons and the title-bar icon, as the skin resource
// library supplies them; every module of the program takes them from here.
#pragma once

#include <windows.h>

// The large and the small application icon; null when there is none.
HICON Skin_GetAppIcon(void);
HICON Skin_GetAppIconSM(void);
// Draws the title-bar icon into the device context; returns 1.
int Skin_DrawTitleBarIcon(HDC dc);
