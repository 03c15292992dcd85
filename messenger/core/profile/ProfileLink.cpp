#include "ProfileView.h"

#include "UrlOpener.h"

namespace {

const int kLinkTextSize = 100;

LRESULT CallFormer(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC former = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_USERDATA));
    return former ? CallWindowProcA(former, window, message, wParam, lParam)
                  : DefWindowProcA(window, message, wParam, lParam);
}

void PaintLink(HWND window, const char* text)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    LOGFONTA look = {};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof look, &look);
    look.lfHeight = -12;
    HFONT font = CreateFontIndirectA(&look);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 255));
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 3, 3, text, lstrlenA(text));
    SelectObject(dc, oldFont);
    DeleteObject(font);
    EndPaint(window, &paint);
}

}  // namespace

LRESULT CALLBACK Main_ProfileLinkWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT || message == WM_LBUTTONUP) {
        char text[kLinkTextSize] = "";
        GetWindowTextA(window, text, sizeof text);
        if (text[0]) {
            if (message == WM_PAINT) {
                PaintLink(window, text);
                return 0;
            }
            Cmd_OpenUrl(text, nullptr, nullptr);
            return 1;
        }
    }
    return CallFormer(window, message, wParam, lParam);
}
