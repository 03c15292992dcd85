#include "DrawingBlit.h"

#include "DrawingBitmap.h"
#include "DrawingScope.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

void Util_TransparentBlt(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, int srcX, int srcY,
                         COLORREF keyColor, HPALETTE palette)
{
    if (!dc || !bitmap || width <= 0 || height <= 0)
        return;
    const bool usePalette = palette && (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE);
    if (usePalette) {
        SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
    }
    CMemoryDc source(dc);
    CMemoryDc copy(dc);
    CMemoryDc mask(dc);
    CGdiObject copyBitmap(CreateCompatibleBitmap(dc, width, height));
    CGdiObject maskBitmap(CreateBitmap(width, height, 1, 1, nullptr));
    if (!source.Get() || !copy.Get() || !mask.Get() || !copyBitmap.Get() || !maskBitmap.Get())
        return;
    CPaletteScope copyPalette(copy.Get(), usePalette ? palette : nullptr);
    CSelectScope sourceSelection(source.Get(), bitmap);
    CSelectScope copySelection(copy.Get(), copyBitmap.Get());
    CSelectScope maskSelection(mask.Get(), maskBitmap.Get());

    BitBlt(copy.Get(), 0, 0, width, height, source.Get(), srcX, srcY, SRCCOPY);
    // Colour to one bit: pixels of the background colour become 1.
    SetBkColor(copy.Get(), keyColor);
    BitBlt(mask.Get(), 0, 0, width, height, copy.Get(), 0, 0, SRCCOPY);
    // One bit to colour: 1 takes the background colour, 0 the text colour.
    SetBkColor(copy.Get(), kBlack);
    SetTextColor(copy.Get(), kWhite);
    BitBlt(copy.Get(), 0, 0, width, height, mask.Get(), 0, 0, SRCAND);

    CTextStateScope targetState(dc);
    SetBkColor(dc, kWhite);
    SetTextColor(dc, kBlack);
    BitBlt(dc, x, y, width, height, mask.Get(), 0, 0, SRCAND);
    BitBlt(dc, x, y, width, height, copy.Get(), 0, 0, SRCPAINT);
}

void Util_FillRect(HDC dc, const RECT* rect, COLORREF color)
{
    if (!dc || !rect)
        return;
    CGdiObject brush(CreateSolidBrush(GetNearestColor(dc, color)));
    if (brush.Get())
        FillRect(dc, rect, static_cast<HBRUSH>(brush.Get()));
}

void Util_FillBox(HDC dc, int x, int y, int width, int height, COLORREF color)
{
    const RECT rect = {x, y, x + width, y + height};
    Util_FillRect(dc, &rect, color);
}

HBITMAP Util_ReplaceKeyColor(HBITMAP bitmap, COLORREF keyColor, COLORREF backgroundColor)
{
    const SIZE size = Util_GetBitmapSize(bitmap);
    if (size.cx <= 0 || size.cy <= 0)
        return nullptr;
    CScreenDc screen;
    CMemoryDc target(screen.Get());
    CGdiObject result(CreateCompatibleBitmap(screen.Get(), size.cx, size.cy));
    if (!target.Get() || !result.Get())
        return nullptr;
    {
        CSelectScope selection(target.Get(), result.Get());
        Util_FillBox(target.Get(), 0, 0, size.cx, size.cy, backgroundColor);
        Util_TransparentBlt(target.Get(), 0, 0, size.cx, size.cy, bitmap, 0, 0, keyColor, nullptr);
    }
    return static_cast<HBITMAP>(result.Release());
}
