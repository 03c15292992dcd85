#include "RoomWindow.h"
#include "SizeBar.h"

#include "ChatSkinStore.h"
#include "RoomIds.h"

const char kSizeBarClass[] = "V_SIZEBAR";

namespace {

// The screen x of the last mouse position while a bar is dragged.
const char kDragProperty[] = "QuillSizeBarX";

LRESULT CALLBACK SizeBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool left = GetDlgCtrlID(bar) == kRoomLeftBar;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(bar, &paint);
        EndPaint(bar, &paint);
        if (CChatSkinStore* store = ChatSkin_Store())
            store->PaintDivider(bar, left);
        return 0;
    }
    case WM_LBUTTONDOWN: {
        SetCapture(bar);
        POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ClientToScreen(bar, &point);
        SetPropA(bar, kDragProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(point.x)));
        return 0;
    }
    case WM_MOUSEMOVE: {
        if (GetCapture() != bar)
            return 0;
        POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ClientToScreen(bar, &point);
        const int last = static_cast<int>(reinterpret_cast<INT_PTR>(GetPropA(bar, kDragProperty)));
        // d pixels to the left is a positive move.
        const int delta = last - point.x;
        if (delta == 0)
            return 0;
        SetPropA(bar, kDragProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(point.x)));
        if (CRoomWindow* room = RoomWindow_From(GetParent(bar)))
            room->DragBar(left, delta);
        return 0;
    }
    case WM_LBUTTONUP:
        if (GetCapture() == bar) {
            ReleaseCapture();
            if (CRoomWindow* room = RoomWindow_From(GetParent(bar)))
                room->EndBarDrag(left);
        }
        return 0;
    case WM_DESTROY:
        RemovePropA(bar, kDragProperty);
        break;
    default:
        break;
    }
    return DefWindowProcA(bar, message, wParam, lParam);
}

}  // namespace

bool SizeBar_Register(HINSTANCE instance)
{
    WNDCLASSA existing;
    if (GetClassInfoA(instance, kSizeBarClass, &existing))
        return true;
    WNDCLASSA cls{};
    cls.style = CS_HREDRAW | CS_VREDRAW;
    cls.lpfnWndProc = SizeBarProc;
    cls.hInstance = instance;
    cls.hCursor = LoadCursor(nullptr, IDC_SIZEWE);
    cls.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    cls.lpszClassName = kSizeBarClass;
    return RegisterClassA(&cls) != 0;
}
