// The character and state menus of the main window's picture buttons and
// the tray's state menu.
#include "CustomPresence.h"
#include "UserDefined.h"

#include "BuddyItemsIds.h"
#include "MainMessages.h"
#include "MainState.h"
#include "PresenceMenus.h"
#include "ResString.h"
#include "ServiceLink.h"
#include "SkinBranding.h"
#include "Session.h"

namespace {

const UINT kEditStateText = 40489;

struct CheckedCommand {
    UINT CommandId;
    int StatusIndex;
};

const CheckedCommand kStatusCommands[] = {{40113, 2}, {40162, 3}, {40114, 4}, {40115, 5}};

std::string OwnValue(const char* key)
{
    std::string value;
    Presence_GetUserDefined(Presence_GetOwnNode(), key, &value);
    return value;
}

void AppendStateTextItem(HMENU menu)
{
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kEditStateText, Util_GetResString(IDS_TREE_STATE_TEXT, 1));
}

void CheckItems(HMENU menu)
{
    std::string text;
    Presence_GetOwnStateText(&text);
    CheckMenuItem(menu, kEditStateText, MF_BYCOMMAND | (text.empty() ? MF_UNCHECKED : MF_CHECKED));
    const int index = g_Session.GetOnlineState();
    CheckMenuItem(menu, 40112,
                  MF_BYCOMMAND | (index == 1 && !Presence_HasOwnState() ? MF_CHECKED : MF_UNCHECKED));
    for (const CheckedCommand& item : kStatusCommands)
        CheckMenuItem(menu, item.CommandId, MF_BYCOMMAND | (index == item.StatusIndex ? MF_CHECKED : MF_UNCHECKED));
}

HMENU BuildStateMenu(int* nextId, bool withTextItem)
{
    HMENU menu = Presence_BuildSkinMenu(OwnValue("State").c_str(), Presence_GetStateSkin(), nextId);
    if (!menu)
        return nullptr;
    if (withTextItem)
        AppendStateTextItem(menu);
    CheckItems(menu);
    return menu;
}

}  // namespace

int Presence_ChooseChar(int x, int y, HWND owner)
{
    char name[128];
    lstrcpynA(name, OwnValue("Char").c_str(), sizeof name);
    Presence_ShowSkinMenu(name, sizeof name, Presence_GetCharSkin(), owner, x, y, 0);
    // Also when nothing was chosen: the checksum is renewed all the same.
    Presence_SetUserDefined(Presence_GetOwnNode(), "Char", name);
    if (HWND main = Main_GetWindow()) {
        PostMessageA(main, WM_PRESENCECOMMAND, 40381, 0);
        PostMessageA(main, WM_PRESENCECOMMAND, 40413, 0);
    }
    Presence_ShowOwnChar(name);
    return 1;
}

int Presence_ChooseState(int x, int y, HWND owner)
{
    int nextId = 1;
    const bool withText = Config_IsOwnEdition() || Skin_GetMyMemo() != 0 || !Config_IsVrelEdition();
    HMENU menu = BuildStateMenu(&nextId, withText);
    if (!menu)
        return 1;
    char name[128];
    lstrcpynA(name, OwnValue("State").c_str(), sizeof name);
    const int chosen =
        Presence_TrackSkinMenu(name, sizeof name, Presence_GetStateSkin(), owner, menu, x, y, 0, nextId);
    if (chosen == 1) {
        Presence_SetUserDefined(Presence_GetOwnNode(), "State", name);
        Presence_SetOptionState(name);
        g_Session.SetOnlineState(1, 1);
    } else if (chosen > 0) {
        if (HWND main = Main_GetWindow())
            PostMessageA(main, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
    }
    DestroyMenu(menu);
    return 1;
}

HMENU Presence_BuildStateMenu(int* nextId)
{
    *nextId = 1;
    return BuildStateMenu(nextId, !Config_IsVrelEdition());
}
