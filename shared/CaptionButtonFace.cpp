#include "CaptionButtonFace.h"

#include "CaptionBarLook.h"
#include "CaptionButton.h"

namespace {

enum {
    FRAMED_IMAGE_SIZE = 10,
    CAPTION_IMAGE_SIZE = 14,
    CAPTION_DOWN_IMAGE_SIZE = 12,
    CAPTION_PRESS_SHIFT = 2
};

void DrawLine(HDC dc, int colorIndex, const POINT (&points)[3])
{
    SetDCPenColor(dc, GetSysColor(colorIndex));
    Polyline(dc, points, 3);
}

void BlitImage(HDC dc, int x, int y, int size, HBITMAP bitmap)
{
    HDC memory = CreateCompatibleDC(dc);
    if (memory == nullptr)
        return;
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(dc, x, y, size, size, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
}

void FillWithNearest(HDC dc, const RECT* rect, COLORREF color)
{
    HGDIOBJ old = SelectObject(dc, GetStockObject(DC_BRUSH));
    SetDCBrushColor(dc, GetNearestColor(dc, color));
    PatBlt(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, PATCOPY);
    SelectObject(dc, old);
}

} // namespace

void CaptionFace_DrawEdge(HDC dc, const RECT* rect, int down)
{
    const int l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;
    HGDIOBJ old = SelectObject(dc, GetStockObject(DC_PEN));
    DrawLine(dc, down ? COLOR_3DDKSHADOW : COLOR_3DHILIGHT, {{r - 2, t}, {l, t}, {l, b - 1}});
    DrawLine(dc, down ? COLOR_BTNSHADOW : COLOR_3DLIGHT, {{r - 3, t + 1}, {l + 1, t + 1}, {l + 1, b - 2}});
    DrawLine(dc, down ? COLOR_3DLIGHT : COLOR_BTNSHADOW, {{r - 2, t + 1}, {r - 2, b - 2}, {l, b - 2}});
    DrawLine(dc, down ? COLOR_3DHILIGHT : COLOR_3DDKSHADOW, {{r - 1, t}, {r - 1, b - 1}, {l - 1, b - 1}});
    SelectObject(dc, old);
}

void CaptionFace_Draw(HDC dc, const RECT* rect, const CCaptionButton* button, int down)
{
    HBITMAP up = button->GetUpBitmap();
    if (up == nullptr) {
        FillRect(dc, rect, GetSysColorBrush(COLOR_BTNFACE));
        CaptionFace_DrawEdge(dc, rect, down);
        return;
    }
    HBITMAP downBitmap = button->GetDownBitmap();
    HBITMAP image = down && downBitmap != nullptr ? downBitmap : up;
    // Without a down image, pressing is shown by moving the up image.
    const bool moves = down && downBitmap == nullptr;
    if (button->IsFramed()) {
        const int shift = moves ? CaptionBar_GetFramedPressShift() : 0;
        BlitImage(dc, rect->left + 2 + shift, rect->top + 2 + shift, FRAMED_IMAGE_SIZE, image);
        CaptionFace_DrawEdge(dc, rect, down);
        return;
    }
    FillWithNearest(dc, rect, CaptionBar_GetFaceColor());
    const int shift = moves ? CAPTION_PRESS_SHIFT : 0;
    BlitImage(dc, rect->left + shift, rect->top + shift, down ? CAPTION_DOWN_IMAGE_SIZE : CAPTION_IMAGE_SIZE,
              image);
}
