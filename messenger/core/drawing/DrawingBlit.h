// Solid fills, and bitmaps drawn with one colour left see-through.
#pragma once

#include <windows.h>

// Pure blue: the see-through pixels of the button faces and tree images.
const COLORREF kTransparentKeyColor = 0x00FF0000;

// Draws the part (srcX, srcY, width, height) of the bitmap at (x, y) so that
// its pixels of the key colour leave the target unchanged. On a palette
// device a given palette is selected into the target and stays there.
void Util_TransparentBlt(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, int srcX, int srcY,
                         COLORREF keyColor, HPALETTE palette);

// Solid fills in the device's nearest colour.
void Util_FillRect(HDC dc, const RECT* rect, COLORREF color);
void Util_FillBox(HDC dc, int x, int y, int width, int height, COLORREF color);

// A new bitmap of the same size: the background colour with the bitmap drawn
// over it, its key-colour pixels see-through. The given bitmap is not
// changed; the caller owns the new one. Null for a null bitmap.
HBITMAP Util_ReplaceKeyColor(HBITMAP bitmap, COLORREF keyColor, COLORREF backgroundColor);
