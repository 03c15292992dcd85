// The channel-directory, club, chat, love and bulletin panes.
#include "ChannelPanes.h"

#include "BuddyItemsIds.h"
#include "BuddyPanesIds.h"
#include "LangResIds.h"

#include "TreeFactory.h"
#include "TreeItem.h"

#include "MainState.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "UrlOpener.h"
#include "rdflib.h"

#include <string>

namespace {

const int kChannelDirService = 0x501;
const int kClubService = 0x700;
const int kChatService = 0x600;
const int kLoveService = 0x1300;
const int kClubHomeService = 0x2026;
const int kValueSize = 1024;

bool HasOwnContent(RDF_Resource channel)
{
    const char* rdfurl = channel ? RDF_GetPropertyUrl(channel, "rdfurl") : nullptr;
    return channel && ((rdfurl && *rdfurl) || RDF_IsContainer(channel));
}

void OpenUrl(const char* url)
{
    if (url && *url)
        Cmd_OpenUrl(url, nullptr, nullptr);
}

void OpenServiceUrl(int serviceId)
{
    char url[kValueSize] = "";
    if (SvcUrl_GetUrl(url, sizeof(url), serviceId, "", nullptr))
        OpenUrl(url);
}

void OpenConfigUrl(const char* key)
{
    char url[kValueSize] = "";
    Config_GetString(url, sizeof(url), "Url", key, "");
    OpenUrl(url);
}

// 40525 to 40527: the HTS, KORVEX and WTS pages of config.ini.
bool OpenTradingPage(int id)
{
    static const char* const kKeys[] = {"HTS", "KORVEX", "WTS"};
    if (id < 40525 || id > 40527)
        return false;
    OpenConfigUrl(kKeys[id - 40525]);
    return true;
}

CTreeItem* SelectedItem(HWND tree)
{
    HTREEITEM selected = tree ? TreeView_GetSelection(tree) : nullptr;
    return selected ? Tree_ItemFromHandle(tree, selected) : nullptr;
}

// The result list of the reply, or of the fallback id under the message
// server base.
RDF_Resource FetchedRoot(RDF_Resource reply, UINT fallbackTextId)
{
    if (reply)
        return RDF_GetResultList(reply);
    const std::string id =
        std::string(g_Session.GetServerBase()) + "/" + Util_GetResString(fallbackTextId, 0);
    RDF_Resource fallback = RDF_GetResource(RDFLib_GetDB(), id.c_str(), 1);
    return fallback ? RDF_GetResultList(fallback) : nullptr;
}

} // namespace

CChannelDirPane::CChannelDirPane(HWND tabWindow, RDF_Resource channel, int tabIndex)
    : CChannelPane(tabWindow, channel, tabIndex)
{
    static const ButtonDef kButtons[] = {{IDS_PANE_ADD_CHANNEL, 40457, 3027, 3104, 3114}};
    CreateButtons(kButtons, 1);
    SendRootRequestToService(kChannelDirService);
}

int CChannelDirPane::Open(RDF_Resource resource)
{
    return ShowRoot(resource ? RDF_GetResultList(resource) : m_Root);
}

int CChannelDirPane::Refresh()
{
    return 1;
}

int CChannelDirPane::OnCommand(int id, LPARAM param)
{
    CTreeItem* item = SelectedItem(m_TreeWindow);
    if (!item)
        return 1;
    if (id == 40457) {
        if (HWND main = Main_GetWindow())
            SendMessageA(main, WM_COMMAND, 40457, reinterpret_cast<LPARAM>(item->GetResource()));
        return 1;
    }
    item->OnCommand(id, reinterpret_cast<RDF_Resource>(param));
    return 1;
}

CClubPane::CClubPane(HWND tabWindow, RDF_Resource channel, int tabIndex) : CChannelPane(tabWindow, channel, tabIndex)
{
    static const ButtonDef kButtons[] = {{IDS_PANE_CLUB_MAKE, 40059, 3127, 3100, 3110},
                                          {IDS_PANE_CLUB_HOME, 40084, 3108, 3126, 3117}};
    CreateButtons(kButtons, 2);
    if (!HasOwnContent(channel))
        SendRootRequestToService(kClubService);
}

int CClubPane::Open(RDF_Resource resource)
{
    return ShowRoot(FetchedRoot(resource, IDS_PANE_CLUBFALLBACK));
}

int CClubPane::GetMenuId()
{
    return IDM_TREE_CLUB;
}

int CClubPane::GetSubMenuIndex()
{
    return 0;
}

int CClubPane::OnCommand(int id, LPARAM param)
{
    if (id == 40082 || id == 40083 || OpenTradingPage(id))
        return 0;
    if (id == 40084) {
        const char* url = m_Root ? RDF_GetPropertyUrl(m_Root, "url") : nullptr;
        if (url && *url)
            OpenUrl(url);
        else
            OpenServiceUrl(kClubHomeService);
        return 0;
    }
    if (CTreeItem* item = SelectedItem(m_TreeWindow))
        item->OnCommand(id, reinterpret_cast<RDF_Resource>(param));
    else
        CChannelPane::OnCommand(id, param);
    return 0;
}

CChatChannelPane::CChatChannelPane(HWND tabWindow, RDF_Resource channel, int tabIndex)
    : CChannelPane(tabWindow, channel, tabIndex)
{
    ButtonDef buttons[2];
    int count = 0;
    char value[kValueSize];
    if (*Config_GetString(value, sizeof(value), "Url", "ChatHelp", ""))
        buttons[count++] = {IDS_PANE_CHAT_HELP, 40487, 3383, 3382, 3381};
    if (*Config_GetString(value, sizeof(value), "Url", "ChatReport", ""))
        buttons[count++] = {IDS_PANE_CHAT_REPORT, 40488, 3380, 3379, 3378};
    if (count)
        CreateButtons(buttons, count);
    if (!HasOwnContent(channel))
        SendRootRequestToService(kChatService);
}

int CChatChannelPane::Open(RDF_Resource resource)
{
    return ShowRoot(FetchedRoot(resource, IDS_PANE_CHATFALLBACK));
}

int CChatChannelPane::OnCommand(int id, LPARAM param)
{
    if (id == 40079 || OpenTradingPage(id))
        return 0;
    if (id == 40487 || id == 40488) {
        OpenConfigUrl(id == 40487 ? "ChatHelp" : "ChatReport");
        return 0;
    }
    if (CTreeItem* item = SelectedItem(m_TreeWindow))
        item->OnCommand(id, reinterpret_cast<RDF_Resource>(param));
    else
        CChannelPane::OnCommand(id, param);
    return 0;
}

CLovePane::CLovePane(HWND tabWindow, RDF_Resource channel, int tabIndex) : CChannelPane(tabWindow, nullptr, tabIndex)
{
    static const ButtonDef kButtons[] = {{IDS_PANE_LOVE_FIRST, 40403, 3054, 0, 0},
                                          {IDS_PANE_LOVE_SECOND, 40404, 3053, 0, 0},
                                          {IDS_PANE_OPEN_LINK, 40405, 3034, 0, 0}};
    CreateButtons(kButtons, 3);
    const char* rdfurl = channel ? RDF_GetPropertyUrl(channel, "rdfurl") : nullptr;
    if (rdfurl && *rdfurl)
        SendRootRequest(rdfurl);
}

int CLovePane::Open(RDF_Resource resource)
{
    return ShowRoot(resource ? RDF_GetResultList(resource) : m_Root);
}

int CLovePane::OnCommand(int id, LPARAM param)
{
    CTreeItem* item = SelectedItem(m_TreeWindow);
    if (id == 40403 || id == 40404) {
        OpenServiceUrl(kLoveService);
        return 0;
    }
    if (id == 40405) {
        RDF_Resource resource = item ? item->GetResource() : nullptr;
        OpenUrl(resource ? RDF_GetPropertyUrl(resource, "url") : nullptr);
        return 0;
    }
    if (item)
        item->OnCommand(id, reinterpret_cast<RDF_Resource>(param));
    else
        CChannelPane::OnCommand(id, param);
    return 0;
}

int CBulletinPane::OnCommand(int id, LPARAM param)
{
    if (OpenTradingPage(id))
        return 0;
    if (CTreeItem* item = SelectedItem(m_TreeWindow))
        item->OnCommand(id, reinterpret_cast<RDF_Resource>(param));
    else
        CChannelPane::OnCommand(id, param);
    return 0;
}
