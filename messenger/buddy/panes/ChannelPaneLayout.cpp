// Where a pane's tree, buttons and side control go in the tab's display
// area, and the shared search bar.
#include "ChannelPane.h"

#include "BuddyPanesIds.h"

#include "MainState.h"
#include "MainWindow.h"
#include "ResString.h"
#include "SkinMainWindow.h"
#include "UrlCoding.h"
#include "UrlOpener.h"
#include "WindowLook.h"
#include "rdflib.h"

#include <algorithm>
#include <string>

namespace {

const int kSearchTextSize = 512;
const int kButtonWidth = 24;
const int kButtonHeight = 21;
const int kButtonStep = 26;

HWND g_SearchEdit;
HWND g_SearchButton;
WNDPROC g_SearchEditProc;

void Place(HWND window, int x, int y, int width, int height, bool show)
{
    if (!window || !IsWindow(window))
        return;
    MoveWindow(window, x, y, width, height, TRUE);
    ShowWindow(window, show ? SW_SHOWNA : SW_HIDE);
}

} // namespace

HWND Pane_GetSearchEdit(void)
{
    return g_SearchEdit;
}

HWND Pane_GetSearchButton(void)
{
    return g_SearchButton;
}

void CChannelPane::GetDisplayArea(RECT* area)
{
    GetClientRect(m_TabWindow, area);
    SendMessageA(m_TabWindow, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(area));
}

void CChannelPane::HideAll()
{
    if (m_SideControl && IsWindow(m_SideControl))
        ShowWindow(m_SideControl, SW_HIDE);
    if (m_TreeWindow) {
        MoveWindow(m_TreeWindow, -100, -100, -50, -50, FALSE);
        ShowWindow(m_TreeWindow, SW_HIDE);
    }
    for (int i = 0; i < m_ButtonCount; ++i) {
        if (HWND button = GetButtonWindow(i))
            ShowWindow(button, SW_HIDE);
    }
}

int CChannelPane::Show(int visible)
{
    m_Shown = visible;
    if (!m_TabWindow)
        return 1;
    if (!visible) {
        HideAll();
        return 1;
    }
    RECT area;
    GetDisplayArea(&area);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const bool barOnTop = Skin_GetChannelIconOffset() != 0;
    const bool hasSide = m_SideControl && IsWindow(m_SideControl);
    if (m_ButtonCount == 0) {
        if (!hasSide) {
            Place(m_TreeWindow, area.left, area.top + 2, width, height - 2, true);
            return 1;
        }
        Place(m_TreeWindow, area.left, area.top + 26, width, height - 26, true);
        const int sideWidth = std::min(static_cast<int>(area.right) - 12, 150);
        if (barOnTop)
            Place(m_SideControl, area.left, area.top + 5, sideWidth, 100, true);
        else
            Place(m_SideControl, area.left, area.bottom - 19, sideWidth, 21, true);
        return 1;
    }
    if (g_SearchEdit)
        ShowWindow(g_SearchEdit, SW_HIDE);
    if (g_SearchButton)
        ShowWindow(g_SearchButton, SW_HIDE);
    if (barOnTop)
        Place(m_TreeWindow, area.left, area.top + 26, width, height - 26, true);
    else
        Place(m_TreeWindow, area.left, area.top + 2, width, height - 26, true);
    const int n = m_ButtonCount;
    for (int i = 0; i < n; ++i) {
        const int x = area.right - 2 - (n - i) * kButtonStep;
        const int y = barOnTop ? area.top + 4 : area.bottom - 20;
        if (HWND button = GetButtonWindow(i)) {
            Place(button, x, y, kButtonWidth, kButtonHeight, true);
            InvalidateRect(button, nullptr, TRUE);
        }
    }
    if (hasSide) {
        const int sideWidth = std::min(static_cast<int>(area.right) - n * kButtonStep - 12, 150);
        if (barOnTop)
            Place(m_SideControl, area.left, area.top + 5, sideWidth, 100, true);
        else
            Place(m_SideControl, area.left, area.bottom - 19, sideWidth, 21, true);
        InvalidateRect(m_SideControl, nullptr, TRUE);
    }
    return 1;
}

int CChannelPane::CreateSearchBar(HWND parent, int force)
{
    const char* searchUrl = m_Root ? RDF_GetPropertyUrl(m_Root, "SearchURL") : nullptr;
    if (!force && !(searchUrl && *searchUrl))
        return 0;
    m_HasSearchEdit = 1;
    m_HasSearchButton = 1;
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE));
    if (!g_SearchEdit) {
        g_SearchEdit = CreateWindowExA(WS_EX_CLIENTEDGE, "edit", "", WS_CHILD | ES_AUTOHSCROLL, -100, -100, 10, 10,
                                       parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPaneSearchEditId)),
                                       instance, nullptr);
        if (g_SearchEdit) {
            SendMessageA(g_SearchEdit, WM_SETFONT, reinterpret_cast<WPARAM>(Util_GetGuiFont()), 0);
            SendMessageA(g_SearchEdit, EM_LIMITTEXT, kSearchTextSize, 0);
            g_SearchEditProc = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrA(g_SearchEdit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Pane_SearchEditProc)));
        }
    }
    if (!g_SearchButton && Main_GetWindow()) {
        const char* title = m_Root ? RDF_GetProperty(m_Root, "SearchTitle") : nullptr;
        if (!(title && *title))
            title = Util_GetResString(IDS_PANE_SEARCH, 1);
        g_SearchButton = CreateWindowExA(0, "button", title, WS_CHILD | BS_OWNERDRAW, -100, -100, 10, 10,
                                         Main_GetWindow(),
                                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPaneSearchButtonId)),
                                         instance, nullptr);
        if (g_SearchButton)
            Main_AddToolTip(g_SearchButton);
    }
    return 1;
}

std::string Pane_EncodeSearchText(const char* text)
{
    return Util_UrlEncodeString(text);
}

int CChannelPane::RunSearch()
{
    if (!g_SearchEdit || !m_Root)
        return 0;
    char text[kSearchTextSize + 1] = "";
    GetWindowTextA(g_SearchEdit, text, sizeof(text));
    const char* searchUrl = RDF_GetPropertyUrl(m_Root, "SearchURL");
    if (!(searchUrl && *searchUrl))
        return 0;
    // The words are form-encoded: a '&' or '#' the user types stays a word.
    const std::string url = std::string(searchUrl) + Pane_EncodeSearchText(text);
    Cmd_OpenUrl(url.c_str(), nullptr, nullptr);
    return 1;
}

int CChannelPane::OnSearchEnter(HWND window, NMHDR* notify)
{
    (void)window;
    if (notify && g_SearchEdit && notify->hwndFrom == g_SearchEdit && m_HasSearchEdit) {
        RunSearch();
        return 1;
    }
    OnCommand(40153, 0);
    return 1;
}

LRESULT CALLBACK Pane_SearchEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (wParam == VK_RETURN && (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR)) {
        if (message == WM_KEYDOWN && GetWindowTextLengthA(window) > 0 && Main_GetWindow()) {
            NMHDR notify = {};
            notify.hwndFrom = window;
            notify.idFrom = kPaneSearchEditId;
            notify.code = static_cast<UINT>(NM_RETURN);
            SendMessageA(Main_GetWindow(), WM_NOTIFY, kPaneSearchEditId, reinterpret_cast<LPARAM>(&notify));
        }
        return 0;
    }
    return CallWindowProcA(g_SearchEditProc, window, message, wParam, lParam);
}
