#include "DrawingTab.h"

#include "DrawingBlit.h"
#include "DrawingLink.h"
#include "DrawingPalette.h"
#include "DrawingScope.h"
#include "WindowLook.h"

#include <cstring>

namespace {

const COLORREF kTabTextColor = RGB(0x60, 0x60, 0x60);
const COLORREF kShadowColor = RGB(0x80, 0x80, 0x80);
const COLORREF kDefaultTabColor = 0xE8E9DF;

struct TabPens {
    TabPens()
        : White(CreatePen(PS_SOLID, 1, RGB(255, 255, 255))),
          Black(CreatePen(PS_SOLID, 1, RGB(0, 0, 0))),
          Grey(CreatePen(PS_SOLID, 1, kShadowColor))
    {
    }
    CGdiObject White;
    CGdiObject Black;
    CGdiObject Grey;
};

// A line through the points, each segment ending short of its end point as
// LineTo does.
void DrawLines(HDC dc, HGDIOBJ pen, const POINT* points, size_t count)
{
    CSelectScope selection(dc, pen);
    MoveToEx(dc, points[0].x, points[0].y, nullptr);
    for (size_t i = 1; i < count; ++i)
        LineTo(dc, points[i].x, points[i].y);
}

void DrawTopEdges(HDC dc, const RECT& r, const TabPens& pens)
{
    const POINT white[] = {{r.left, r.bottom - 1}, {r.left, r.top + 2}, {r.left + 2, r.top}, {r.right - 2, r.top}};
    const POINT black[] = {{r.right - 2, r.top + 1}, {r.right - 1, r.top + 2}, {r.right - 1, r.bottom}};
    const POINT grey[] = {{r.right - 2, r.top + 2}, {r.right - 2, r.bottom}};
    DrawLines(dc, pens.White.Get(), white, 4);
    DrawLines(dc, pens.Black.Get(), black, 3);
    DrawLines(dc, pens.Grey.Get(), grey, 2);
}

void DrawBottomEdges(HDC dc, const RECT& r, const TabPens& pens)
{
    const POINT white[] = {{r.left, r.top}, {r.left, r.bottom - 3}, {r.left + 2, r.bottom - 1}};
    const POINT grey[] = {{r.left + 1, r.bottom - 2}, {r.right - 2, r.bottom - 2}, {r.right - 2, r.top - 1}};
    const POINT black[] = {
        {r.left + 2, r.bottom - 1}, {r.right - 3, r.bottom - 1}, {r.right - 1, r.bottom - 3}, {r.right - 1, r.top - 1}};
    DrawLines(dc, pens.White.Get(), white, 3);
    DrawLines(dc, pens.Grey.Get(), grey, 3);
    DrawLines(dc, pens.Black.Get(), black, 4);
}

}  // namespace

void Util_DrawTabText(HDC dc, const RECT* rect, const char* text, int selected)
{
    if (!dc || !rect || !text)
        return;
    CSelectScope font(dc, Util_GetGuiFont());
    CTextStateScope state(dc);
    SetBkMode(dc, TRANSPARENT);
    const int length = static_cast<int>(strlen(text));
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text, length, &size);
    const int x = rect->left + (rect->right - rect->left - size.cx) / 2;
    const int y = rect->top + 4;
    if (!selected) {
        SetTextColor(dc, kTabTextColor);
        TextOutA(dc, x, y, text, length);
        return;
    }
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutA(dc, x, y, text, length);
    TextOutA(dc, x - 1, y, text, length);
}

void Util_DrawTab(HDC dc, const RECT* rect, const char* text, int selected, int bottomTabs)
{
    if (!dc || !rect || !text)
        return;
    CPaletteScope palette(dc, Util_GetPalette());
    POINT oldPosition;
    MoveToEx(dc, 0, 0, &oldPosition);
    const RECT& r = *rect;
    const RECT inner = {r.left + 1, r.top + 1, r.right - 2, r.bottom};
    if (selected)
        Util_FillRect(dc, &inner, DrawingLink_GetChannelFgColor(kDefaultTabColor));
    {
        TabPens pens;
        if (!bottomTabs) {
            Util_DrawTabText(dc, rect, text, selected);
            DrawTopEdges(dc, r, pens);
        } else if (selected) {
            Util_DrawTabText(dc, rect, text, selected);
            DrawBottomEdges(dc, r, pens);
        } else {
            const RECT raised = {r.left, r.top - 2, r.right, r.bottom - 2};
            Util_DrawTabText(dc, &raised, text, selected);
        }
    }
    MoveToEx(dc, oldPosition.x, oldPosition.y, nullptr);
}
