#include "LoginLook.h"

#include "LoginIds.h"

#include "DrawingRegion.h"
#include "FrameDrawing.h"
#include "MainWindow.h"
#include "ResString.h"
#include "ServiceLink.h"
#include "SkinBranding.h"
#include "SkinColors.h"
#include "SkinItems.h"
#include "SkinMainWindow.h"
#include "SkinnedFrame.h"

#include <cstring>

namespace {

const char kPrevProcProperty[] = "QuillLoginPrevProc";
// Background when the skin names no colour.
const COLORREF kBackground = 0xE8E9DF;
const COLORREF kOwnBackground = 0xD1DDDF;

struct ButtonChange {
    const int* Ids;
    size_t Count;
    BOOL Enable;
};

BOOL CALLBACK EnableMatching(HWND child, LPARAM context)
{
    const ButtonChange* change = reinterpret_cast<const ButtonChange*>(context);
    const int id = static_cast<int>(GetWindowLongPtrA(child, GWLP_ID));
    for (size_t i = 0; i < change->Count; ++i) {
        if (change->Ids[i] == id) {
            EnableWindow(child, change->Enable);
            break;
        }
    }
    return TRUE;
}

void ApplyRegion(HWND dialog, const SkinWindow* skin)
{
    if (skin->Region) {
        // The window owns the region it is given; the skin keeps its own.
        HRGN copy = CreateRectRgn(0, 0, 0, 0);
        if (copy && CombineRgn(copy, skin->Region, nullptr, RGN_COPY) != ERROR && SetWindowRgn(dialog, copy, TRUE))
            return;
        if (copy)
            DeleteObject(copy);
        return;
    }
    const int32_t* round = skin->RoundInfo;
    if (round[0] || round[1] || round[2] || round[3] || round[4] || round[5]) {
        Util_SetRoundRegionEx(dialog, round[0], round[1], round[2], round[3], round[4], round[5]);
        return;
    }
    int width, height;
    if (Skin_GetRoundInfo(&width, &height))
        Util_SetRoundRegion(dialog, width, height);
}

void DropFace(LoginLook* look)
{
    if (look->FaceBrush)
        DeleteObject(look->FaceBrush);
    if (look->Face)
        DeleteObject(look->Face);
    look->FaceBrush = nullptr;
    look->Face = nullptr;
}

// Draws the background and the skin items into the face, made anew when the
// client size changed.
void RenderFace(HWND dialog, LoginLook* look, HDC screen)
{
    RECT client;
    GetClientRect(dialog, &client);
    BITMAP size = {};
    if (look->Face)
        GetObjectA(look->Face, sizeof(size), &size);
    if (!look->Face || size.bmWidth != client.right || size.bmHeight != client.bottom) {
        DropFace(look);
        look->Face = CreateCompatibleBitmap(screen, client.right, client.bottom);
        if (!look->Face)
            return;
    }
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, look->Face);
    HBRUSH background =
        CreateSolidBrush(Skin_GetMainBkColor(Config_IsOwnEdition() ? kOwnBackground : kBackground));
    FillRect(memory, &client, background);
    DeleteObject(background);
    Look_PaintSkinItemsIn(dialog, memory, look->Skin.Items, look->Skin.Count, &client, LOOK_STATE_ASK);
    SelectObject(memory, old);
    DeleteDC(memory);
    // A pattern brush copies the bitmap, so it follows every new face.
    if (look->FaceBrush)
        DeleteObject(look->FaceBrush);
    look->FaceBrush = CreatePatternBrush(look->Face);
}

void Paint(HWND dialog, LoginLook* look)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    RenderFace(dialog, look, dc);
    if (look->Face) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, look->Face);
        const RECT& area = paint.rcPaint;
        BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, memory, area.left, area.top,
               SRCCOPY);
        SelectObject(memory, old);
        DeleteDC(memory);
    }
    EndPaint(dialog, &paint);
}

// The brush of a control that shows the window through: the face, aligned
// with the control's place.
INT_PTR SeeThroughBrush(HWND dialog, const LoginLook* look, HDC dc, HWND control)
{
    SetBkMode(dc, TRANSPARENT);
    if (!look->FaceBrush)
        return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
    POINT origin = {0, 0};
    MapWindowPoints(control, dialog, &origin, 1);
    SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr);
    return reinterpret_cast<INT_PTR>(look->FaceBrush);
}

}  // namespace

LRESULT CALLBACK Login_FrameWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC previous = reinterpret_cast<WNDPROC>(GetPropA(window, kPrevProcProperty));
    switch (message) {
    case WM_LBUTTONDOWN:
        if (static_cast<short>(HIWORD(lParam)) < kLookCaptionBand) {
            ReleaseCapture();
            SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, lParam);
            return 0;
        }
        break;
    case WM_ACTIVATE:
    case WM_NCACTIVATE: {
        const LRESULT result = CallWindowProcA(previous, window, message, wParam, lParam);
        // Caption items differ between the active and inactive look.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
        return result;
    }
    case WM_NCDESTROY:
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        RemovePropA(window, kPrevProcProperty);
        break;
    default:
        break;
    }
    return CallWindowProcA(previous, window, message, wParam, lParam);
}

int LoginLook_Apply(HWND dialog, LoginLook* look, int (*loadSkin)(SkinWindow*), const char* title)
{
    const LONG_PTR previous = SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Login_FrameWndProc));
    SetPropA(dialog, kPrevProcProperty, reinterpret_cast<HANDLE>(previous));
    SetWindowTextA(dialog, title);

    memset(look, 0, sizeof(*look));
    loadSkin(&look->Skin);
    HWND toolTip = Main_CreateToolTipWindow(dialog);
    Look_CreateSkinControls(dialog, reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE)),
                            look->Skin.Items, look->Skin.Count, toolTip);
    if (look->Skin.WinSize[0] > 0 && look->Skin.WinSize[1] > 0)
        SetWindowPos(dialog, nullptr, 0, 0, look->Skin.WinSize[0], look->Skin.WinSize[1],
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client;
    GetClientRect(dialog, &client);
    Look_LayoutSkinControls(dialog, look->Skin.Items, look->Skin.Count, client.right, client.bottom);
    ShowWindow(GetDlgItem(dialog, IDCANCEL), SW_SHOW);
    ApplyRegion(dialog, &look->Skin);
    return look->Skin.Count;
}

void LoginLook_Release(LoginLook* look)
{
    Skin_FreeWindowSkin(&look->Skin);
    DropFace(look);
}

void LoginLook_ShowBrand(HWND dialog)
{
    char label[64];
    // The animated logo of a branding folder is shown by the image window
    // of the chat integration; the edition's label text is ours to set.
    if (Skin_GetLoginIdText(label, sizeof(label)))
        SetDlgItemTextA(dialog, IDC_LOGIN_ID_LABEL, label);
}

bool LoginLook_OnMessage(HWND dialog, LoginLook* look, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result)
{
    switch (message) {
    case WM_ERASEBKGND:
        // WM_PAINT covers the whole client area.
        *result = TRUE;
        return true;
    case WM_PAINT:
        Paint(dialog, look);
        *result = TRUE;
        return true;
    case WM_NCPAINT:
        Look_PaintNonClient(dialog, &look->Skin, LOOK_STATE_ASK);
        *result = TRUE;
        return true;
    case WM_CTLCOLORSTATIC:
        *result = SeeThroughBrush(dialog, look, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        return true;
    default:
        break;
    }
    return false;
}

void LoginLook_EnableButtons(HWND dialog, const int* ids, size_t count, BOOL enable)
{
    ButtonChange change = {ids, count, enable};
    EnumChildWindows(dialog, EnableMatching, reinterpret_cast<LPARAM>(&change));
}

HMENU LoginLook_BuildRecentMenu(const RecentIds* ids)
{
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return nullptr;
    int added = 0;
    for (int slot = 0; slot < kRecentIdSlots; ++slot) {
        if (!ids->Slots[slot][0])
            continue;
        AppendMenuA(menu, MF_STRING, IDM_RECENT_ID_FIRST + slot, ids->Slots[slot]);
        ++added;
    }
    if (added)
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, IDC_LOGIN_NEW_ACCOUNT, Util_GetResString(IDS_NEW_ACCOUNT_ITEM, 1));
    return menu;
}

void LoginLook_TrackRecentMenu(HWND dialog, const RecentIds* ids)
{
    HMENU menu = LoginLook_BuildRecentMenu(ids);
    if (!menu)
        return;
    RECT button = {};
    GetWindowRect(GetDlgItem(dialog, IDC_LOGIN_RECENT_IDS), &button);
    TrackPopupMenu(menu, TPM_RIGHTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, button.right, button.bottom, 0, dialog,
                   nullptr);
    DestroyMenu(menu);
}

size_t LoginLook_GetText(HWND dialog, int id, char* buffer, size_t size)
{
    HWND control = GetDlgItem(dialog, id);
    const int length = GetWindowTextLengthA(control);
    GetWindowTextA(control, buffer, static_cast<int>(size));
    return length > 0 ? static_cast<size_t>(length) : 0;
}
