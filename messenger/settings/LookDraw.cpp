#include "LookDraw.h"

void Look_FillSolidRect(HDC dc, int x, int y, int width, int height, COLORREF color)
{
    if (!dc || width <= 0 || height <= 0)
        return;
    // An opaque empty text output fills with the background colour and needs
    // no brush of its own.
    const COLORREF old = SetBkColor(dc, color);
    const RECT rect = {x, y, x + width, y + height};
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, "", 0, nullptr);
    SetBkColor(dc, old);
}

void Look_Draw3dRect(HDC dc, int x, int y, int width, int height, COLORREF topLeft, COLORREF bottomRight)
{
    Look_FillSolidRect(dc, x, y, width - 1, 1, topLeft);
    Look_FillSolidRect(dc, x, y, 1, height - 1, topLeft);
    Look_FillSolidRect(dc, x + width - 1, y, 1, height, bottomRight);
    Look_FillSolidRect(dc, x, y + height - 1, width, 1, bottomRight);
}
