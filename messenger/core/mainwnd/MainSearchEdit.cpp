// The search box of the main window: it shows the search title as a hint
// while the user is elsewhere and sends the search command on Enter.
#include "MainWindow.h"
#include "MainWindowInternal.h"

#include "BindQpAuto.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "ServiceConfig.h"
#include "ServiceLink.h"
#include "SkinBranding.h"
#include "UrlCoding.h"
#include "UrlOpener.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

const size_t kTextSize = 512;

struct SearchEditData {
    int changed;
    HWND owner;
    int commandId;
    char hint[kTextSize];
    WNDPROC previousProc;
    char searchUrl[kTextSize];
    int searchResultMode;
};

SearchEditData* GetData(HWND edit)
{
    return reinterpret_cast<SearchEditData*>(GetWindowLongPtrA(edit, GWLP_USERDATA));
}

void ShowHint(HWND edit, SearchEditData* data)
{
    SetWindowTextA(edit, data->hint);
    // The hint is not the user's text.
    data->changed = 0;
    InvalidateRect(edit, nullptr, TRUE);
}

std::string GetText(HWND edit)
{
    char text[kTextSize] = "";
    GetWindowTextA(edit, text, sizeof(text));
    return text;
}

bool IsEnter(WPARAM key)
{
    return key == VK_RETURN;
}

} // namespace

HWND Main_CreateSearchEdit(HWND owner, char* caption, size_t captionSize)
{
    SearchEditData* data = static_cast<SearchEditData*>(calloc(1, sizeof(SearchEditData)));
    if (!data)
        return nullptr;
    data->owner = owner;
    data->commandId = MAINCTL_SEARCH_BUTTON;
    data->searchResultMode = Util_ReadProfileInt(Util_GetResourceInfPath(), "BrowserType", "SearchResult",
                                                 Config_IsOwnEdition() ? 0 : 1);
    Skin_GetSearchTitle(data->hint, sizeof(data->hint));
    Skin_GetSearchEngine(data->searchUrl, sizeof(data->searchUrl));
    if (caption && captionSize) {
        strncpy(caption, data->hint, captionSize - 1);
        caption[captionSize - 1] = '\0';
    }
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
    // Born off-screen; the layout places it.
    HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, "edit", data->hint, style, -100, -100, 10, 10, owner,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(MAINCTL_SEARCH_EDIT)),
                                Main_GetInstanceOf(owner), nullptr);
    if (!edit) {
        free(data);
        return nullptr;
    }
    SetWindowLongPtrA(edit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(data));
    data->previousProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Main_SearchEditProc)));
    return edit;
}

LRESULT CALLBACK Main_SearchEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    SearchEditData* data = GetData(window);
    if (!data)
        return DefWindowProcA(window, message, wParam, lParam);
    const WNDPROC previous = data->previousProc;
    switch (message) {
    case WM_SETFOCUS:
        SetWindowTextA(window, "");
        InvalidateRect(window, nullptr, TRUE);
        break;
    case WM_KILLFOCUS:
        if (reinterpret_cast<HWND>(wParam) != GetDlgItem(data->owner, data->commandId))
            ShowHint(window, data);
        break;
    case WM_KEYDOWN:
        if (IsEnter(wParam) && data->changed) {
            if (!GetText(window).empty())
                SendMessageA(data->owner, WM_COMMAND, MAKEWPARAM(data->commandId, 0),
                             reinterpret_cast<LPARAM>(window));
            return 0;
        }
        data->changed = GetText(window) != data->hint ? 1 : 0;
        break;
    case WM_KEYUP:
        if (IsEnter(wParam))
            return 0;
        break;
    case WM_CHAR:
        // An edit control beeps at a line end it cannot take.
        if (wParam == '\r')
            return 0;
        break;
    case WM_NCDESTROY:
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        free(data);
        break;
    default:
        break;
    }
    return CallWindowProcA(previous, window, message, wParam, lParam);
}

void Main_RunSearch(HWND owner)
{
    HWND edit = GetDlgItem(owner, MAINCTL_SEARCH_EDIT);
    const std::string text = edit ? GetText(edit) : std::string();
    SearchEditData* data = edit ? GetData(edit) : nullptr;
    // Leaving the box puts the hint back, which is no change of the user's.
    const bool changed = data && data->changed;
    SetFocus(owner);
    if (data && data->searchUrl[0]) {
        if (!changed)
            return;
        ShowHint(edit, data);
        Main_OpenSearchUrl(data->searchUrl, text.c_str(), data->searchResultMode);
        return;
    }
    if (edit)
        SetWindowTextA(edit, "");
    char fallback[kTextSize];
    Skin_GetSearchEngine(fallback, sizeof(fallback));
    char base[kTextSize];
    Config_GetUrlKey(base, sizeof(base), "SearchEngine", fallback);
    std::string encoded(text.size() * 3 + 1, '\0');
    Util_UrlEncode(&encoded[0], encoded.size(), text.c_str());
    const std::string url = std::string(base) + encoded.c_str();
    Bind_ShowBrowserDialog("", url.c_str(), nullptr, 0, 0, 0);
}

int Main_OpenSearchUrl(const char* searchUrl, const char* text, int internal)
{
    if (!searchUrl || _strnicmp(searchUrl, "http://", 7) != 0)
        return 1;
    const std::string query = text ? text : "";
    std::string encoded(query.size() * 3 + 1, '\0');
    Util_UrlEncode(&encoded[0], encoded.size(), query.c_str());
    const std::string url = std::string(searchUrl) + encoded.c_str();
    if (internal)
        Bind_ShowBrowserDialog("", url.c_str(), nullptr, 0, 0, 0);
    else
        Cmd_OpenUrl(url.c_str(), nullptr, nullptr);
    return 1;
}

std::string Main_GetSearchEngine(HWND owner)
{
    HWND edit = GetDlgItem(owner, MAINCTL_SEARCH_EDIT);
    const SearchEditData* data = edit ? GetData(edit) : nullptr;
    return data ? data->searchUrl : "";
}

int Main_SetSearchGuide(HWND owner, const char* hint, const char* url)
{
    HWND edit = GetDlgItem(owner, MAINCTL_SEARCH_EDIT);
    SearchEditData* data = edit ? GetData(edit) : nullptr;
    if (!data)
        return 0;
    snprintf(data->hint, sizeof data->hint, "%s", hint ? hint : "");
    snprintf(data->searchUrl, sizeof data->searchUrl, "%s", url ? url : "");
    ShowHint(edit, data);
    return 1;
}

int Main_SetSearchIndex(HWND owner, const char* title, const char* engine, int internal)
{
    HWND edit = GetDlgItem(owner, MAINCTL_SEARCH_EDIT);
    SearchEditData* data = edit ? GetData(edit) : nullptr;
    // A box without an address searches the portal; no index replaces that.
    if (!data || !data->searchUrl[0] || !engine || !*engine)
        return 0;
    snprintf(data->hint, sizeof data->hint, "%s", title ? title : "");
    snprintf(data->searchUrl, sizeof data->searchUrl, "%s", engine);
    data->searchResultMode = internal;
    if (HWND button = GetDlgItem(owner, MAINCTL_SEARCH_BUTTON)) {
        SetWindowTextA(button, data->hint);
        InvalidateRect(button, nullptr, TRUE);
    }
    ShowHint(edit, data);
    return 1;
}
