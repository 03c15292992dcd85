#include "ChatDraw.h"

#include "ChatLook.h"
#include "DrawingColors.h"

#include <cstdlib>

namespace {

HPALETTE g_palette;
HFONT g_guiFont;

// Realises the palette on the device while a drawing routine runs.
class CPaletteScope {
public:
    CPaletteScope(HDC dc, HPALETTE palette) : m_dc(dc), m_old(nullptr)
    {
        if (palette && (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE)) {
            m_old = SelectPalette(dc, palette, FALSE);
            RealizePalette(dc);
        }
    }
    ~CPaletteScope()
    {
        if (m_old)
            SelectPalette(m_dc, m_old, FALSE);
    }

private:
    HDC m_dc;
    HPALETTE m_old;
};

struct FaceStyle {
    int Left, Tile, Right;
};

// Pressed, normal, disabled, focused: left cap, tile, right cap.
const FaceStyle kFaces[] = {{425, 424, 426}, {428, 427, 429}, {464, 465, 463}, {471, 470, 469}};
enum { kPressed, kNormal, kDisabled, kFocused };

int ButtonStyle(const DRAWITEMSTRUCT* item)
{
    if (item->itemState & ODS_SELECTED)
        return kPressed;
    if (item->itemState & ODS_DISABLED)
        return kDisabled;
    if ((item->itemState & ODS_FOCUS) || (GetWindowLongPtrA(item->hwndItem, GWL_STYLE) & BS_DEFPUSHBUTTON))
        return kFocused;
    return kNormal;
}

void DrawButtonFace(HDC dc, const RECT& rect, const FaceStyle& face)
{
    const int height = rect.bottom - rect.top < 21 ? rect.bottom - rect.top : 21;
    HBITMAP left = Chat_LoadBitmap(face.Left);
    HBITMAP tile = Chat_LoadBitmap(face.Tile);
    HBITMAP right = Chat_LoadBitmap(face.Right);
    const COLORREF key = RGB(0, 0, 255);
    if (tile) {
        for (int x = rect.left + 3; x < rect.right - 3; x += 3) {
            const int width = rect.right - 3 - x < 3 ? rect.right - 3 - x : 3;
            Chat_TransparentBlt(dc, x, rect.top, width, height, tile, 0, 0, key, g_palette);
        }
    }
    if (left)
        Chat_TransparentBlt(dc, rect.left, rect.top, 3, height, left, 0, 0, key, g_palette);
    if (right)
        Chat_TransparentBlt(dc, rect.right - 3, rect.top, 3, height, right, 0, 0, key, g_palette);
    DeleteObject(left);
    DeleteObject(tile);
    DeleteObject(right);
}

void DrawButtonText(HDC dc, const DRAWITEMSTRUCT* item, int style)
{
    char text[256];
    GetWindowTextA(item->hwndItem, text, sizeof text);
    HGDIOBJ oldFont = SelectObject(dc, Chat_GetGuiFont());
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    RECT rect = item->rcItem;
    rect.top += style == kPressed ? 5 : 4;
    if (style == kPressed)
        rect.left += 1;
    RECT shadow = rect;
    OffsetRect(&shadow, 1, 1);
    const COLORREF oldColor = SetTextColor(dc, RGB(255, 255, 255));
    DrawTextA(dc, text, -1, &shadow, DT_CENTER | DT_TOP | DT_SINGLELINE);
    SetTextColor(dc, style == kDisabled ? RGB(0x80, 0x80, 0x80) : RGB(0, 0, 0));
    DrawTextA(dc, text, -1, &rect, DT_CENTER | DT_TOP | DT_SINGLELINE);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

}  // namespace

void Chat_CreatePalette(void)
{
    if (g_palette)
        return;
    const size_t bytes = sizeof(LOGPALETTE) + (kPaletteColorCount - 1) * sizeof(PALETTEENTRY);
    LOGPALETTE* logical = static_cast<LOGPALETTE*>(calloc(1, bytes));
    if (!logical)
        return;
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(kPaletteColorCount);
    const PaletteColor* colors = Util_GetBuiltInColors();
    for (size_t i = 0; i < kPaletteColorCount; ++i) {
        logical->palPalEntry[i].peRed = colors[i].Red;
        logical->palPalEntry[i].peGreen = colors[i].Green;
        logical->palPalEntry[i].peBlue = colors[i].Blue;
    }
    g_palette = CreatePalette(logical);
    free(logical);
}

void Chat_DeletePalette(void)
{
    if (g_palette)
        DeleteObject(g_palette);
    g_palette = nullptr;
}

HPALETTE Chat_GetPalette(void)
{
    return g_palette;
}

HBITMAP Chat_LoadBitmap(int id)
{
    HMODULE module = ChatLook_Language();
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const BITMAPINFOHEADER* header = loaded ? static_cast<const BITMAPINFOHEADER*>(LockResource(loaded)) : nullptr;
    if (!header || SizeofResource(module, found) < sizeof(BITMAPINFOHEADER))
        return nullptr;
    int colors = static_cast<int>(header->biClrUsed);
    if (colors == 0 && header->biBitCount <= 8)
        colors = 1 << header->biBitCount;
    const size_t masks = header->biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0;
    const BYTE* bits = reinterpret_cast<const BYTE*>(header) + header->biSize + masks + colors * sizeof(RGBQUAD);
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap;
    {
        CPaletteScope scope(screen, g_palette);
        bitmap = CreateDIBitmap(screen, header, CBM_INIT, bits, reinterpret_cast<const BITMAPINFO*>(header),
                                DIB_RGB_COLORS);
    }
    ReleaseDC(nullptr, screen);
    return bitmap;
}

HFONT Chat_GetGuiFont(void)
{
    if (g_guiFont)
        return g_guiFont;
    HFONT stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    LOGFONTA font;
    if (GetObjectA(stock, sizeof font, &font) == sizeof font && font.lfHeight != 12 && font.lfHeight != -12) {
        font.lfHeight = 12;
        g_guiFont = CreateFontIndirectA(&font);
    }
    if (!g_guiFont)
        return stock;
    return g_guiFont;
}

void Chat_DeleteGuiFont(void)
{
    if (g_guiFont)
        DeleteObject(g_guiFont);
    g_guiFont = nullptr;
}

bool Chat_BitmapSize(HBITMAP bitmap, SIZE* size)
{
    BITMAP info;
    if (!bitmap || GetObjectA(bitmap, sizeof info, &info) != sizeof info)
        return false;
    size->cx = info.bmWidth;
    size->cy = info.bmHeight;
    return true;
}

void Chat_TransparentBlt(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, int sx, int sy,
                         COLORREF key, HPALETTE palette)
{
    if (!bitmap || width <= 0 || height <= 0)
        return;
    CPaletteScope scope(dc, palette);
    HDC source = CreateCompatibleDC(dc);
    HDC copy = CreateCompatibleDC(dc);
    HDC mask = CreateCompatibleDC(dc);
    HBITMAP copyBitmap = CreateCompatibleBitmap(dc, width, height);
    HBITMAP maskBitmap = CreateBitmap(width, height, 1, 1, nullptr);
    HGDIOBJ oldSource = SelectObject(source, bitmap);
    HGDIOBJ oldCopy = SelectObject(copy, copyBitmap);
    HGDIOBJ oldMask = SelectObject(mask, maskBitmap);

    BitBlt(copy, 0, 0, width, height, source, sx, sy, SRCCOPY);
    // The mask is white where the copy shows the key colour.
    const COLORREF oldBack = SetBkColor(copy, key);
    BitBlt(mask, 0, 0, width, height, copy, 0, 0, SRCCOPY);
    SetBkColor(copy, oldBack);
    // Key pixels of the copy become black, so that OR leaves the destination.
    const COLORREF oldCopyText = SetTextColor(copy, RGB(255, 255, 255));
    const COLORREF oldCopyBack = SetBkColor(copy, RGB(0, 0, 0));
    BitBlt(copy, 0, 0, width, height, mask, 0, 0, SRCAND);
    SetTextColor(copy, oldCopyText);
    SetBkColor(copy, oldCopyBack);
    const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF oldBk = SetBkColor(dc, RGB(255, 255, 255));
    BitBlt(dc, x, y, width, height, mask, 0, 0, SRCAND);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBk);
    BitBlt(dc, x, y, width, height, copy, 0, 0, SRCPAINT);

    SelectObject(mask, oldMask);
    SelectObject(copy, oldCopy);
    SelectObject(source, oldSource);
    DeleteObject(maskBitmap);
    DeleteObject(copyBitmap);
    DeleteDC(mask);
    DeleteDC(copy);
    DeleteDC(source);
}

void Chat_DrawBitmapDisabled(HDC dc, int x, int y, HBITMAP bitmap)
{
    SIZE size;
    if (!Chat_BitmapSize(bitmap, &size))
        return;
    DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(bitmap), 0, x, y, size.cx, size.cy,
               DST_BITMAP | DSS_DISABLED);
}

void Chat_DrawPushButton(const DRAWITEMSTRUCT* item)
{
    if (!item || item->CtlType != ODT_BUTTON)
        return;
    const int style = ButtonStyle(item);
    DrawButtonFace(item->hDC, item->rcItem, kFaces[style]);
    DrawButtonText(item->hDC, item, style);
}
