// What the drawing helpers ask of the skin code, which is built later and
// installs its answers here. Until then there is no skin: no brand images,
// and every colour is the caller's default.
#pragma once

#include <windows.h>

struct DRAWINGLINK {
    // The branding folder's image for ids 423 and 3052, null when none; the
    // caller owns it.
    HBITMAP (*LoadBrandImage)(UINT id);
    // The skin's colours, each given the caller's default.
    COLORREF (*GetMainBkColor)(COLORREF fallback);
    COLORREF (*GetChannelFgColor)(COLORREF fallback);
};

// Copies the table; null members (or a null table) keep the defaults.
void DrawingLink_Install(const DRAWINGLINK* link);

HBITMAP DrawingLink_LoadBrandImage(UINT id);
COLORREF DrawingLink_GetMainBkColor(COLORREF fallback);
COLORREF DrawingLink_GetChannelFgColor(COLORREF fallback);
