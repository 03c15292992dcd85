// The main window's calls into its two tab hosts.
#include "MainPanes.h"

#include "BuddyListPane.h"
#include "ChannelPane.h"
#include "ChannelTabs.h"

#include "TreeFactory.h"

#include "LoginSteps.h"
#include "MainMessages.h"
#include "rdflib.h"

#include <commctrl.h>

namespace {

const int kMainTabsId = 40368;
const UINT kRefreshBuddyList = 40520;
const UINT kAddChannelTab = 40457;

CChannelTabs* HostOf(int controlId)
{
    return controlId == kMainTabsId ? Main_GetChannelTabs() : Main_GetSecondChannelTabs();
}

} // namespace

HWND Main_CreatePaneHost(HWND parent, int controlId)
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE));
    return HostOf(controlId)->Create(parent, -100, -100, 10, 10, instance, controlId);
}

void Main_MovePaneHost(int controlId, const RECT* rect)
{
    HostOf(controlId)->Move(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

void Main_DestroyPaneHosts(void)
{
    Main_GetChannelTabs()->Destroy();
    Main_GetSecondChannelTabs()->Destroy();
}

void Main_ShowPaneHost(int show)
{
    CChannelTabs* tabs = Main_GetChannelTabs();
    if (tabs->GetWindow())
        ShowWindow(tabs->GetWindow(), show ? SW_SHOWNA : SW_HIDE);
    if (CChannelPane* pane = tabs->GetCurrentPane())
        pane->Show(show);
}

void Main_ActivatePanes(void)
{
    Main_GetChannelTabs()->OnActivate();
}

LRESULT Main_NotifyPanes(NMHDR* header, int* handled)
{
    CChannelTabs* tabs = Main_GetChannelTabs();
    *handled = 1;
    switch (header->code) {
    case TCN_SELCHANGE:
        if (header->hwndFrom == tabs->GetWindow())
            tabs->OnSelChange();
        return 0;
    case TVN_BEGINDRAGA:
    case TVN_BEGINDRAGW:
        tabs->OnTreeDrag(WM_NOTIFY, reinterpret_cast<LPARAM>(header));
        return 0;
    case TVN_ITEMEXPANDEDA:
        Tree_OnItemExpanded(reinterpret_cast<const NMTREEVIEWA*>(header));
        return 0;
    case NM_RCLICK:
        tabs->OnRightClick(header);
        tabs->ShowContextMenu(header->hwndFrom);
        return 0;
    case NM_RETURN:
        tabs->OnSearchEnter(header->hwndFrom, header);
        return 0;
    case NM_CLICK:
        return tabs->OnClick(header);
    default:
        *handled = 0;
        return 0;
    }
}

void Main_DragInPanes(UINT message, LPARAM lParam)
{
    Main_GetChannelTabs()->OnTreeDrag(message, lParam);
}

int Main_RunPaneCommand(UINT id, LPARAM lParam)
{
    CChannelTabs* tabs = Main_GetChannelTabs();
    if (id == kRefreshBuddyList) {
        CChannelPane* pane = Pane_GetBuddyListPane();
        return pane ? pane->Refresh() : 0;
    }
    if (id == kAddChannelTab) {
        RDF_Resource channel = Main_RecordParam<RDF_Resource>(lParam);
        if (!channel)
            return 0;
        tabs->RemoveTemporaryTabs();
        tabs->AddTab(channel, 1);
        return tabs->OnSelChange();
    }
    return tabs->OnCommand(static_cast<int>(id), lParam);
}

void Main_FillChannelTabs(RDF_Resource reply, RDF_Resource ownChannels, RDF_Resource localChannels)
{
    CChannelTabs* tabs = Main_GetChannelTabs();
    if (reply)
        tabs->Load(reply);
    tabs->AddTabs(ownChannels, 1, 0);
    tabs->AddTabs(localChannels, 0, 0);
    int selected = -1;
    RDF_Resource list = reply ? RDF_GetResultList(reply) : nullptr;
    RDF_Cursor cursor = list ? RDF_GetChildren(list) : nullptr;
    while (RDF_Resource channel = (cursor && selected < 0) ? RDF_Next(cursor) : nullptr) {
        const char* isDefault = RDF_GetProperty(channel, "DefaultChannel");
        const char* rdfurl = RDF_GetPropertyUrl(channel, "rdfurl");
        if (isDefault && _stricmp(isDefault, "Yes") == 0 && rdfurl && *rdfurl)
            selected = tabs->FindTab("Table", rdfurl);
    }
    if (cursor)
        RDF_DisposeCursor(cursor);
    tabs->SelectTab(selected >= 0 ? selected : 0);
}
