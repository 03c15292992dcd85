#include "TitleTip.h"

#include <string>

namespace {

const char TipClass[] = "TITLETIP_CLASS";

struct TipData {
    HWND Parent;
    UINT_PTR TimerId;
    UINT DelayMs;
    HFONT Font;
    std::string Text;
    int TextY;
};

TipData* Data(HWND tip)
{
    return reinterpret_cast<TipData*>(GetWindowLongPtrA(tip, GWLP_USERDATA));
}

void Show(HWND tip, TipData* data, const char* text, const RECT* cell)
{
    SetTimer(tip, data->TimerId, data->DelayMs, nullptr);
    HWND top = GetAncestor(data->Parent, GA_ROOT);
    if (!text || !cell || !IsWindowVisible(data->Parent) || GetActiveWindow() != top)
        return;
    data->Text = text;
    // The text is the tip's title too, for whoever reads windows.
    SetWindowTextA(tip, text);
    HDC dc = GetDC(tip);
    HGDIOBJ old = SelectObject(dc, data->Font);
    SIZE size = {};
    GetTextExtentPoint32A(dc, data->Text.c_str(), static_cast<int>(data->Text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(tip, dc);
    const TitleTipPlace place = TitleTip_Place(size, cell->bottom - cell->top);
    data->TextY = place.TextY;
    SetWindowPos(tip, HWND_TOPMOST, cell->left, cell->top, place.Width, place.Height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(tip, nullptr, TRUE);
}

void Paint(HWND tip, const TipData* data)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(tip, &paint);
    HGDIOBJ old = SelectObject(dc, data->Font);
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 2, data->TextY, data->Text.c_str(), static_cast<int>(data->Text.size()));
    SelectObject(dc, old);
    EndPaint(tip, &paint);
}

LRESULT CALLBACK TipProc(HWND tip, UINT message, WPARAM wParam, LPARAM lParam)
{
    TipData* data = Data(tip);
    if (!data)
        return DefWindowProcA(tip, message, wParam, lParam);
    switch (message) {
    case kTitleTipShow:
        Show(tip, data, reinterpret_cast<const char*>(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_TIMER:
        if (wParam != data->TimerId)
            break;
        KillTimer(tip, data->TimerId);
        ShowWindow(tip, SW_HIDE);
        return 0;
    case WM_PAINT:
        Paint(tip, data);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: {
        // A click on the tip is a click on the cell under it.
        POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        MapWindowPoints(tip, data->Parent, &at, 1);
        PostMessageA(data->Parent, message, wParam, MAKELPARAM(at.x, at.y));
        return 0;
    }
    case WM_NCDESTROY:
        SetWindowLongPtrA(tip, GWLP_USERDATA, 0);
        delete data;
        break;
    default:
        break;
    }
    return DefWindowProcA(tip, message, wParam, lParam);
}

}  // namespace

bool TitleTip_Create(HINSTANCE instance, HWND parent, HWND* tip, UINT_PTR timerId, UINT delayMs,
                     HBRUSH background, HFONT font)
{
    *tip = nullptr;
    WNDCLASSEXA existing = {};
    existing.cbSize = sizeof existing;
    if (!GetClassInfoExA(instance, TipClass, &existing)) {
        WNDCLASSEXA tipClass = {};
        tipClass.cbSize = sizeof tipClass;
        tipClass.style = CS_HREDRAW | CS_VREDRAW;
        tipClass.lpfnWndProc = TipProc;
        tipClass.hInstance = instance;
        tipClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        tipClass.hbrBackground = background;
        tipClass.lpszClassName = TipClass;
        if (!RegisterClassExA(&tipClass))
            return false;
    }
    HWND made = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, TipClass, "", WS_POPUP | WS_BORDER, 0, 0, 0, 0,
                                parent, nullptr, instance, nullptr);
    if (!made)
        return false;
    SetWindowLongPtrA(made, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new TipData{parent, timerId, delayMs, font, {}, 0}));
    *tip = made;
    return true;
}

TitleTipPlace TitleTip_Place(SIZE text, int cellHeight)
{
    TitleTipPlace place = {static_cast<int>(text.cx) + 8, cellHeight, 0};
    if (text.cy > cellHeight - 2) {
        place.Height = static_cast<int>(text.cy) + 4;
        place.TextY = 2;
    } else {
        // Centred inside the one-pixel border.
        place.TextY = (cellHeight - 2 - static_cast<int>(text.cy)) / 2;
    }
    return place;
}

bool TitleTip_CellRect(const RECT& cell, int rowLeft, int textWidth, RECT* place)
{
    if (textWidth < cell.right - cell.left)
        return false;
    place->left = rowLeft + 23;
    place->top = cell.top;
    place->right = place->left + textWidth + 5;
    place->bottom = cell.bottom;
    return true;
}
