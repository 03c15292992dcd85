// The own status on the main window: its picture and text on the status
// controls, the state button with its menu, the character and state
// choosers, and the tray's state menu.
#include "MainWindow.h"
#include "MainWindowInternal.h"
#include "MainWndIds.h"

#include "CustomPresence.h"
#include "MainState.h"
#include "PresenceMenus.h"
#include "SkinRes.h"
#include "Session.h"
#include "UrlOpener.h"
#include "UserDefined.h"
#include "rdflib.h"

#include <cstring>

namespace {

const int kStateControl = 40480;
const int kCharControl = 40481;
const int kStateButton = 40111;
const UINT kEditStateText = 40489;
const int kPresenceSubmenu = 2;

enum Corner { CORNER_LEFT_BOTTOM, CORNER_RIGHT_BOTTOM };

POINT CornerOf(HWND window, int controlId, Corner corner)
{
    POINT point = {0, 0};
    HWND control = GetDlgItem(window, controlId);
    RECT rect;
    if (control && GetWindowRect(control, &rect)) {
        point.x = corner == CORNER_LEFT_BOTTOM ? rect.left : rect.right;
        point.y = rect.bottom;
    }
    return point;
}

void ShowPlainStateMenu(HWND window)
{
    HMENU root = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(IDR_MAIN_MENUS));
    HMENU menu = root ? GetSubMenu(root, kPresenceSubmenu) : nullptr;
    if (menu) {
        Main_CheckPresenceItems(menu);
        const POINT at = CornerOf(window, kStateButton, CORNER_RIGHT_BOTTOM);
        TrackPopupMenu(menu, TPM_RIGHTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, window, nullptr);
    }
    if (root)
        DestroyMenu(root);
}

HWND OwnStatusControl(int id)
{
    HWND window = Main_GetWindow();
    return window ? GetDlgItem(window, id) : nullptr;
}

}  // namespace

int Main_ShowOwnStatus(int statusIndex)
{
    Main_SetTrayTip(statusIndex);
    for (int id : {kStateControl, kStateButton}) {
        HWND control = OwnStatusControl(id);
        if (!control)
            continue;
        // The control owns the picture from here on and frees the one before.
        SendMessageA(control, WM_USER + 5, 0, reinterpret_cast<LPARAM>(Presence_GetOwnStatusBitmap()));
        std::string text;
        SetWindowTextA(control, Presence_GetOwnStatusText(&text));
        InvalidateRect(control, nullptr, TRUE);
    }
    return 1;
}

int Main_OnStateCommand(HWND window, UINT id)
{
    switch (id) {
    case kStateButton: {
        RDF_Resource states = Presence_GetStateSkin();
        if (states && RDF_CountChildren(states) > 0) {
            const POINT at = CornerOf(window, kStateButton, CORNER_RIGHT_BOTTOM);
            Presence_ChooseState(at.x, at.y, window);
        } else {
            ShowPlainStateMenu(window);
        }
        return 1;
    }
    case kStateControl: {
        const POINT at = CornerOf(window, kStateControl, CORNER_LEFT_BOTTOM);
        Presence_ChooseState(at.x, at.y, window);
        return 1;
    }
    case kCharControl: {
        const POINT at = CornerOf(window, kCharControl, CORNER_LEFT_BOTTOM);
        Presence_ChooseChar(at.x, at.y, window);
        return 1;
    }
    case kEditStateText:
        Presence_EditStateText(window);
        return 1;
    default:
        return 0;
    }
}

int Main_InsertTrayStateMenu(HMENU trayMenu, int position)
{
    int nextId = 1;
    HMENU states = Presence_BuildStateMenu(&nextId);
    if (!states)
        return 1;
    char title[64] = "";
    GetMenuStringA(trayMenu, static_cast<UINT>(position), title, sizeof title, MF_BYPOSITION);
    DeleteMenu(trayMenu, static_cast<UINT>(position), MF_BYPOSITION);
    InsertMenuA(trayMenu, static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP | MF_STRING,
                reinterpret_cast<UINT_PTR>(states), title);
    return nextId;
}

void Main_OnTrayStatePick(HMENU trayMenu, int chosen)
{
    RDF_Resource entry = Presence_SkinMenuEntry(trayMenu, chosen);
    if (!entry)
        return;
    const char* url = RDF_GetPropertyUrl(entry, "url");
    if (url && *url) {
        Cmd_OpenUrl(url, entry, nullptr);
        return;
    }
    const char* id = RDF_GetResourceId(entry);
    const char* colon = id ? strchr(id, ':') : nullptr;
    if (!colon || !colon[1])
        return;
    Presence_SetUserDefined(g_Session.GetLoginResult(), "State", colon + 1);
    Presence_SetOptionState(colon + 1);
    g_Session.SetOnlineState(1, 1);
}

void Main_CheckPresenceItems(HMENU menu)
{
    const int code = g_Session.GetOnlineState();
    for (size_t i = 0; i < kPresenceCommandCount; ++i) {
        const PresenceCommand& item = kPresenceCommands[i];
        // Online with a custom state is that state, not plain online.
        const bool checked = item.Code == code && (code != 1 || !Presence_HasOwnState());
        CheckMenuItem(menu, item.CommandId, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
    }
}
