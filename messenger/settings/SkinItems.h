// The items of a skin layout on a window: the controls they create, where
// those controls go when the window's size changes, and the painted items.
#pragma once

#include "SkinLayout.h"

#include <windows.h>

// Activity states handed to painting; LOOK_STATE_ASK means "active when the
// window is the system's active window".
enum { LOOK_STATE_INACTIVE = 0, LOOK_STATE_ACTIVE = 1, LOOK_STATE_ASK = -1 };

// Creates every item's control with the default GUI font; the tooltip
// window may be null. Returns 1.
int Look_CreateSkinControls(HWND parent, HINSTANCE instance, SkinItem* items, int count, HWND toolTip);
// The item's window (stored in item->Window too), or null.
HWND Look_CreateSkinControl(HWND parent, HINSTANCE instance, SkinItem* item, HWND toolTip);
// Moves every item with a window to its anchored rectangle. Returns 1.
int Look_LayoutSkinControls(HWND parent, SkinItem* items, int count, int width, int height);

// Paints the drawing items over the client rectangle, state ask. Returns 1.
int Look_PaintSkinItems(HWND window, HDC dc, const SkinItem* items, int count);
// The same over the rectangle (the client rectangle when null). Returns 1.
int Look_PaintSkinItemsIn(HWND window, HDC dc, const SkinItem* items, int count, const RECT* area, int state);
// One item drawn by kind, text and resource id. Returns 1.
int Look_DrawSkinItem(HWND window, HDC dc, const RECT* rect, int kind, const char* text, int rscId);
// Kind 1 once, kind 2 tiled, pure blue see-through; 0 without a bitmap.
int Look_DrawSkinBitmap(HWND window, HDC dc, const RECT* rect, int kind, HBITMAP bitmap);
bool Look_IsSkinItemShown(HWND window, const SkinItem* item, int state);
