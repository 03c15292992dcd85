// Drawing of one caption-button face into any DC, in the coordinates of
// that DC.
#pragma once

#include <windows.h>

class CCaptionButton;

// The 3-D edge of a button over the rectangle, raised or pressed.
void CaptionFace_DrawEdge(HDC dc, const RECT* rect, int down);

// The whole face: the button's image (framed or on the caption colour), or a
// plain face when it has no up bitmap.
void CaptionFace_Draw(HDC dc, const RECT* rect, const CCaptionButton* button, int down);
