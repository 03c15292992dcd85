#include "LayoutWindow.h"

#include "SkinItems.h"

namespace {

const char kLayoutClass[] = "QuillLayoutShot";

LRESULT CALLBACK LayoutProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const SkinWindow* skin = reinterpret_cast<const SkinWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        break;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        Look_PaintSkinItems(window, dc, skin->Items, skin->Count);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_PRINTCLIENT:
        Look_PaintSkinItems(window, reinterpret_cast<HDC>(wParam), skin->Items, skin->Count);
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

HWND Shot_CreateLayoutWindow(const char* title, SkinWindow* skin, int x, int y, int width, int height)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterLayoutClass(instance);
    if (skin->WinSize[0] > 0 && skin->WinSize[1] > 0) {
        width = skin->WinSize[0];
        height = skin->WinSize[1];
    }
    // The layout draws the caption itself; a frame of the window's own would
    // paint a second caption and title around it.
    HWND window = CreateWindowExA(0, kLayoutClass, title, WS_POPUP | WS_VISIBLE, x, y, width, height, nullptr,
                                  nullptr, instance, skin);
    if (!window)
        return nullptr;
    Look_CreateSkinControls(window, instance, skin->Items, skin->Count, nullptr);
    Look_LayoutSkinControls(window, skin->Items, skin->Count, width, height);
    return window;
}
