// Drawing whiteboard objects and pages with GDI.
#pragma once

#include "BoardDocument.h"

#include <windows.h>

// The logical font of a text object.
LOGFONTA WBD_LogFont(const WbFont& font);
WbFont WBD_FromLogFont(const LOGFONTA& font);
// One object at its points minus the offset, with its pen and brush;
// ink: every colour black, for the hit test.
void WBD_DrawObject(HDC dc, const WbObject& object, int offsetX, int offsetY, bool ink = false);
// A white area, the background bitmap at minus the offsets (when there is
// one), then every object in order.
void WBD_DrawPage(HDC dc, const RECT& area, const WbPage& page, HBITMAP background, int offsetX, int offsetY);
// The selection handles of an object.
void WBD_DrawHandles(HDC dc, const WbObject& object, int offsetX, int offsetY);
// The box an object covers, its pen width included.
RECT WBD_Bounds(const WbObject& object);
