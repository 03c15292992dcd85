#include "MenuBrand.h"

#include "MainCmdIds.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "ServiceLink.h"
#include "SkinBranding.h"

#include <cstdio>
#include <string>

namespace {

const UINT kShowMain = 40131;
const UINT kHomePage = 40149;
const UINT kHelp = 40106;
const UINT kAbout = 40031;
const UINT kReport = 40500;
const UINT kPolicy = 40538;
const UINT kNoticeCheck = 40568;

std::string Title()
{
    char title[256] = "";
    Skin_GetTitle(title, sizeof title);
    return title;
}

// The text with the product's title in its "%s".
std::string WithTitle(UINT textId, const std::string& title)
{
    char text[512];
    snprintf(text, sizeof text, Util_GetResString(textId, 1), title.c_str());
    return text;
}

void Rename(HMENU menu, UINT id, const std::string& text)
{
    if (GetMenuState(menu, id, MF_BYCOMMAND) != static_cast<UINT>(-1))
        ModifyMenuA(menu, id, MF_BYCOMMAND | MF_STRING, id, text.c_str());
}

bool Has(HMENU menu, UINT id)
{
    return GetMenuState(menu, id, MF_BYCOMMAND) != static_cast<UINT>(-1);
}

}  // namespace

void Skin_SetMenuBrandTexts(HMENU menu)
{
    const std::string title = Title();
    char home[256] = "";
    Skin_GetHomePageTitle(home, sizeof home);
    Rename(menu, kHomePage, home);
    Rename(menu, kAbout, WithTitle(IDS_MENU_ABOUT, title));
    Rename(menu, kHelp, WithTitle(IDS_MENU_HELP, title));
    Rename(menu, kShowMain, Util_GetResString(IDS_MENU_SHOW_MAIN, 1));
}

void Main_AddEditionPreferenceItems(HMENU menu)
{
    if (!Config_IsOwnEdition() || !Has(menu, kAbout) || !Has(menu, kHelp))
        return;
    const std::string title = Title();
    InsertMenuA(menu, kAbout, MF_BYCOMMAND | MF_STRING, kReport, WithTitle(IDS_MENU_REPORT, title).c_str());
    char policy[1024] = "";
    Config_GetUrlKey(policy, sizeof policy, "MsgrPolicy", "");
    if (policy[0])
        InsertMenuA(menu, kAbout, MF_BYCOMMAND | MF_STRING, kPolicy, WithTitle(IDS_MENU_POLICY, title).c_str());
    if (Config_GetInt("Messenger", "GetWelcome", 1))
        InsertMenuA(menu, kHelp, MF_BYCOMMAND | MF_STRING, kNoticeCheck, WithTitle(IDS_MENU_NOTICES, title).c_str());
    InsertMenuA(menu, kHelp, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
    InsertMenuA(menu, kAbout, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
}
