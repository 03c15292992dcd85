#include "MainBanner.h"

#include "DrawingBitmap.h"
#include "DrawingPalette.h"
#include "MainWndIds.h"
#include "rdflib.h"

#include <string>

namespace {

const char kClassName[] = "QuillBanner";
const UINT kCountShown = 40362;
const UINT kCountClicked = 40361;
const UINT kRunBanner = 40102;

HWND g_Banner;
RDF_Resource g_Current;

RDF_Resource FirstLinked(RDF_Resource reply)
{
    RDF_Resource list = reply ? RDF_GetResultList(reply) : nullptr;
    RDF_Cursor children = list ? RDF_GetChildren(list) : nullptr;
    RDF_Resource found = nullptr;
    while (RDF_Resource child = children && !found ? RDF_Next(children) : nullptr) {
        const char* url = RDF_GetPropertyUrl(child, "url");
        if (url && *url)
            found = child;
    }
    if (children)
        RDF_DisposeCursor(children);
    return found;
}

void Paint(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    HPALETTE old = SelectPalette(dc, Util_GetPalette(), FALSE);
    RealizePalette(dc);
    if (HBITMAP picture = Util_LoadBitmap(IDB_BANNER_DEFAULT)) {
        BITMAP size;
        GetObject(picture, sizeof size, &size);
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ previous = SelectObject(memory, picture);
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
        SelectObject(memory, previous);
        DeleteDC(memory);
        DeleteObject(picture);
    } else {
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    const char* name = g_Current ? RDF_GetProperty(g_Current, "name") : nullptr;
    if (name && *name) {
        SetBkMode(dc, TRANSPARENT);
        HGDIOBJ font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        DrawTextA(dc, name, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        SelectObject(dc, font);
    }
    SelectPalette(dc, old, FALSE);
    EndPaint(window, &paint);
}

LRESULT CALLBACK BannerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SETCURSOR:
        if (g_Current) {
            SetCursor(LoadCursor(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_LBUTTONUP:
        if (g_Current) {
            HWND main = GetParent(window);
            PostMessageA(main, WM_COMMAND, kCountClicked, reinterpret_cast<LPARAM>(g_Current));
            PostMessageA(main, WM_COMMAND, kRunBanner, reinterpret_cast<LPARAM>(g_Current));
        }
        return 0;
    case WM_DESTROY:
        if (window == g_Banner) {
            g_Banner = nullptr;
            g_Current = nullptr;
        }
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND Main_CreateBanner(HWND parent, int controlId)
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE));
    WNDCLASSA windowClass = {};
    if (!GetClassInfoA(instance, kClassName, &windowClass)) {
        windowClass.lpfnWndProc = BannerProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kClassName;
        if (!RegisterClassA(&windowClass))
            return nullptr;
    }
    // Born off-screen; the layout places it.
    g_Banner = CreateWindowExA(0, kClassName, "", WS_CHILD | WS_VISIBLE, -100, -100, 10, 10, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), instance, nullptr);
    g_Current = nullptr;
    return g_Banner;
}

void Main_SetBannerList(RDF_Resource reply)
{
    RDF_Resource banner = FirstLinked(reply);
    if (!g_Banner || !banner)
        return;
    g_Current = banner;
    const char* name = RDF_GetProperty(banner, "name");
    SetWindowTextA(g_Banner, name ? name : "");
    InvalidateRect(g_Banner, nullptr, TRUE);
    PostMessageA(GetParent(g_Banner), WM_COMMAND, kCountShown, reinterpret_cast<LPARAM>(banner));
}

RDF_Resource Main_GetBanner(void)
{
    return g_Current;
}
