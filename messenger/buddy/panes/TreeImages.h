// The tree image list: 36 small skin bitmaps in a fixed order, made
// see-through over a background. Every pane tree shares one list.
#pragma once

#include <windows.h>
#include <commctrl.h>

const int kTreeImageCount = 36;

// Loads the bitmaps once; later calls do nothing.
void Pane_LoadTreeBitmaps(void);
// A new 20 x 16, 24-bit list, one image per bitmap in index order, the
// key colour replaced by the background. The caller owns it.
HIMAGELIST Pane_CreateTreeImageList(COLORREF keyColor, COLORREF backgroundColor);
// The loaded bitmap of an index; null beyond the count.
HBITMAP Pane_GetTreeBitmap(int index);
// The list of every pane tree, made once over the skin's tree colour.
HIMAGELIST Pane_GetTreeImageList(void);
