#include "SkinItems.h"

#include "LookDraw.h"
#include "SettingsLink.h"
#include "TrackLookButton.h"

#include "DialogToolTip.h"
#include "DrawingBitmap.h"
#include "DrawingBlit.h"
#include "DrawingPalette.h"
#include "WindowLook.h"

#include <commctrl.h>
#include <string.h>

namespace {

// Controls are born off-screen and placed by the layout step.
const int kBornAt = -100;
const int kBornSize = 10;

const int kOwnerDrawButton = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW;

// The track-look object lives as long as its window: it detaches and is
// deleted when the window goes.
class CSkinTrackButton : public CTrackLookButton {
public:
    static LRESULT CALLBACK DeleteOnDestroy(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR id, DWORD_PTR data)
    {
        if (message == WM_NCDESTROY) {
            RemoveWindowSubclass(window, DeleteOnDestroy, id);
            LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            delete reinterpret_cast<CSkinTrackButton*>(data);
            return result;
        }
        return DefSubclassProc(window, message, wParam, lParam);
    }
};

HWND CreateTrackButton(HWND parent, HINSTANCE instance, SkinItem* item, int style, bool withBitmap)
{
    CSkinTrackButton* button = new CSkinTrackButton;
    HWND window;
    if (withBitmap && item->Bitmap) {
        window = button->CreateWithBitmap(item->Str, kBornAt, kBornAt, kBornSize, kBornSize, parent, item->CmdID,
                                          instance, item->Bitmap, style);
        // The button deletes it from now on, also when its window failed.
        item->Bitmap = nullptr;
    } else {
        window = button->Create(item->Str, kBornAt, kBornAt, kBornSize, kBornSize, parent, item->CmdID, instance,
                                withBitmap ? item->RscID : 0, 0, 0, style);
    }
    if (!window || !SetWindowSubclass(window, CSkinTrackButton::DeleteOnDestroy, 1,
                                      reinterpret_cast<DWORD_PTR>(button))) {
        if (window)
            DestroyWindow(window);
        delete button;
        return nullptr;
    }
    return window;
}

int Smaller(int a, int b)
{
    return a < b ? a : b;
}

bool IsActive(HWND window, int state)
{
    return state == LOOK_STATE_ACTIVE || (state != LOOK_STATE_INACTIVE && GetActiveWindow() == window);
}

} // namespace

HWND Look_CreateSkinControl(HWND parent, HINSTANCE instance, SkinItem* item, HWND toolTip)
{
    HWND window = nullptr;
    bool tool = false;
    // A creating kind with anything in the upper half creates nothing, so
    // the whole value is compared.
    switch (item->Style) {
    case SKIN_KIND_PUSHBUTTON:
        window = CreateWindowExA(0, "button", item->Str, kOwnerDrawButton, kBornAt, kBornAt, kBornSize, kBornSize,
                                 parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(item->CmdID)), instance,
                                 nullptr);
        tool = true;
        break;
    case SKIN_KIND_CONTROL:
        window = GetDlgItem(parent, item->CmdID);
        if (window && item->Str[0])
            SetWindowTextA(window, item->Str);
        break;
    case SKIN_KIND_TRACKBUTTON:
    case SKIN_KIND_TRACKTEXTBUTTON:
        window = CreateTrackButton(parent, instance, item, item->Style | TLB_STYLE_CLICK_UP, true);
        tool = true;
        break;
    case SKIN_KIND_TEXTBUTTON:
        window = CreateTrackButton(parent, instance, item, item->Style | TLB_STYLE_CLICK_DOWN, false);
        tool = true;
        break;
    case SKIN_KIND_BROWSER:
        window = Link_CreateBrowserWindow(parent, item->CmdID, kBornAt, kBornAt, kBornSize, kBornSize, item->Str);
        break;
    default:
        break;
    }
    item->Window = window;
    if (window && tool)
        Main_AddDialogToolTip(toolTip, window, item->Str);
    return window;
}

int Look_CreateSkinControls(HWND parent, HINSTANCE instance, SkinItem* items, int count, HWND toolTip)
{
    for (int i = 0; i < count; ++i) {
        if (HWND window = Look_CreateSkinControl(parent, instance, &items[i], toolTip))
            SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(Util_GetGuiFont()), 0);
    }
    return 1;
}

int Look_LayoutSkinControls(HWND, SkinItem* items, int count, int width, int height)
{
    for (int i = 0; i < count; ++i) {
        if (!items[i].Window)
            continue;
        RECT rect;
        Look_ResolveAnchors(&items[i], width, height, &rect);
        MoveWindow(items[i].Window, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
    }
    return 1;
}

bool Look_IsSkinItemShown(HWND window, const SkinItem* item, int state)
{
    switch (item->ViewMode) {
    case SKIN_VIEW_ACTIVE:
        return IsActive(window, state);
    case SKIN_VIEW_INACTIVE:
        return state == LOOK_STATE_INACTIVE || (state != LOOK_STATE_ACTIVE && GetActiveWindow() != window);
    default:
        return true;
    }
}

int Look_PaintSkinItemsIn(HWND window, HDC dc, const SkinItem* items, int count, const RECT* area, int state)
{
    RECT bounds;
    if (area)
        bounds = *area;
    else
        GetClientRect(window, &bounds);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    for (int i = 0; i < count; ++i) {
        const SkinItem* item = &items[i];
        RECT rect;
        Look_ResolveAnchors(item, width, height, &rect);
        OffsetRect(&rect, bounds.left, bounds.top);
        if (!Look_IsSkinItemShown(window, item, state))
            continue;
        const int kind = Skin_ItemKind(item);
        if ((kind == SKIN_KIND_BITMAP || kind == SKIN_KIND_TILE) && item->Bitmap)
            Look_DrawSkinBitmap(window, dc, &rect, kind, item->Bitmap);
        else
            Look_DrawSkinItem(window, dc, &rect, kind, item->Str, item->RscID);
    }
    return 1;
}

int Look_PaintSkinItems(HWND window, HDC dc, const SkinItem* items, int count)
{
    return Look_PaintSkinItemsIn(window, dc, items, count, nullptr, LOOK_STATE_ASK);
}

int Look_DrawSkinBitmap(HWND, HDC dc, const RECT* rect, int kind, HBITMAP bitmap)
{
    if (!bitmap)
        return 0;
    const SIZE size = Util_GetBitmapSize(bitmap);
    if (size.cx <= 0 || size.cy <= 0)
        return 1;
    const int width = rect->right - rect->left;
    const int height = rect->bottom - rect->top;
    if (kind != SKIN_KIND_TILE) {
        Util_TransparentBlt(dc, rect->left, rect->top, Smaller(width, size.cx), Smaller(height, size.cy), bitmap, 0,
                            0, kTransparentKeyColor, Util_GetPalette());
        return 1;
    }
    for (int y = 0; y < height; y += size.cy) {
        for (int x = 0; x < width; x += size.cx) {
            Util_TransparentBlt(dc, rect->left + x, rect->top + y, Smaller(width - x, size.cx),
                                Smaller(height - y, size.cy), bitmap, 0, 0, kTransparentKeyColor,
                                Util_GetPalette());
        }
    }
    return 1;
}

int Look_DrawSkinItem(HWND window, HDC dc, const RECT* rect, int kind, const char* text, int rscId)
{
    const int width = rect->right - rect->left;
    const int height = rect->bottom - rect->top;
    switch (kind) {
    case SKIN_KIND_BITMAP:
    case SKIN_KIND_TILE:
        if (HBITMAP bitmap = Util_LoadBitmap(static_cast<UINT>(rscId))) {
            Look_DrawSkinBitmap(window, dc, rect, kind, bitmap);
            DeleteObject(bitmap);
        }
        break;
    case SKIN_KIND_RAISED:
        Look_Draw3dRect(dc, rect->left - 1, rect->top - 1, width + 2, height + 2, GetSysColor(COLOR_3DHILIGHT),
                        GetSysColor(COLOR_3DDKSHADOW));
        break;
    case SKIN_KIND_SUNKEN:
        Look_Draw3dRect(dc, rect->left - 1, rect->top - 1, width + 2, height + 2, GetSysColor(COLOR_3DDKSHADOW),
                        GetSysColor(COLOR_3DHILIGHT));
        break;
    case SKIN_KIND_FILL: {
        HBRUSH brush = CreateSolidBrush(GetNearestColor(dc, static_cast<COLORREF>(rscId)));
        FillRect(dc, rect, brush);
        DeleteObject(brush);
        break;
    }
    case SKIN_KIND_TEXT: {
        const int oldMode = SetBkMode(dc, TRANSPARENT);
        const COLORREF oldColor = SetTextColor(dc, GetNearestColor(dc, static_cast<COLORREF>(rscId)));
        HGDIOBJ oldFont = SelectObject(dc, Util_GetGuiFont());
        TextOutA(dc, rect->left, rect->top, text, static_cast<int>(strlen(text)));
        SelectObject(dc, oldFont);
        SetTextColor(dc, oldColor);
        SetBkMode(dc, oldMode);
        break;
    }
    default:
        break;
    }
    return 1;
}
