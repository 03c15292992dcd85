#include "ProfileMenus.h"

#include "ProfileIds.h"

namespace {

PROFILEMENULINK g_Link;
// What the tree's user commands are told they were chosen from.
const int kProfileContext = 40074;

}  // namespace

void ProfileMenuLink_Install(const PROFILEMENULINK* link)
{
    g_Link = link ? *link : PROFILEMENULINK{};
}

int Profile_ShowUserMenu(HWND dialog, const char* userId)
{
    if (!g_Link.ShowUserMenu)
        return 0;
    g_Link.ShowUserMenu(dialog, IDC_PROFILE_USER_MENU, userId, 0, 1);
    return 1;
}

int Profile_ShowTalkMenu(HWND dialog, const char* userId)
{
    if (!g_Link.ShowUserTalkMenu)
        return 0;
    g_Link.ShowUserTalkMenu(dialog, IDC_PROFILE_TALK_MENU, userId, 0, 0, 1);
    return 1;
}

int Profile_RunUserCommand(HWND dialog, int command, const char* userId, RDF_Resource user)
{
    return g_Link.RunUserCommand ? g_Link.RunUserCommand(dialog, command, userId, user, kProfileContext) : 0;
}
