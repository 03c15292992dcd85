#include "CommandsInternal.h"
#include "MenuRules.h"
#include "ProgramCommands.h"

#include "BuddyListPane.h"
#include "ChannelTabs.h"
#include "Contact.h"
#include "CustomPresence.h"
#include "OptionStore.h"
#include "ServiceConfig.h"
#include "ServiceDomains.h"
#include "Ticker.h"
#include "TreeFactory.h"
#include "TreeItem.h"

#include <commctrl.h>

namespace {

CMenuContext GatherContext(void)
{
    CMenuContext context;
    CChannelPane* pane = Main_GetChannelTabs()->GetCurrentPane();
    context.BuddyPane = pane && pane == Pane_GetBuddyListPane();
    context.MailUrl = Config_HasMailWriteUrl() != 0;
    CTreeItem* item = Main_GetSelectedItem();
    if (!item)
        return context;
    context.Selected = true;
    context.Kind = item->GetKind();
    context.IsBuddy = item->IsBuddy();
    for (CTreeItem* parent = item->GetParentItem(); parent; parent = parent->GetParentItem())
        ++context.Ancestors;
    if (CContact* contact = context.IsBuddy ? Contact_FromResource(item->GetResource()) : nullptr) {
        context.CanConnect = contact->CanConnect();
        context.CanReachMe = contact->CanReachMe();
        context.MailableId = Main_IsMailableId(contact->GetId(), SERVICE_NUMERIC_ID_DOMAIN);
    }
    return context;
}

CMenuChecks GatherChecks(void)
{
    CMenuChecks checks;
    checks.PaneShown = Main_GetChannelTabs()->GetCurrentPane() != nullptr;
    checks.OnlyOnline = BuddyList_GetShowOnlyOnline() != 0;
    checks.PopupMsgMan = Opt_GetPopupMsgMan() != 0;
    checks.MenuBar = Opt_GetShowMenuBar() != 0;
    checks.TopWindow = Opt_GetTopWindow() != 0;
    checks.Ticker = Ticker_GetWindow() != nullptr;
    checks.BootStartUp = Opt_GetBootStartUp() != 0;
    std::string text;
    checks.StateText = Presence_GetOwnStateText(&text) && !text.empty();
    return checks;
}

void Apply(HMENU menu, const CMenuContext& context, const CMenuChecks& checks, int depth)
{
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (HMENU sub = GetSubMenu(menu, i)) {
            if (depth < 8)
                Apply(sub, context, checks, depth + 1);
            continue;
        }
        const UINT id = GetMenuItemID(menu, i);
        if (id == static_cast<UINT>(-1) || id == 0)
            continue;
        const int enabled = Main_MenuItemEnabled(id, context);
        if (enabled >= 0)
            EnableMenuItem(menu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
        const int checked = Main_MenuItemChecked(id, checks);
        if (checked >= 0)
            CheckMenuItem(menu, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
    }
}

}  // namespace

CTreeItem* Main_GetSelectedItem(void)
{
    CChannelPane* pane = Main_GetChannelTabs()->GetCurrentPane();
    HWND tree = pane ? pane->GetTreeWindow() : nullptr;
    HTREEITEM selected = tree ? TreeView_GetSelection(tree) : nullptr;
    return selected ? Tree_ItemFromHandle(tree, selected) : nullptr;
}

void Main_UpdateMenuState(UINT, UINT, HMENU menu)
{
    if (!menu || !IsMenu(menu))
        return;
    Apply(menu, GatherContext(), GatherChecks(), 0);
}
