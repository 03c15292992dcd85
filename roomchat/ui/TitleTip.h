// The title tip: a small topmost popup that shows a whole text over a list
// cell too narrow for it, and hides itself after a delay.
#pragma once

#include <windows.h>

// Shows the tip: wParam the text (const char*), lParam the cell (const
// RECT*, screen coordinates). The delay before it hides starts again.
const UINT kTitleTipShow = 1025;

// Makes the tip of a list: *tip receives its window. The timer id and
// delay hide it; the background brush and font stay the caller's.
bool TitleTip_Create(HINSTANCE instance, HWND parent, HWND* tip, UINT_PTR timerId, UINT delayMs,
                     HBRUSH background, HFONT font);

// The tip's size for a text of this size over a cell this high, and where
// its text goes down from the top of the tip's inside.
struct TitleTipPlace {
    int Width;
    int Height;
    int TextY;
};
TitleTipPlace TitleTip_Place(SIZE text, int cellHeight);

// Where a tip for a list cell goes, in the list's coordinates: false when
// the text fits its column and needs none. rowLeft: the row's left edge.
bool TitleTip_CellRect(const RECT& cell, int rowLeft, int textWidth, RECT* place);
