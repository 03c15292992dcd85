#include "SkinnedFrame.h"

#include "FrameDrawing.h"
#include "FrameRegistry.h"
#include "SkinImages.h"
#include "SkinItems.h"
#include "SkinCallbacks.h"
#include "SkinLayout.h"
#include "SkinMainWindow.h"

#include "CaptionButtonBar.h"
#include "DrawingBitmap.h"
#include "DrawingBlit.h"
#include "DrawingButton.h"
#include "ResString.h"
#include "ServiceLink.h"
#include "WindowLook.h"

namespace {

// The one owner-drawn control whose dialog draws it itself.
const int kUnpaintedButtonId = 6114;
const int kFixedTextSize = 2049;
const DWORD kRichEdit20Style = 0x200444;
// The top corners are rounded by an ellipse that reaches this far below
// the window, so the bottom corners stay square.
const int kRoundOverhang = 28;

void PaintNonClient(HWND window, WNDPROC proc, int state)
{
    if (proc == Look_FrameWndProc)
        Look_PaintDialog2NonClient(window, state);
    else
        Look_PaintDialog1NonClient(window, state);
}

void SetRegion(HWND window, SkinRegionFunc skinRegion)
{
    int ellipseWidth = 0, ellipseHeight = 0;
    if (Skin_GetRoundInfo(&ellipseWidth, &ellipseHeight) && ellipseWidth > 0 && ellipseHeight > 0) {
        RECT rect;
        GetWindowRect(window, &rect);
        const int width = rect.right - rect.left;
        const int height = rect.bottom - rect.top;
        HRGN region = CreateRoundRectRgn(0, 0, width, height + kRoundOverhang, ellipseWidth, ellipseHeight);
        HRGN square = CreateRectRgn(0, 0, width, height);
        CombineRgn(region, region, square, RGN_AND);
        DeleteObject(square);
        // The window owns the region from here on, and frees the old one.
        if (!SetWindowRgn(window, region, TRUE))
            DeleteObject(region);
        return;
    }
    skinRegion(window);
}

void DrawGrip(HWND window)
{
    HBITMAP grip = Util_LoadBitmap(LOOK_BITMAP_GRIP);
    if (!grip)
        return;
    const SIZE size = Util_GetBitmapSize(grip);
    RECT rect;
    GetWindowRect(window, &rect);
    HDC dc = GetWindowDC(window);
    Util_TransparentBlt(dc, rect.right - rect.left - size.cx, rect.bottom - rect.top - size.cy, size.cx, size.cy,
                        grip, 0, 0, kTransparentKeyColor, nullptr);
    ReleaseDC(window, dc);
    DeleteObject(grip);
}

LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC previous = Look_GetFramePrevProc(window);
    return previous ? CallWindowProcA(previous, window, message, wParam, lParam)
                    : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT SkinnedProc(WNDPROC self, SkinRegionFunc skinRegion, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CCaptionButtonBar* bar = Look_GetFrameButtons(window);
    switch (message) {
    case WM_DESTROY: {
        WNDPROC previous = Look_GetFramePrevProc(window);
        if (previous)
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        Look_UnregisterFrame(window);
        return previous ? CallWindowProcA(previous, window, message, wParam, lParam)
                        : DefWindowProcA(window, message, wParam, lParam);
    }
    case WM_SIZE:
        SetRegion(window, skinRegion);
        break;
    case WM_SETTEXT: {
        const LRESULT result = PassOn(window, message, wParam, lParam);
        if (bar)
            bar->RedrawButtons();
        PaintNonClient(window, self, LOOK_STATE_ASK);
        return result;
    }
    case WM_NCHITTEST: {
        RECT rect;
        GetWindowRect(window, &rect);
        const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (PtInRect(&rect, point) && point.y - rect.top < kLookCaptionBand)
            return HTCAPTION;
        break;
    }
    case WM_NCPAINT:
        PaintNonClient(window, self, LOOK_STATE_ASK);
        DrawGrip(window);
        if (bar)
            bar->RedrawButtons();
        return 1;
    case WM_NCACTIVATE:
        PaintNonClient(window, self, wParam ? LOOK_STATE_ACTIVE : LOOK_STATE_INACTIVE);
        if (bar)
            bar->OnNcActivate(window, wParam, lParam);
        return 1;
    case WM_NCMOUSEMOVE:
        return bar ? bar->OnNcMouseMove(window, wParam, lParam) : PassOn(window, message, wParam, lParam);
    case WM_NCLBUTTONDOWN:
        return bar ? bar->OnNcLButtonDown(window, wParam, lParam) : PassOn(window, message, wParam, lParam);
    case WM_NCLBUTTONDBLCLK:
        return bar ? bar->OnNcLButtonDblClk(window, wParam, lParam) : PassOn(window, message, wParam, lParam);
    case WM_MOUSEMOVE:
        return bar ? bar->OnMouseMove(window, wParam, lParam) : PassOn(window, message, wParam, lParam);
    case WM_LBUTTONUP:
        return bar ? bar->OnLButtonUp(window, wParam, lParam) : PassOn(window, message, wParam, lParam);
    case WM_USER:
        if (LOWORD(wParam) == kLookMinimiseCommand) {
            ShowWindow(window, SW_MINIMIZE);
            return 1;
        }
        break;
    default:
        break;
    }
    return PassOn(window, message, wParam, lParam);
}

void SetBarButton(CCaptionButtonBar* bar, int index, HWND window, UINT message, WPARAM wParam, HBITMAP up, UINT text)
{
    bar->SetButton(index, CAPTIONBUTTON_PUSH, 0, window, message, wParam, wParam, up, nullptr,
                   Util_GetResString(text, 0), nullptr);
}

int SkinWindowWith(HWND window, SkinWindow* skin, SkinRegionFunc skinRegion, WNDPROC proc, bool frame)
{
    if (!window || Look_GetFrameButtons(window))
        return 0;
    if (GetModuleHandleA("RICHED20.DLL"))
        EnumChildWindows(window, Look_FixDlgChild, 0);
    if (frame)
        SetWindowLongPtrA(window, GWL_EXSTYLE, GetWindowLongPtrA(window, GWL_EXSTYLE) | WS_EX_APPWINDOW);
    Util_ApplyTransparency(window);

    CCaptionButtonBar* bar = new CCaptionButtonBar(nullptr, 0);
    HBITMAP close = Skin_LoadBitmap(LOOK_BITMAP_CLOSE);
    HBITMAP minimise = frame ? Skin_LoadBitmap(LOOK_BITMAP_MINIMISE) : nullptr;

    // Registered before the procedure changes, so the first message the new
    // procedure sees already finds the old one.
    const WNDPROC previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    if (!Look_RegisterFrame(window, bar, previous)) {
        delete bar;
        DeleteObject(close);
        DeleteObject(minimise);
        return 0;
    }
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));

    RECT client;
    GetClientRect(window, &client);
    Look_CreateSkinControls(window, reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)),
                            skin->Items, skin->Count, nullptr);
    Look_LayoutSkinControls(window, skin->Items, skin->Count, client.right, client.bottom);

    bar->Attach(window, frame ? 2 : 1);
    SetBarButton(bar, 0, window, WM_COMMAND, IDCANCEL, close, LOOK_TEXT_CLOSE);
    if (frame)
        SetBarButton(bar, 1, window, WM_SYSCOMMAND, SC_MINIMIZE, minimise, LOOK_TEXT_MINIMISE);
    SetRegion(window, skinRegion);
    return 1;
}

} // namespace

LRESULT CALLBACK Look_DialogWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SkinnedProc(Look_DialogWndProc, Skin_SetDialog1Region, window, message, wParam, lParam);
}

LRESULT CALLBACK Look_FrameWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SkinnedProc(Look_FrameWndProc, Skin_SetDialog2Region, window, message, wParam, lParam);
}

int Look_SkinDialog(HWND dialog)
{
    return SkinWindowWith(dialog, Skin_GetDialog1Skin(), Skin_SetDialog1Region, Look_DialogWndProc, false);
}

int Look_SkinFrameWindow(HWND window)
{
    return SkinWindowWith(window, Skin_GetDialog2Skin(), Skin_SetDialog2Region, Look_FrameWndProc, true);
}

INT_PTR Look_DefDlgProc(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DRAWITEM && wParam != kUnpaintedButtonId && lParam)
        Util_DrawPushButton(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    return 0;
}

BOOL CALLBACK Look_FixDlgChild(HWND child, LPARAM)
{
    char className[32];
    if (GetClassNameA(child, className, sizeof(className)) && !lstrcmpiA(className, "RICHEDIT")) {
        HWND parent = GetParent(child);
        RECT rect;
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
        HWND replacement = CreateWindowExA(
            static_cast<DWORD>(GetWindowLongPtrA(child, GWL_EXSTYLE)), "RichEdit20A", "",
            static_cast<DWORD>(GetWindowLongPtrA(child, GWL_STYLE)) | kRichEdit20Style, rect.left, rect.top,
            rect.right - rect.left, rect.bottom - rect.top, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(GetDlgCtrlID(child))),
            reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(child, GWLP_HINSTANCE)), nullptr);
        if (replacement) {
            DestroyWindow(child);
            child = replacement;
        }
    }
    if (Config_IsOwnEdition()) {
        char text[kFixedTextSize];
        if (GetWindowTextA(child, text, sizeof(text)) > 0) {
            Util_ApplyEditionWord(text, sizeof(text));
            SetWindowTextA(child, text);
        }
    }
    return TRUE;
}
