#include "CommandMenus.h"
#include "ProgramCommands.h"

#include "MainCmdIds.h"
#include "MenuBrand.h"
#include "SkinRes.h"
#include "UrlOpener.h"
#include "UserMenu.h"
#include "rdflib.h"

#include <cstring>

namespace {

const UINT kTrackFlags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY;
const int kUserMenu = 5;

RDF_Resource NodeOf(HMENU menu, int id)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_DATA;
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(id), FALSE, &info))
        return nullptr;
    return reinterpret_cast<RDF_Resource>(info.dwItemData);
}

// The chosen command runs after the menu has closed.
int Track(HWND window, HMENU menu, POINT at)
{
    Main_UpdateMenuState(0, 0, menu);
    SetForegroundWindow(window);
    const int chosen = static_cast<int>(TrackPopupMenu(menu, kTrackFlags, at.x, at.y, 0, window, nullptr));
    PostMessageA(window, WM_NULL, 0, 0);
    return chosen;
}

void ShowRdfMenu(HWND window, RDF_Resource node, POINT at)
{
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return;
    int nextId = 1;
    BuildMenuFromRdf(menu, &nextId, node, nullptr);
    const int chosen = Track(window, menu, at);
    if (chosen > 0 && chosen < nextId) {
        RDF_Resource item = NodeOf(menu, chosen);
        const char* url = item ? RDF_GetPropertyUrl(item, "url") : nullptr;
        if (url && *url)
            Cmd_OpenUrl(url, item, nullptr);
    } else if (chosen >= nextId) {
        PostMessageA(window, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
    }
    DestroyMenu(menu);
}

void ShowTemplateMenu(HWND window, const char* rdfId, int submenu, POINT at)
{
    HMENU root = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(IDR_MAIN_COMMAND_MENUS));
    HMENU menu = root ? GetSubMenu(root, submenu) : nullptr;
    // The user's own items are read each time, so an edit shows at once.
    if (menu && submenu == kUserMenu)
        Main_AppendUserMenuItems(menu, Main_GetUserMenuPath());
    if (menu) {
        Skin_SetMenuBrandTexts(menu);
        if (rdfId && strcmp(rdfId, "MENU:PREFERENCES") == 0)
            Main_AddEditionPreferenceItems(menu);
        const int chosen = Track(window, menu, at);
        if (chosen > 0)
            PostMessageA(window, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
    }
    if (root)
        DestroyMenu(root);
}

}  // namespace

int Main_ShowButtonMenu(HWND window, int controlId, const char* rdfId, int submenu)
{
    HWND button = GetDlgItem(window, controlId);
    RECT rect;
    if (!button || !GetWindowRect(button, &rect))
        return 0;
    const POINT at = {rect.left, rect.bottom};
    RDF_Resource node = rdfId ? RDF_GetResource(RDFLib_GetDB(), rdfId, 0) : nullptr;
    if (node && RDF_CountChildren(node) > 0)
        ShowRdfMenu(window, node, at);
    else
        ShowTemplateMenu(window, rdfId, submenu, at);
    InvalidateRect(button, nullptr, TRUE);
    return 1;
}
