// Bitmaps of the language-resource library, and their embossed look.
#pragma once

#include <windows.h>

// Ids that a skin's branding folder may replace.
const UINT kBrandBannerBitmapId = 423;
const UINT kBrandTickerLogoBitmapId = 3052;

// The skin's replacement for the banner and the ticker logo when it has one,
// else the bitmap resource of that id made a device bitmap of the screen
// with the shared palette. Null when the resource is missing or damaged.
// The caller owns the bitmap.
HBITMAP Util_LoadBitmap(UINT id);

// Width and height of a bitmap; 0 and 0 for null or no bitmap.
SIZE Util_GetBitmapSize(HBITMAP bitmap);

// The bitmap in the embossed disabled state.
void Util_DrawBitmapDisabled(HDC dc, int x, int y, int width, int height, HBITMAP bitmap);
