// Which pane a channel gets, by its id and "type".
#include "ChannelPanes.h"

#include "BuddyListPane.h"
#include "BuddyPanesIds.h"
#include "SitepalPane.h"
#include "StockPane.h"

#include "ResString.h"
#include "rdflib.h"
#include "rdftext.h"

#include <new>

namespace {

bool EndsWith(const char* id, const char* suffix)
{
    return RDF_EndsWith(suffix, id) != 0;
}

bool EndsWithText(const char* id, UINT textId)
{
    return EndsWith(id, Util_GetResString(textId, 0));
}

bool StartsWith(const char* text, const char* prefix)
{
    return text && startsWith(prefix, text) != 0;
}

} // namespace

CChannelPane* CreateChannelPane(HWND tabWindow, RDF_Resource channel, int tabIndex)
{
    const char* id = channel ? RDF_GetResourceId(channel) : "";
    const char* type = channel ? RDF_GetProperty(channel, "type") : nullptr;
    if (EndsWithText(id, IDS_PANE_BUDDYCHANNEL))
        return new (std::nothrow) CBuddyListPane(tabWindow, channel, tabIndex);
    if (EndsWithText(id, IDS_PANE_CHATCHANNEL))
        return new (std::nothrow) CChatChannelPane(tabWindow, channel, tabIndex);
    if (EndsWithText(id, IDS_PANE_CLUBCHANNEL))
        return new (std::nothrow) CClubPane(tabWindow, channel, tabIndex);
    if (StartsWith(type, "Chat"))
        return new (std::nothrow) CChatChannelPane(tabWindow, channel, tabIndex);
    if (StartsWith(type, "Club"))
        return new (std::nothrow) CClubPane(tabWindow, channel, tabIndex);
    if (StartsWith(type, "LView"))
        return new (std::nothrow) CStockPane(tabWindow, channel, tabIndex);
    if (EndsWith(id, "Channel:Love"))
        return new (std::nothrow) CLovePane(tabWindow, channel, tabIndex);
    if (EndsWith(id, "Channel:Sitepal"))
        return new (std::nothrow) CSitepalPane(tabWindow, channel, tabIndex);
    if (StartsWith(id, "Channel:Plugin"))
        return CreatePluginPane(tabWindow, channel, tabIndex);
    if (StartsWith(id, "Channel:ChannelDir"))
        return new (std::nothrow) CChannelDirPane(tabWindow, channel, tabIndex);
    if (EndsWith(id, "Channel:Bulletin"))
        return new (std::nothrow) CBulletinPane(tabWindow, channel, tabIndex);
    if (EndsWith(id, "Channel:PDChat"))
        return new (std::nothrow) CChatChannelPane(tabWindow, channel, tabIndex);
    if (EndsWith(id, "Channel:POffice") || EndsWith(id, "Channel:PInfo"))
        return new (std::nothrow) COfficePane(tabWindow, channel, tabIndex);
    return new (std::nothrow) CPlainPane(tabWindow, channel, tabIndex);
}
