#include "DrawingButton.h"

#include "DrawingBitmap.h"
#include "DrawingBlit.h"
#include "DrawingLink.h"
#include "DrawingPalette.h"
#include "DrawingScope.h"
#include "DrawingText.h"
#include "LangResIds.h"

#include <algorithm>

namespace {

const int kCapWidth = 3;
const int kTileWidth = 3;
const COLORREF kDefaultMainBkColor = 0xE8E9DF;
const size_t kCaptionSize = 512;

struct FaceParts {
    HBITMAP Left;
    HBITMAP Tile;
    HBITMAP Right;
};

const FaceParts& GetFace(int style)
{
    static FaceParts faces[4];
    static bool loaded;
    if (!loaded) {
        loaded = true;
        const UINT ids[4][3] = {
            {IDB_FACE_PRESSED_LEFT, IDB_FACE_PRESSED_TILE, IDB_FACE_PRESSED_RIGHT},
            {IDB_FACE_NORMAL_LEFT, IDB_FACE_NORMAL_TILE, IDB_FACE_NORMAL_RIGHT},
            {IDB_FACE_DISABLED_LEFT, IDB_FACE_DISABLED_TILE, IDB_FACE_DISABLED_RIGHT},
            {IDB_FACE_FOCUSED_LEFT, IDB_FACE_FOCUSED_TILE, IDB_FACE_FOCUSED_RIGHT},
        };
        for (int i = 0; i < 4; ++i)
            faces[i] = {Util_LoadBitmap(ids[i][0]), Util_LoadBitmap(ids[i][1]), Util_LoadBitmap(ids[i][2])};
    }
    switch (style) {
    case FACE_PRESSED:
    case FACE_NORMAL:
    case FACE_FOCUSED:
        return faces[style];
    default:
        return faces[FACE_DISABLED];
    }
}

RECT ClientRect(const DRAWITEMSTRUCT& item)
{
    RECT rect;
    if (!item.hwndItem || !GetClientRect(item.hwndItem, &rect))
        rect = item.rcItem;
    return rect;
}

void CopyOpaque(HDC dc, HBITMAP bitmap, int x, int y, int width, int height)
{
    CMemoryDc source(dc);
    if (!source.Get())
        return;
    CPaletteScope palette(source.Get(), Util_GetPalette());
    CSelectScope selection(source.Get(), bitmap);
    BitBlt(dc, x, y, width, height, source.Get(), 0, 0, SRCCOPY);
}

}  // namespace

void Util_DrawBitmapButton(int, const DRAWITEMSTRUCT* item, UINT normalId, UINT pressedId)
{
    if (!item || !item->hDC)
        return;
    HDC dc = item->hDC;
    CPaletteScope palette(dc, Util_GetPalette());
    const RECT client = ClientRect(*item);
    Util_FillRect(dc, &client, GetBkColor(dc));
    CGdiObject bitmap(Util_LoadBitmap((item->itemState & ODS_SELECTED) ? pressedId : normalId));
    HBITMAP handle = static_cast<HBITMAP>(bitmap.Get());
    if (!handle)
        return;
    const SIZE size = Util_GetBitmapSize(handle);
    if (item->itemState & ODS_DISABLED)
        Util_DrawBitmapDisabled(dc, 0, 0, size.cx, size.cy, handle);
    else
        Util_TransparentBlt(dc, 0, 0, size.cx, size.cy, handle, 0, 0, kTransparentKeyColor, Util_GetPalette());
}

void Util_DrawSkinBitmapButton(int, const DRAWITEMSTRUCT* item, UINT normalId, UINT pressedId)
{
    if (!item || !item->hDC)
        return;
    HDC dc = item->hDC;
    CPaletteScope palette(dc, Util_GetPalette());
    const RECT client = ClientRect(*item);
    Util_FillRect(dc, &client, DrawingLink_GetMainBkColor(kDefaultMainBkColor));
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    CGdiObject bitmap(Util_LoadBitmap(selected ? pressedId : normalId));
    HBITMAP handle = static_cast<HBITMAP>(bitmap.Get());
    if (!handle)
        return;
    const SIZE size = Util_GetBitmapSize(handle);
    if (!selected && (item->itemState & ODS_DISABLED))
        Util_DrawBitmapDisabled(dc, 0, 0, size.cx, size.cy, handle);
    else
        CopyOpaque(dc, handle, 0, 0, size.cx, size.cy);
}

void Util_DrawButtonFace(HDC dc, const RECT* rect, int style)
{
    if (!dc || !rect)
        return;
    const int height = std::min(static_cast<int>(rect->bottom - rect->top), kButtonFaceHeight);
    if (height <= 0)
        return;
    const FaceParts& face = GetFace(style);
    HPALETTE shared = Util_GetPalette();
    CPaletteScope palette(dc, shared);
    const int left = rect->left;
    const int right = rect->right;
    const int top = rect->top;
    Util_TransparentBlt(dc, left, top, kCapWidth, height, face.Left, 0, 0, kTransparentKeyColor, shared);
    if (face.Tile) {
        CMemoryDc tile(dc);
        CSelectScope selection(tile.Get(), face.Tile);
        const int count = (right - left - 1) / kTileWidth;
        for (int n = 0; n < count; ++n) {
            const int x = left + kCapWidth + n * kTileWidth;
            if (x >= right - kCapWidth)
                break;
            const int width = std::min(kTileWidth, right - kCapWidth - x);
            BitBlt(dc, x, top, width, height, tile.Get(), 0, 0, SRCCOPY);
        }
    }
    Util_TransparentBlt(dc, right - kCapWidth, top, kCapWidth, height, face.Right, 0, 0, kTransparentKeyColor,
                        shared);
}

void Util_DrawPushButton(const DRAWITEMSTRUCT* item)
{
    if (!item || item->CtlType != ODT_BUTTON || !item->hDC)
        return;
    char caption[kCaptionSize] = "";
    if (item->hwndItem)
        GetWindowTextA(item->hwndItem, caption, static_cast<int>(sizeof(caption)));
    int face = FACE_NORMAL;
    int text = BUTTONTEXT_NORMAL;
    if (item->itemState & ODS_SELECTED) {
        face = FACE_PRESSED;
        text = BUTTONTEXT_PRESSED;
    } else if (item->itemState & ODS_DISABLED) {
        face = FACE_DISABLED;
        text = BUTTONTEXT_DISABLED;
    } else if (item->itemState & (ODS_FOCUS | ODS_DEFAULT)) {
        face = FACE_FOCUSED;
    }
    CPaletteScope palette(item->hDC, Util_GetPalette());
    Util_DrawButtonFace(item->hDC, &item->rcItem, face);
    Util_DrawButtonText(item->hDC, &item->rcItem, caption, text);
}
