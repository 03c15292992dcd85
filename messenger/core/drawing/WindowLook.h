// Window transparency and the GUI font.
#pragma once

#include <windows.h>

// Below 0 clears the layered style; otherwise alpha (100 - percent) * 255 /
// 100 through SetLayeredWindowAttributes, looked up when called.
void Util_SetWindowAlpha(HWND window, int percent);
// The program ini's [Default] Transparent (default -1, opaque).
void Util_ApplyTransparency(HWND window);

// The stock GUI font when it is 12 pixels high, else one made from it with
// height -12, created once and kept for the run.
HFONT Util_GetGuiFont(void);
HFONT Util_GetStockGuiFont(void);
