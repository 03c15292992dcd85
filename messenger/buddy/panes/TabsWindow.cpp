// The tab strip's window: its painting in the skin's colours, the colours
// of the pane trees' rows, and the commands of its buttons and plug-ins.
#include "ChannelTabs.h"

#include "DrawingPalette.h"
#include "DrawingTab.h"
#include "SkinColors.h"

#include <string.h>

namespace {

const COLORREF kChannelColour = 0xE8E9DF;
const COLORREF kTreeBackground = 0xF9F9EC;
const COLORREF kSelectedBackground = 0xAC9300;
const int kTabRowHeight = 18;

void Fill(HDC dc, const RECT* rect, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, rect, brush);
    DeleteObject(brush);
}

void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour)
{
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    SelectObject(dc, old);
    DeleteObject(pen);
}

bool IsBottom(HWND window)
{
    return (GetWindowLongA(window, GWL_STYLE) & TCS_BOTTOM) != 0;
}

void PaintTabs(CChannelTabs* host, HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    HPALETTE palette = Util_GetPalette();
    HPALETTE oldPalette = palette ? SelectPalette(dc, palette, FALSE) : nullptr;
    if (palette)
        RealizePalette(dc);
    const int bottom = IsBottom(window) ? 1 : 0;
    const int selected = static_cast<int>(SendMessageA(window, TCM_GETCURSEL, 0, 0));
    const int count = host->GetTabCount();
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < count; ++i) {
            if ((pass == 0) == (i == selected))
                continue;
            RECT rect;
            if (!SendMessageA(window, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&rect)))
                continue;
            char text[100] = "";
            TCITEMA item = {};
            item.mask = TCIF_TEXT;
            item.pszText = text;
            item.cchTextMax = sizeof(text);
            SendMessageA(window, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            if (i == selected) {
                rect.left -= 2;
                rect.top -= 2;
                rect.right += 2;
                rect.bottom += bottom ? 2 : 1;
                Util_DrawTab(dc, &rect, text, 1, bottom);
                continue;
            }
            if (rect.left > 10)
                Line(dc, rect.left, rect.top + 2, rect.left, rect.bottom - 2, 0);
            Tabs_DrawTabBackground(dc, &rect, bottom);
            Util_DrawTab(dc, &rect, text, 0, bottom);
        }
    }
    if (oldPalette)
        SelectPalette(dc, oldPalette, FALSE);
    EndPaint(window, &paint);
}

void EraseTabs(HWND window, HDC dc)
{
    RECT client;
    GetClientRect(window, &client);
    Fill(dc, &client, Skin_GetChannelBkColor(kChannelColour));
    const int rows = static_cast<int>(SendMessageA(window, TCM_GETROWCOUNT, 0, 0));
    RECT area = client;
    if (IsBottom(window))
        area.bottom -= rows * kTabRowHeight + 2;
    else
        area.top += rows * kTabRowHeight + 2;
    Line(dc, area.left, area.bottom - 1, area.left, area.top, 0xFFFFFF);
    Line(dc, area.left, area.top, area.right - 1, area.top, 0xFFFFFF);
    Line(dc, area.right - 1, area.top, area.right - 1, area.bottom - 1, 0);
    Line(dc, area.left, area.bottom - 1, area.right, area.bottom - 1, 0);
    Line(dc, area.right - 2, area.top + 1, area.right - 2, area.bottom - 2, 0x808080);
    Line(dc, area.left + 1, area.bottom - 2, area.right - 1, area.bottom - 2, 0x808080);
    RECT inside = {area.left + 1, area.top + 1, area.right - 2, area.bottom - 2};
    Fill(dc, &inside, Skin_GetChannelFgColor(kChannelColour));
}

bool ClassIs(HWND window, const char* name)
{
    char className[32] = "";
    GetClassNameA(window, className, sizeof(className));
    return _stricmp(className, name) == 0;
}

LRESULT OnCustomDraw(NMHDR* header, LRESULT* result)
{
    NMCUSTOMDRAW* draw = reinterpret_cast<NMCUSTOMDRAW*>(header);
    const bool tree = ClassIs(header->hwndFrom, WC_TREEVIEWA);
    if (!tree && !ClassIs(header->hwndFrom, WC_LISTVIEWA))
        return 0;
    if (draw->dwDrawStage == CDDS_PREPAINT) {
        *result = CDRF_NOTIFYITEMDRAW;
        return 1;
    }
    if (draw->dwDrawStage != CDDS_ITEMPREPAINT)
        return 0;
    if (!tree) {
        reinterpret_cast<NMLVCUSTOMDRAW*>(header)->clrTextBk = kTreeBackground;
        *result = CDRF_DODEFAULT;
        return 1;
    }
    NMTVCUSTOMDRAW* row = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
    if (draw->uItemState & CDIS_SELECTED) {
        row->clrText = 0xFFFFFF;
        row->clrTextBk = Skin_GetTreeTextBkColor(kSelectedBackground);
    } else {
        row->clrText = 0;
        row->clrTextBk = Skin_GetTreeViewBkColor(kTreeBackground);
    }
    *result = CDRF_DODEFAULT;
    return 1;
}

} // namespace

void Tabs_DrawTabBackground(HDC dc, const RECT* rect, int bottom)
{
    if (bottom)
        return;
    RECT inside = {rect->left + 1, rect->top + 1, rect->right - 1, rect->bottom};
    Fill(dc, &inside, Skin_GetChannelFgColor(kChannelColour));
}

LRESULT CALLBACK Tabs_WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CChannelTabs* host = reinterpret_cast<CChannelTabs*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!host)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_PAINT:
        PaintTabs(host, window);
        return 0;
    case WM_ERASEBKGND:
        EraseTabs(window, reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_NOTIFY: {
        NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
        LRESULT result = 0;
        if (header && header->code == static_cast<UINT>(NM_CUSTOMDRAW) && OnCustomDraw(header, &result))
            return result;
        // Everything else of the trees is the main window's business.
        if (HWND parent = GetParent(window))
            return SendMessageA(parent, WM_NOTIFY, wParam, lParam);
        return 0;
    }
    case WM_COMMAND: {
        const UINT id = LOWORD(wParam);
        if (id >= 40466 && id <= 40469)
            host->OnPluginReply(id, lParam);
        else if (lParam)  // a control's: its notification code stays in the high word
            host->OnCommand(static_cast<int>(wParam), lParam);
        else
            host->OnCommand(static_cast<int>(id), lParam);
        return host->CallTabProc(message, wParam, lParam);
    }
    default:
        return host->CallTabProc(message, wParam, lParam);
    }
}
