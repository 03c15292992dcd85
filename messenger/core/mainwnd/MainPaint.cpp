// Painting of the main window: the cached skin background, the owner-drawn
// buttons, control colours and the window's shape.
#include "MainWindow.h"
#include "MainWindowInternal.h"
#include "Ticker.h"

#include "DrawingButton.h"
#include "DrawingPalette.h"
#include "DrawingRegion.h"
#include "DrawingScope.h"
#include "SkinColors.h"
#include "SkinItems.h"
#include "SkinLayout.h"
#include "SkinMainWindow.h"
#include "SkinAppIcon.h"

#include "MainState.h"
#include "WindowLook.h"

namespace {

const COLORREF kDefaultBackground = 0xE8E9DF;
const COLORREF kHintColor = 0xC0C0C0;
const COLORREF kMenuLineGrey = 0x808080;
// Controls of the program's own kind draw themselves on WM_USER.
const UINT kOwnControlType = 101;
// The area of the buddy list and the channel panes.
const int kChannelArea = 40368;

struct CachedBackground {
    HBITMAP Bitmap;
    int Width;
    int Height;
};

// Index 1 while the main window is the active window, 0 otherwise.
CachedBackground g_Backgrounds[2];

void DropBackground(CachedBackground* cache)
{
    if (cache->Bitmap)
        DeleteObject(cache->Bitmap);
    *cache = CachedBackground();
}

HBITMAP BuildBackground(HWND window, HDC dc, int width, int height, int active)
{
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    HDC memory = bitmap ? CreateCompatibleDC(dc) : nullptr;
    if (!memory) {
        if (bitmap)
            DeleteObject(bitmap);
        return nullptr;
    }
    {
        CSelectScope selected(memory, bitmap);
        CPaletteScope palette(memory, Util_GetPalette());
        RECT rect = {0, 0, width, height};
        HBRUSH brush = CreateSolidBrush(GetNearestColor(memory, Skin_GetMainBkColor(kDefaultBackground)));
        FillRect(memory, &rect, brush);
        DeleteObject(brush);
        const SkinWindow* skin = Main_GetMainSkin();
        Look_PaintSkinItemsIn(window, memory, skin->Items, skin->Count, &rect,
                              active ? LOOK_STATE_ACTIVE : LOOK_STATE_INACTIVE);
    }
    DeleteDC(memory);
    return bitmap;
}

void FillWithMainColor(HDC dc, const RECT* rect)
{
    CPaletteScope palette(dc, Util_GetPalette());
    HBRUSH brush = CreateSolidBrush(GetNearestColor(dc, Skin_GetMainBkColor(kDefaultBackground)));
    FillRect(dc, rect, brush);
    DeleteObject(brush);
}

struct BitmapFace {
    int ControlId;
    UINT Normal;
    UINT Pressed;
};

const BitmapFace kBitmapFaces[] = {
    {MAINCTL_SEND_MESSAGE, 321, 319}, {MAINCTL_CHAT, 342, 341},          {MAINCTL_FIND_USERS, 325, 326},
    {MAINCTL_BUTTON_40095, 323, 324}, {MAINCTL_BUTTON_40099, 322, 320},  {MAINCTL_CHANNEL_EDITOR, 414, 415},
    {MAINCTL_BUTTON_40338, 437, 438},
};

const BitmapFace* FindBitmapFace(int controlId)
{
    for (const BitmapFace& face : kBitmapFaces) {
        if (face.ControlId == controlId)
            return &face;
    }
    return nullptr;
}

} // namespace

void Main_EraseBackground(HWND window, HDC dc)
{
    RECT client;
    GetClientRect(window, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    const int active = GetActiveWindow() == window ? 1 : 0;
    CachedBackground* cache = &g_Backgrounds[active];
    if (cache->Bitmap && (cache->Width != width || cache->Height != height))
        DropBackground(cache);
    if (width <= 0 || height <= 0)
        return;
    if (!cache->Bitmap) {
        cache->Bitmap = BuildBackground(window, dc, width, height, active);
        cache->Width = width;
        cache->Height = height;
        if (!cache->Bitmap)
            return;
    }
    HDC memory = CreateCompatibleDC(dc);
    if (!memory)
        return;
    {
        CSelectScope selected(memory, cache->Bitmap);
        BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    }
    DeleteDC(memory);
}

void Main_DropBackgrounds(void)
{
    DropBackground(&g_Backgrounds[0]);
    DropBackground(&g_Backgrounds[1]);
}

HBITMAP Main_GetCachedBackground(int active)
{
    return g_Backgrounds[active ? 1 : 0].Bitmap;
}

void Main_DrawItem(HWND, const DRAWITEMSTRUCT* item)
{
    FillWithMainColor(item->hDC, &item->rcItem);
    const int controlId = static_cast<int>(item->CtlID);
    if (const BitmapFace* face = FindBitmapFace(controlId)) {
        // A button with its own picture keeps it rather than getting the
        // plain push-button face over it.
        Util_DrawSkinBitmapButton(controlId, item, face->Normal, face->Pressed);
        return;
    }
    if (controlId == MAINCTL_SEARCH_INDEX || item->CtlType == ODT_BUTTON) {
        Util_DrawPushButton(item);
        return;
    }
    if (item->CtlType == kOwnControlType)
        SendMessageA(item->hwndItem, WM_USER, static_cast<WPARAM>(controlId), reinterpret_cast<LPARAM>(item));
}

LRESULT Main_OnCtlColor(HDC dc, HWND control)
{
    if (GetDlgCtrlID(control) == MAINCTL_SEARCH_EDIT) {
        SetTextColor(dc, GetFocus() == control ? RGB(0, 0, 0) : kHintColor);
        return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    }
    // The bar has no skin background behind its controls.
    if (Ticker_DockedFlag())
        return 0;
    // The shared palette stays selected: the control paints with it next.
    SelectPalette(dc, Util_GetPalette(), FALSE);
    RealizePalette(dc);
    RECT client;
    GetClientRect(control, &client);
    const COLORREF color = GetNearestColor(dc, Skin_GetMainBkColor(kDefaultBackground));
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    SetBkColor(dc, color);
    return reinterpret_cast<LRESULT>(GetStockObject(HOLLOW_BRUSH));
}

namespace {

// The status text stands in the middle of the buddy-list area while that
// area has nothing to show.
void DrawStatusText(HWND window, HDC dc)
{
    const char* text = Main_GetStatusText();
    if (!*text)
        return;
    const SkinWindow* skin = Main_GetMainSkin();
    RECT client;
    GetClientRect(window, &client);
    for (int i = 0; i < skin->Count; ++i) {
        RECT area;
        if (skin->Items[i].CmdID != kChannelArea
            || !Look_GetSkinItemRect(&skin->Items[i], 0, 0, client.right, client.bottom, &area))
            continue;
        CSelectScope font(dc, Util_GetGuiFont());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        DrawTextA(dc, text, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
        return;
    }
}

} // namespace

void Main_PaintWindow(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (!dc)
        return;
    if (GetMenu(window)) {
        RECT client;
        GetClientRect(window, &client);
        RECT line = {client.left, client.top, client.right, client.top + 1};
        HBRUSH grey = CreateSolidBrush(kMenuLineGrey);
        FillRect(dc, &line, grey);
        DeleteObject(grey);
        OffsetRect(&line, 0, 1);
        FillRect(dc, &line, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    if (Skin_GetDrawCapIcon())
        Skin_DrawTitleBarIcon(dc);
    DrawStatusText(window, dc);
    EndPaint(window, &paint);
}

void Main_ApplyRegion(HWND window)
{
    const SkinWindow* skin = Main_GetMainSkin();
    if (skin->Region) {
        // The window takes over the region it is given, so it gets a copy.
        HRGN copy = CreateRectRgn(0, 0, 0, 0);
        if (copy && CombineRgn(copy, skin->Region, nullptr, RGN_COPY) != ERROR)
            SetWindowRgn(window, copy, TRUE);
        else if (copy)
            DeleteObject(copy);
        return;
    }
    int width = 0;
    int height = 0;
    if (Skin_GetRoundInfo(&width, &height)) {
        Util_SetRoundRegion(window, width, height);
        return;
    }
    const int32_t* round = skin->RoundInfo;
    Util_SetRoundRegionEx(window, round[0], round[1], round[2], round[3], round[4], round[5]);
}
