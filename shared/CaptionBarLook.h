// What differs between the builds of the caption-button bar. Every
// deliverable links its own copy of this library, so each sets its own
// values: the main program its skin's caption colour, RoomChat and QpAuto
// the colour the main program hands them, and those two a 2-pixel press.
#pragma once

#include <windows.h>

// Fill behind the image of an unframed button; white until set.
void CaptionBar_SetFaceColor(COLORREF color);
COLORREF CaptionBar_GetFaceColor(void);

// How far the image of a framed button without a down bitmap moves when
// drawn down: 1 pixel until set.
void CaptionBar_SetFramedPressShift(int pixels);
int CaptionBar_GetFramedPressShift(void);
