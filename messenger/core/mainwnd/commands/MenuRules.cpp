#include "MenuRules.h"

#include <cctype>
#include <cstring>
#include <initializer_list>

namespace {

bool In(unsigned id, std::initializer_list<unsigned> ids)
{
    for (unsigned each : ids)
        if (each == id)
            return true;
    return false;
}

bool KindIn(int kind, int first, int last)
{
    return kind >= first && kind <= last;
}

// A folder or buddy of the own list or a club: talking to it means talking
// to its members.
bool IsTalkFolderKind(int kind)
{
    return kind == 1 || kind == 2 || kind == 11 || kind == 12;
}

bool CanTalk(const CMenuContext& c, bool reachable)
{
    if (!c.Selected)
        return true;
    return c.IsBuddy ? reachable : IsTalkFolderKind(c.Kind);
}

}  // namespace

int Main_MenuItemEnabled(unsigned id, const CMenuContext& c)
{
    const int kind = c.Selected ? c.Kind : 0;
    // Items for users are grey on anything that holds none.
    const bool userless = c.Selected && !c.IsBuddy && !IsTalkFolderKind(kind);
    switch (id) {
    case 40013:
    case 40073:
        return c.BuddyPane;
    case 40014:
        return c.BuddyPane && !(c.Selected && c.Ancestors > 3);
    case 40483:
        return KindIn(kind, 1, 5) && !userless;
    case 40533:
    case 40074:
    case 40118:
    case 40119:
        return KindIn(kind, 1, 5);
    case 40322:
        return kind == 1;
    case 40323:
    case 40137:
        return kind == 11;
    case 40078:
        return KindIn(kind, 21, 23);
    case 40080:
    case 40081:
        return kind == 22;
    case 40059:
        return kind == 32;
    case 40067:
        return kind == 33;
    case 40197:
        return KindIn(kind, 2, 5);
    case 40176:
        return c.BuddyPane || KindIn(kind, 1, 5) || kind == 11 || kind == 12 || KindIn(kind, 21, 23);
    case 40071:
    case 40008:
        return CanTalk(c, c.CanConnect);
    case 40010:
        return CanTalk(c, c.CanReachMe);
    case 40424:
        return c.MailUrl && CanTalk(c, c.MailableId);
    default:
        return -1;
    }
}

int Main_MenuItemChecked(unsigned id, const CMenuChecks& c)
{
    if (id == 40073)
        return c.PaneShown && c.OnlyOnline;
    if (id == 40148)
        return c.PopupMsgMan;
    if (id == 40319)
        return c.MenuBar;
    if (id == 40147)
        return c.TopWindow;
    if (In(id, {40398, 40329}))
        return c.Ticker;
    if (id == 40385)
        return c.BootStartUp;
    if (id == 40489)
        return c.StateText;
    return -1;
}

bool Main_IsMailableId(const char* id, const char* numericDomain)
{
    if (!id || !strchr(id, '@'))
        return false;
    if (!numericDomain || !*numericDomain)
        return true;
    const size_t length = strlen(id);
    const size_t domain = strlen(numericDomain);
    if (length <= domain || id[length - domain - 1] != '@')
        return true;
    for (size_t i = 0; i < domain; ++i)
        if (tolower(static_cast<unsigned char>(id[length - domain + i])) != tolower(static_cast<unsigned char>(numericDomain[i])))
            return true;
    return false;
}
