// Plain rectangle drawing shared by the skinned frames and the track-look
// button.
#pragma once

#include <windows.h>

// A one-pixel frame: top and left in topLeft, right and bottom in
// bottomRight (the corners top-right and bottom-left belong to bottomRight).
void Look_Draw3dRect(HDC dc, int x, int y, int width, int height, COLORREF topLeft, COLORREF bottomRight);
// Fills exactly the rectangle in the colour, whatever brush or pen the DC
// holds; the DC's background colour is given back.
void Look_FillSolidRect(HDC dc, int x, int y, int width, int height, COLORREF color);
