// Texts, pictures and tray icons of the own status and of a buddy's state.
#include "CustomPresence.h"
#include "UserDefined.h"

#include "MainState.h"
#include "MainWindow.h"
#include "SkinImages.h"
#include "Session.h"
#include "rdflib.h"

namespace {

const int kCharControl = 40481;
const int kStatusCount = 6;
// Skin bitmaps of the own status index 0 offline to 5 waiting.
const int kStatusBitmaps[kStatusCount] = {221, 220, 284, 355, 283, 285};

std::string OwnValue(const char* key)
{
    std::string value;
    Presence_GetUserDefined(Presence_GetOwnNode(), key, &value);
    return value;
}

bool OnlineWithState(void)
{
    return g_Session.GetOnlineState() == 1 && !OwnValue("State").empty();
}

}  // namespace

int Presence_HasOwnState(void)
{
    return OnlineWithState() ? 1 : 0;
}

const char* Presence_GetOwnStatusText(std::string* out)
{
    out->clear();
    const int index = g_Session.GetOnlineState();
    std::string text;
    Presence_GetOwnStateText(&text);
    if (index != 0 && !text.empty()) {
        *out = text;
    } else if (index == 1 && !(text = Presence_GetItemName("State", OwnValue("State").c_str())).empty()) {
        *out = text;
    } else if (index >= 0 && index < kStatusCount) {
        *out = Main_GetStatusName(index);
    }
    return out->c_str();
}

HBITMAP Presence_GetOwnStatusBitmap(void)
{
    const int index = g_Session.GetOnlineState();
    if (OnlineWithState()) {
        if (HBITMAP picture = Presence_LoadItemBitmap("State", OwnValue("State").c_str()))
            return picture;
    }
    if (index < 0 || index >= kStatusCount)
        return nullptr;
    return Skin_LoadBitmap(kStatusBitmaps[index]);
}

HICON Presence_GetOwnTrayIcon(int statusIndex)
{
    if (statusIndex == 1 && !OwnValue("State").empty()) {
        if (HICON icon = Presence_GetItemTrayIcon("State", OwnValue("State").c_str()))
            return icon;
    }
    return Main_GetStatusIcon(statusIndex);
}

int Presence_ShowOwnChar(const char* name)
{
    if (!name)
        return 1;
    HWND main = Main_GetWindow();
    if (HWND control = main ? GetDlgItem(main, kCharControl) : nullptr) {
        SendMessageA(control, WM_USER + 5, 0, reinterpret_cast<LPARAM>(Presence_LoadItemBitmap("Char", name)));
        SetWindowTextA(control, Presence_GetItemName("Char", name).c_str());
        InvalidateRect(control, nullptr, TRUE);
        UpdateWindow(control);
    }
    RDF_SetProperty(Presence_GetOptionNode(), "Char", name);
    return 1;
}

int Presence_PublishOwn(int statusIndex)
{
    if (!Presence_SkinHasImages())
        return 0;
    std::string character;
    std::string color;
    if (RDF_Resource option = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 0)) {
        const char* kept = RDF_GetProperty(option, "Char");
        character = kept ? kept : "";
        kept = RDF_GetProperty(option, "StateClr");
        color = kept ? kept : "";
    }
    if (character.empty() && Presence_GetDefaultChar())
        character = Presence_GetDefaultChar();
    // Every login starts with the skin's default state, not the saved one.
    const char* state = Presence_GetDefaultState(statusIndex);
    RDF_Resource own = Presence_GetOwnNode();
    Presence_SetUserDefined(own, "Char", character.c_str());
    Presence_SetUserDefined(own, "State", state ? state : "");
    if (!color.empty())
        Presence_SetUserDefined(own, "StateClr", color.c_str());
    Presence_SetOptionState(state ? state : "");
    Main_ShowOwnStatus(g_Session.GetOnlineState());
    Presence_ShowOwnChar(character.c_str());
    return 1;
}
