#include "ColourPalette.h"

#include "ChatDraw.h"
#include "ChatLook.h"
#include "ChatSettings.h"
#include "RoomChatIds.h"
#include "RoomIds.h"

#include <commdlg.h>

namespace {

const int kFirstColour = IDC_PALETTE_FIRST;
const int kColourCount = 15;
const COLORREF kColours[kColourCount] = {0x000000, 0x808080, 0xB6B6B6, 0x000080, 0x0000FF,
                                         0x008080, 0x00EBEB, 0x00DA00, 0x00EB00, 0x808000,
                                         0xEBEB00, 0x800000, 0xFF0000, 0x800080, 0xFF00FF};
// Pixels: three columns of five colours, OK and Cancel on the right.
const int kSwatchWidth = 36;
const int kSwatchHeight = 11;
const int kMargin = 3;
const int kSideX = 111;
const int kSideWidth = 31;
const int kSideHeight = 28;

struct PaletteState {
    HWND Room;
    CChatSettings* Settings;
};

PaletteState* StateOf(HWND popup)
{
    return reinterpret_cast<PaletteState*>(GetWindowLongPtrA(popup, DWLP_USER));
}

void Place(HWND popup)
{
    for (int i = 0; i < kColourCount; ++i) {
        const int column = i / 5;
        const int row = i % 5;
        SetWindowPos(GetDlgItem(popup, kFirstColour + i), nullptr, kMargin + column * kSwatchWidth,
                     kMargin + row * kSwatchHeight, kSwatchWidth - 2, kSwatchHeight - 1,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetWindowPos(GetDlgItem(popup, IDOK), nullptr, kSideX, 3, kSideWidth, kSideHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(GetDlgItem(popup, IDCANCEL), nullptr, kSideX, 32, kSideWidth, kSideHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    RECT outer = {0, 0, kSideX + kSideWidth + kMargin, 32 + kSideHeight + kMargin};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrA(popup, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrA(popup, GWL_EXSTYLE)));
    SetWindowPos(popup, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}

void DrawButton(HWND popup, const DRAWITEMSTRUCT* item)
{
    const PaletteState* state = StateOf(popup);
    const int id = static_cast<int>(item->CtlID);
    int bitmap = 0;
    if (id == IDOK)
        bitmap = IDB_PALETTE_MORE;
    else if (id == IDCANCEL)
        bitmap = IDB_PALETTE_CANCEL;
    else if (id >= kFirstColour && id < kFirstColour + kColourCount) {
        const bool current = state && state->Settings &&
                             state->Settings->Values().FontColor == kColours[id - kFirstColour];
        bitmap = (current ? IDB_PALETTE_CURRENT_FIRST : IDB_PALETTE_FIRST) + id - kFirstColour;
    }
    HBITMAP picture = bitmap ? Chat_LoadBitmap(bitmap) : nullptr;
    const RECT& r = item->rcItem;
    if (!picture) {
        FillRect(item->hDC, &r, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    BITMAP size{};
    GetObjectA(picture, sizeof size, &size);
    HDC source = CreateCompatibleDC(item->hDC);
    HGDIOBJ old = SelectObject(source, picture);
    SetStretchBltMode(item->hDC, COLORONCOLOR);
    StretchBlt(item->hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, source, 0, 0, size.bmWidth,
               size.bmHeight, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(picture);
}

// Which button of the popup a point in its client area hits (0 for none).
int ButtonAt(HWND popup, POINT point)
{
    HWND child = ChildWindowFromPointEx(popup, point, CWP_SKIPINVISIBLE);
    if (!child || child == popup)
        return 0;
    return GetDlgCtrlID(child);
}

void Finish(HWND popup, bool save)
{
    PaletteState* state = StateOf(popup);
    if (save && state && state->Settings) {
        state->Settings->Save();
        InvalidateRect(GetDlgItem(state->Room, kRoomFontColor), nullptr, FALSE);
    }
    DestroyWindow(popup);
}

INT_PTR CALLBACK PaletteProc(HWND popup, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(popup, DWLP_USER, lParam);
        Place(popup);
        return TRUE;
    case WM_DRAWITEM:
        DrawButton(popup, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
        const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        RECT client;
        GetClientRect(popup, &client);
        ReleaseCapture();
        if (!PtInRect(&client, point)) {
            DestroyWindow(popup);
            return TRUE;
        }
        const int id = ButtonAt(popup, point);
        if (id == IDOK || id == IDCANCEL || (id >= kFirstColour && id < kFirstColour + kColourCount))
            PostMessageA(popup, WM_COMMAND, static_cast<WPARAM>(id), 0);
        else
            SetCapture(popup);  // a click between the buttons keeps it open
        return TRUE;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        PaletteState* state = StateOf(popup);
        if (id == IDCANCEL) {
            DestroyWindow(popup);
        } else if (id >= kFirstColour && id < kFirstColour + kColourCount) {
            if (state && state->Settings)
                state->Settings->Values().FontColor = kColours[id - kFirstColour];
            Finish(popup, true);
        } else if (id == IDOK) {
            ShowWindow(popup, SW_HIDE);
            if (state && state->Settings) {
                static COLORREF custom[16];
                CHOOSECOLORA choose{};
                choose.lStructSize = sizeof choose;
                choose.hwndOwner = state->Room;
                choose.rgbResult = state->Settings->Values().FontColor;
                choose.lpCustColors = custom;
                choose.Flags = CC_RGBINIT | CC_FULLOPEN;
                if (ChooseColorA(&choose))
                    state->Settings->Values().FontColor = choose.rgbResult;
            }
            Finish(popup, true);
        }
        return TRUE;
    }
    case WM_DESTROY:
        delete StateOf(popup);
        SetWindowLongPtrA(popup, DWLP_USER, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

HWND ColourPalette_Open(HWND room, HWND button, CChatSettings* settings)
{
    PaletteState* state = new PaletteState{room, settings};
    HWND popup = CreateDialogParamA(ChatLook_Language(), MAKEINTRESOURCEA(IDD_CHAT_PALETTE), room, PaletteProc,
                                    reinterpret_cast<LPARAM>(state));
    if (!popup) {
        delete state;
        return nullptr;
    }
    RECT at = {0, 0, 0, 0};
    if (button)
        GetWindowRect(button, &at);
    SetWindowPos(popup, HWND_TOP, at.left, at.bottom, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    SetCapture(popup);
    return popup;
}
