#include "DrawingText.h"

#include "DrawingPalette.h"
#include "DrawingScope.h"
#include "WindowLook.h"

#include <cstring>

namespace {

const COLORREF kDisabledTextColor = RGB(0x80, 0x80, 0x80);

int TextWidth(HDC dc, const char* text, size_t length)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text, static_cast<int>(length), &size);
    return size.cx;
}

// Made on each call: the caller's font stays as it is and nothing is kept.
HFONT CreateAccelFont(void)
{
    LOGFONTA description;
    if (!GetObjectA(Util_GetStockGuiFont(), sizeof(description), &description))
        return nullptr;
    description.lfHeight = -12;
    description.lfUnderline = TRUE;
    return CreateFontIndirectA(&description);
}

}  // namespace

size_t Util_CharLength(const char* text, size_t left)
{
    return left >= 2 && IsDBCSLeadByte(static_cast<BYTE>(text[0])) ? 2 : 1;
}

int Util_DrawAccelText(HDC dc, int x, int y, const char* text, size_t length)
{
    if (!dc || !text)
        return 0;
    length = strnlen(text, length);
    const char* amp = static_cast<const char*>(memchr(text, '&', length));
    if (!amp)
        return TextOutA(dc, x, y, text, static_cast<int>(length)) ? 1 : 0;
    const size_t before = static_cast<size_t>(amp - text);
    const size_t after = length - before - 1;
    if (after == 0)
        return 1;
    if (before) {
        TextOutA(dc, x, y, text, static_cast<int>(before));
        x += TextWidth(dc, text, before);
    }
    const char* mark = amp + 1;
    const size_t markLength = Util_CharLength(mark, after);
    CGdiObject font(CreateAccelFont());
    {
        CSelectScope selection(dc, font.Get());
        TextOutA(dc, x, y, mark, static_cast<int>(markLength));
        x += TextWidth(dc, mark, markLength);
    }
    if (after > markLength)
        TextOutA(dc, x, y, mark + markLength, static_cast<int>(after - markLength));
    return 1;
}

void Util_DrawButtonText(HDC dc, const RECT* rect, const char* text, int style)
{
    if (!dc || !rect || !text)
        return;
    int dx = 0;
    int dy = 4;
    COLORREF color = RGB(0, 0, 0);
    switch (style) {
    case BUTTONTEXT_PRESSED:
        dx = 1;
        dy = 5;
        break;
    case BUTTONTEXT_NORMAL:
        break;
    case BUTTONTEXT_DISABLED:
        color = kDisabledTextColor;
        break;
    default:
        return;
    }
    CPaletteScope palette(dc, Util_GetPalette());
    CSelectScope font(dc, Util_GetGuiFont());
    CTextStateScope state(dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);

    const size_t length = strlen(text);
    int x = rect->left + (rect->right - rect->left - TextWidth(dc, text, length)) / 2 + 1;
    // The '&' is measured with the text but not drawn, so the caption moves
    // right by half a character.
    if (const char* amp = strchr(text, '&')) {
        const size_t left = length - static_cast<size_t>(amp - text) - 1;
        if (left)
            x += TextWidth(dc, amp + 1, Util_CharLength(amp + 1, left)) / 2;
    }
    Util_DrawAccelText(dc, x + dx, rect->top + dy, text, length);
}
