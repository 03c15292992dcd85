// The main window's skin and the controls its layout creates.
#include "MainWindow.h"
#include "MainWindowInternal.h"
#include "Ticker.h"
#include "MainBanner.h"
#include "MainPanes.h"

#include "Session.h"
#include "SkinItems.h"
#include "SkinLayout.h"
#include "WindowLook.h"

namespace {

SkinWindow g_MainSkin;

// Kind-41 items whose control this window makes as an owner-drawn button.
const int kOwnerDrawnButtons[] = {
    MAINCTL_SEND_MESSAGE, MAINCTL_CHAT,           MAINCTL_FIND_USERS,
    MAINCTL_BUTTON_40099, MAINCTL_CHANNEL_EDITOR, MAINCTL_BUTTON_40338,
};

bool IsOwnerDrawnButton(int controlId)
{
    for (int id : kOwnerDrawnButtons) {
        if (id == controlId)
            return true;
    }
    return false;
}

// Born off-screen; the layout places it.
HWND CreateOwnerDrawnButton(HWND parent, const SkinItem* item)
{
    return CreateWindowExA(0, "button", item->Str, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, -100, -100, 10, 10, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(item->CmdID)), Main_GetInstanceOf(parent),
                           nullptr);
}

HWND CreateMainControl(HWND parent, SkinItem* item)
{
    if (IsOwnerDrawnButton(item->CmdID))
        return CreateOwnerDrawnButton(parent, item);
    if (item->CmdID == MAINCTL_SEARCH_EDIT)
        return Main_CreateSearchEdit(parent, item->Str, sizeof(item->Str));
    if (item->CmdID == MAINCTL_CHANNEL_TABS || item->CmdID == MAINCTL_SECOND_TABS)
        return Main_CreatePaneHost(parent, item->CmdID);
    if (item->CmdID == MAINCTL_BANNER)
        return Main_CreateBanner(parent, item->CmdID);
    return nullptr;
}

// Docked as a bar, the window keeps only the items laid out from its top
// edge that fit the bar; the tab hosts stay hidden.
bool ShowsNow(const SkinItem* item, const RECT& rect, int height)
{
    if (!Ticker_DockedFlag())
        return true;
    if (item->CmdID == MAINCTL_CHANNEL_TABS || item->CmdID == MAINCTL_SECOND_TABS)
        return false;
    return item->PosType[0] && item->PosType[1] == 'Y' && item->Pos[1] >= 0 && rect.bottom <= height;
}

} // namespace

HINSTANCE Main_GetInstanceOf(HWND window)
{
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
}

SkinWindow* Main_GetMainSkin(void)
{
    return &g_MainSkin;
}

int Main_CreateControls(HWND window)
{
    for (int i = 0; i < g_MainSkin.Count; ++i) {
        SkinItem* item = &g_MainSkin.Items[i];
        HWND control;
        if (Skin_ItemKind(item) == SKIN_KIND_CONTROL) {
            control = CreateMainControl(window, item);
            item->Window = control;
        } else {
            control = Look_CreateSkinControl(window, Main_GetInstanceOf(window), item, nullptr);
        }
        if (!control)
            continue;
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(Util_GetGuiFont()), 0);
        Main_AddToolTip(control);
    }
    // The login set the own status before these controls existed: the
    // state button would keep its skin caption until the first change.
    if (g_Session.GetOnlineState())
        Main_ShowOwnStatus(g_Session.GetOnlineState());
    RECT client;
    GetClientRect(window, &client);
    return Main_LayoutControls(window, client.right - client.left, client.bottom - client.top);
}

int Main_LayoutControls(HWND, int width, int height)
{
    for (int i = 0; i < g_MainSkin.Count; ++i) {
        const SkinItem* item = &g_MainSkin.Items[i];
        if (!item->Window)
            continue;
        RECT rect;
        const int visible = Look_GetSkinItemRect(item, 0, 0, width, height, &rect) && ShowsNow(item, rect, height);
        ShowWindow(item->Window, visible ? SW_SHOWNA : SW_HIDE);
        // A tab host moves its current pane with it.
        if (item->CmdID == MAINCTL_CHANNEL_TABS || item->CmdID == MAINCTL_SECOND_TABS)
            Main_MovePaneHost(item->CmdID, &rect);
        else
            MoveWindow(item->Window, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
    }
    return 1;
}

void Main_ResetSkinControlBackgrounds(void)
{
    for (int i = 0; i < g_MainSkin.Count; ++i) {
        if (g_MainSkin.Items[i].Window)
            PostMessageA(g_MainSkin.Items[i].Window, WM_USER + 4, 0, 0);
    }
}

void Main_ForgetControls(void)
{
    for (int i = 0; i < g_MainSkin.Count; ++i)
        g_MainSkin.Items[i].Window = nullptr;
}
