#include "FrameDrawing.h"

#include "SkinItems.h"

#include "SkinAppIcon.h"
#include "WindowLook.h"

namespace {

// The caption shows at most this much of the window text.
const int kCaptionTextSize = 100;

void WindowSize(HWND window, int* width, int* height)
{
    RECT rect;
    GetWindowRect(window, &rect);
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
}

void Polyline3(HDC dc, COLORREF color, int x0, int y0, int x1, int y1, int x2, int y2)
{
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    LineTo(dc, x2, y2);
    SelectObject(dc, old);
    DeleteObject(pen);
}

bool CountsAsActive(HWND window, int state)
{
    return state == LOOK_STATE_ACTIVE || (state == LOOK_STATE_ASK && GetActiveWindow() == window);
}

void DrawCaptionText(HWND window, HDC dc, const SkinWindow* skin, int state)
{
    char text[kCaptionTextSize];
    const int length = GetWindowTextA(window, text, sizeof(text));
    if (!skin->DrawCapTitle || length <= 0)
        return;
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(
        dc, CountsAsActive(window, state) ? skin->ActiveCapTitleColor : skin->InactiveCapTitleColor);
    HGDIOBJ oldFont = SelectObject(dc, Util_GetGuiFont());
    TextOutA(dc, skin->CapX, skin->CapY, text, length);
    SelectObject(dc, oldFont);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
}

} // namespace

void Look_PatFill(HDC dc, int x, int y, int width, int height, COLORREF color)
{
    HBRUSH brush = CreateSolidBrush(color);
    HGDIOBJ old = SelectObject(dc, brush);
    PatBlt(dc, x, y, width, height, PATCOPY);
    SelectObject(dc, old);
    DeleteObject(brush);
}

void Look_GetCaptionRect(HWND window, RECT* rect)
{
    GetWindowRect(window, rect);
    OffsetRect(rect, -rect->left, -rect->top);
    const bool thick = (GetWindowLongPtrA(window, GWL_STYLE) & WS_THICKFRAME) != 0;
    InflateRect(rect, -GetSystemMetrics(thick ? SM_CXFRAME : SM_CXDLGFRAME),
                -GetSystemMetrics(thick ? SM_CYFRAME : SM_CYDLGFRAME));
    rect->bottom = rect->top + GetSystemMetrics(SM_CYCAPTION);
    if (IsIconic(window))
        OffsetRect(rect, 0, -1);
}

HRGN Look_GetNonClientRegion(HWND window)
{
    RECT outer, client;
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -outer.left, -outer.top);
    HRGN region = CreateRectRgn(0, 0, outer.right - outer.left, outer.bottom - outer.top);
    HRGN inner = CreateRectRgnIndirect(&client);
    CombineRgn(region, region, inner, RGN_DIFF);
    DeleteObject(inner);
    return region;
}

void Look_DrawFrameEdge(HWND window, HDC dc)
{
    int right, bottom;
    WindowSize(window, &right, &bottom);
    const int left = 0;
    const int top = 0;
    Polyline3(dc, RGB(255, 255, 255), left + 1, bottom - 2, left + 1, top + 1, right - 1, top + 1);
    Polyline3(dc, GetSysColor(COLOR_BTNSHADOW), right - 2, top + 1, right - 2, bottom - 2, left + 1, bottom - 2);
    Polyline3(dc, RGB(0, 0, 0), right - 1, top + 1, right - 1, bottom - 1, left, bottom - 1);
}

void Look_FillCaptionBottom(HWND window, HDC dc)
{
    RECT caption;
    Look_GetCaptionRect(window, &caption);
    const int height = caption.bottom - caption.top;
    Look_PatFill(dc, 4, height - GetSystemMetrics(SM_CYBORDER), caption.right - caption.left - 8, height,
                 GetSysColor(COLOR_BTNFACE));
}

void Look_DrawFrame(HWND window, HDC dc, int)
{
    int width, height;
    WindowSize(window, &width, &height);
    Look_PatFill(dc, 0, 0, width, height, GetSysColor(COLOR_BTNFACE));
    Look_DrawFrameEdge(window, dc);
    Look_FillCaptionBottom(window, dc);
}

int Look_PaintNonClient(HWND window, const SkinWindow* skin, int state)
{
    int width, height;
    WindowSize(window, &width, &height);
    if (width <= 0 || height <= 0)
        return 1;
    HDC dc = GetWindowDC(window);
    if (!dc)
        return 1;
    HRGN region = Look_GetNonClientRegion(window);
    SelectClipRgn(dc, region);

    HDC memory = CreateCompatibleDC(dc);
    HBITMAP picture = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ oldPicture = SelectObject(memory, picture);
    BitBlt(memory, 0, 0, width, height, dc, 0, 0, SRCCOPY);

    Look_DrawFrame(window, memory, state);
    const RECT all = {0, 0, width, height};
    Look_PaintSkinItemsIn(window, memory, skin->Items, skin->Count, &all, state);
    DrawCaptionText(window, memory, skin, state);
    if (skin->DrawCapIcon)
        Skin_DrawTitleBarIcon(memory);

    BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, oldPicture);
    DeleteObject(picture);
    DeleteDC(memory);
    SelectClipRgn(dc, nullptr);
    DeleteObject(region);
    ReleaseDC(window, dc);
    return 1;
}

int Look_PaintDialog1NonClient(HWND window, int state)
{
    return Look_PaintNonClient(window, Skin_GetDialog1Skin(), state);
}

int Look_PaintDialog2NonClient(HWND window, int state)
{
    return Look_PaintNonClient(window, Skin_GetDialog2Skin(), state);
}
