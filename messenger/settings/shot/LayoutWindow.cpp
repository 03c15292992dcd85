#include "LayoutWindow.h"

#include "SkinItems.h"

namespace {

const char kLayoutClass[] = "QuillLayoutShot";

struct LayoutLook {
    const SkinWindow* Skin;
    COLORREF Background;
};

// The background the real windows erase to: their colour with the layout
// over it, so that buttons that show their parent's background through
// their key colour show the layout there too.
void EraseLayout(HWND window, HDC dc, const LayoutLook* look)
{
    RECT client;
    GetClientRect(window, &client);
    HBRUSH brush = CreateSolidBrush(look->Background);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    Look_PaintSkinItems(window, dc, look->Skin->Items, look->Skin->Count);
}

LRESULT CALLBACK LayoutProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LayoutLook* look = reinterpret_cast<LayoutLook*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // The look is handed over once the window exists.
    if (!look)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_NCDESTROY:
        delete look;
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        break;
    case WM_ERASEBKGND:
        EraseLayout(window, reinterpret_cast<HDC>(wParam), look);
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        Look_PaintSkinItems(window, dc, look->Skin->Items, look->Skin->Count);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_PRINTCLIENT:
        EraseLayout(window, reinterpret_cast<HDC>(wParam), look);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterLayoutClass(HINSTANCE instance)
{
    WNDCLASSA windowClass = {};
    if (GetClassInfoA(instance, kLayoutClass, &windowClass))
        return;
    windowClass.lpfnWndProc = LayoutProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kLayoutClass;
    RegisterClassA(&windowClass);
}

} // namespace

HWND Shot_CreateLayoutWindow(const char* title, SkinWindow* skin, int x, int y, int width, int height,
                             COLORREF background)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterLayoutClass(instance);
    if (skin->WinSize[0] > 0 && skin->WinSize[1] > 0) {
        width = skin->WinSize[0];
        height = skin->WinSize[1];
    }
    // The layout draws the caption itself; a frame of the window's own would
    // paint a second caption and title around it.
    HWND window = CreateWindowExA(0, kLayoutClass, title, WS_POPUP, x, y, width, height, nullptr, nullptr,
                                  instance, nullptr);
    if (!window)
        return nullptr;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new LayoutLook{skin, background}));
    Look_CreateSkinControls(window, instance, skin->Items, skin->Count, nullptr);
    Look_LayoutSkinControls(window, skin->Items, skin->Count, width, height);
    ShowWindow(window, SW_SHOW);
    return window;
}
