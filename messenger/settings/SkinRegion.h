// Window regions cut out of a skin image: every pixel that is not the key
// colour belongs to the window.
#pragma once

#include <windows.h>

// A 24-bit top-down section copy of the bitmap, made through the palette
// (the default palette for null); *bits receives its pixel rows.
HBITMAP Skin_BitmapToDib(HBITMAP bitmap, HPALETTE palette, void** bits);
// The region of the pixels outside the key colour's bands (key minus
// tolerance to that plus tolerance per channel); null when the bitmap
// cannot be read.
HRGN Skin_RegionFromBitmap(HBITMAP bitmap, HPALETTE palette, COLORREF key, COLORREF tolerance);
