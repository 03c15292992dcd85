// The system's app-bar protocol for the bar-mode main window and the Ticker.
#include "Ticker.h"

#include <shellapi.h>

namespace {

APPBARDATA BarData(HWND window)
{
    APPBARDATA data = {};
    data.cbSize = sizeof data;
    data.hWnd = window;
    return data;
}

}  // namespace

RECT Ticker_BarRect(const RECT& given, int height)
{
    RECT bar = given;
    bar.top = given.bottom - height;
    return bar;
}

void Ticker_RegisterAppBar(HWND window)
{
    APPBARDATA data = BarData(window);
    data.uCallbackMessage = WM_APPBARNOTIFY;
    SHAppBarMessage(ABM_NEW, &data);
}

void Ticker_RemoveAppBar(HWND window)
{
    APPBARDATA data = BarData(window);
    SHAppBarMessage(ABM_REMOVE, &data);
}

void Ticker_DockBar(HWND window, int height, int* guard)
{
    if (!window || *guard)
        return;
    *guard = 1;
    APPBARDATA data = BarData(window);
    data.uEdge = ABE_BOTTOM;
    const int width = GetSystemMetrics(SM_CXSCREEN);
    data.rc = {0, 0, width, GetSystemMetrics(SM_CYSCREEN)};
    SHAppBarMessage(ABM_QUERYPOS, &data);
    data.rc.left = 0;
    data.rc.right = width;
    data.rc = Ticker_BarRect(data.rc, height);
    SHAppBarMessage(ABM_SETPOS, &data);
    MoveWindow(window, data.rc.left, data.rc.top, data.rc.right - data.rc.left, data.rc.bottom - data.rc.top, TRUE);
    *guard = 0;
}
