#include "ChannelTabs.h"

#include "ChannelPane.h"
#include "ChannelPanes.h"
#include "BuddyPanesIds.h"

#include "RdfRequest.h"
#include "ResString.h"
#include "WindowLook.h"
#include "rdflib.h"
#include "rdftext.h"

#include <new>
#include <string.h>

namespace {

const UINT kPluginReply = 40466;
const UINT kPluginReplyRemovable = 40467;
const UINT kPluginTab = 40468;
const UINT kPluginTabRemovable = 40469;
const UINT kRefreshPane = 40308;
const int kTabRowHeight = 24;

CChannelTabs g_MainTabs;
CChannelTabs g_SecondTabs;

const char* RdfUrlOf(RDF_Resource resource)
{
    return resource ? RDF_GetPropertyUrl(resource, "rdfurl") : nullptr;
}

} // namespace

CChannelTabs* Main_GetChannelTabs(void)
{
    return &g_MainTabs;
}

CChannelTabs* Main_GetSecondChannelTabs(void)
{
    return &g_SecondTabs;
}

CChannelTabs::CChannelTabs()
    : m_TabWindow(nullptr), m_Parent(nullptr), m_TabContainer(nullptr), m_CurrentPane(nullptr), m_X(0), m_Y(0),
      m_Width(0), m_Height(0), m_PreviousTabProc(nullptr)
{
}

CChannelTabs::~CChannelTabs()
{
    Destroy();
}

HWND CChannelTabs::Create(HWND parent, int x, int y, int width, int height, HINSTANCE instance, int controlId)
{
    m_Parent = parent;
    m_TabWindow = CreateWindowExA(0, WC_TABCONTROLA, "", 0x56008200, 0, 0, 10, 10, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), instance, nullptr);
    if (!m_TabWindow)
        return nullptr;
    SetWindowLongPtrA(m_TabWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_PreviousTabProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(m_TabWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Tabs_WndProc)));
    SendMessageA(m_TabWindow, TCM_SETITEMSIZE, 0, MAKELPARAM(38, 18));
    SendMessageA(m_TabWindow, WM_SETFONT, reinterpret_cast<WPARAM>(Util_GetStockGuiFont()), 0);
    Move(x, y, width, height);
    return m_TabWindow;
}

int CChannelTabs::GetTabCount() const
{
    return m_TabWindow ? static_cast<int>(SendMessageA(m_TabWindow, TCM_GETITEMCOUNT, 0, 0)) : 0;
}

CChannelPane* CChannelTabs::GetPane(int index) const
{
    if (!m_TabWindow)
        return nullptr;
    TCITEMA item = {};
    item.mask = TCIF_PARAM;
    if (!SendMessageA(m_TabWindow, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)))
        return nullptr;
    return reinterpret_cast<CChannelPane*>(item.lParam);
}

void CChannelTabs::DeletePane(CChannelPane* pane)
{
    if (!pane)
        return;
    if (pane == m_CurrentPane)
        m_CurrentPane = nullptr;
    delete pane;
}

void CChannelTabs::Destroy()
{
    m_CurrentPane = nullptr;
    for (int i = GetTabCount() - 1; i >= 0; --i) {
        CChannelPane* pane = GetPane(i);
        SendMessageA(m_TabWindow, TCM_DELETEITEM, static_cast<WPARAM>(i), 0);
        DeletePane(pane);
    }
    if (m_TabWindow) {
        SetWindowLongPtrA(m_TabWindow, GWLP_USERDATA, 0);
        if (IsWindow(m_TabWindow))
            DestroyWindow(m_TabWindow);
    }
    m_TabWindow = nullptr;
    m_Parent = nullptr;
    m_TabContainer = nullptr;
}

int CChannelTabs::Load(RDF_Resource resource)
{
    if (!resource || !m_TabWindow)
        return 0;
    // The panes of the old tabs go with them; their requests under way are
    // detached by the panes.
    m_CurrentPane = nullptr;
    for (int i = GetTabCount() - 1; i >= 0; --i) {
        CChannelPane* pane = GetPane(i);
        SendMessageA(m_TabWindow, TCM_DELETEITEM, static_cast<WPARAM>(i), 0);
        DeletePane(pane);
    }
    m_TabContainer = RDF_GetSubResource(RDF_GetResourceId(resource), Util_GetResString(IDS_PANE_TABLIST, 0), 1);
    AddTabs(m_TabContainer, 0, 0);
    SelectTab(0);
    return 1;
}

int CChannelTabs::AddTabs(RDF_Resource container, int removable, int skipOptions)
{
    if (!container)
        return 0;
    RDF_Cursor cursor = RDF_GetChildren(container);
    while (RDF_Resource child = cursor ? RDF_Next(cursor) : nullptr) {
        const char* type = RDF_GetProperty(child, "ChannelType");
        if (skipOptions && type && _stricmp(type, "Option") == 0)
            continue;
        AddTab(child, removable);
    }
    if (cursor)
        RDF_DisposeCursor(cursor);
    return 1;
}

int CChannelTabs::InsertPaneTab(CChannelPane* pane, RDF_Resource resource, int removable)
{
    const int index = GetTabCount();
    pane->SetRemovable(removable);
    pane->Move(m_X, m_Y + kTabRowHeight, m_Width, m_Height - kTabRowHeight);
    const char* name = RDF_GetResourceName(RDFLib_GetDB(), resource);
    TCITEMA item = {};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = const_cast<char*>(name ? name : "");
    item.lParam = reinterpret_cast<LPARAM>(pane);
    if (SendMessageA(m_TabWindow, TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) < 0) {
        delete pane;
        return 0;
    }
    return 1;
}

int CChannelTabs::AddTab(RDF_Resource resource, int removable)
{
    if (!resource || !m_TabWindow || IsUrlOpen(m_TabWindow, resource))
        return 0;
    if (startsWith("Channel:Plugin", RDF_GetResourceId(resource))) {
        const char* rdfurl = RDF_GetProperty(resource, "rdfurl");
        if (!(rdfurl && *rdfurl))
            return 0;
        CRdfRequest* request = new (std::nothrow) CRdfRequest(rdfurl, 0);
        if (!request)
            return 0;
        request->SetOwner(m_TabWindow, WM_COMMAND, removable ? kPluginReplyRemovable : kPluginReply);
        request->SetMode(kNetModeSilent);
        request->Send();
        return 0;
    }
    if (CChannelPane* pane = CreateChannelPane(m_TabWindow, resource, GetTabCount()))
        InsertPaneTab(pane, resource, removable);
    return 1;
}

LRESULT CChannelTabs::OnPluginReply(UINT command, LPARAM reply)
{
    if (command == kPluginReply || command == kPluginReplyRemovable) {
        // The tab is made once the request layer has finished with the reply.
        if (reply)
            PostMessageA(m_TabWindow, WM_COMMAND, command == kPluginReply ? kPluginTab : kPluginTabRemovable, reply);
        return 1;
    }
    RDF_Resource channel = RDF_GetFirstResult(reinterpret_cast<RDF_Resource>(reply));
    if (!channel)
        return 0;
    if (CChannelPane* pane = CreatePluginPane(m_TabWindow, channel, GetTabCount()))
        InsertPaneTab(pane, channel, command == kPluginTabRemovable);
    return 1;
}

int CChannelTabs::IsUrlOpen(HWND tabWindow, RDF_Resource resource)
{
    const char* url = RdfUrlOf(resource);
    if (!tabWindow || !(url && *url))
        return 0;
    CChannelTabs* host = reinterpret_cast<CChannelTabs*>(GetWindowLongPtrA(tabWindow, GWLP_USERDATA));
    if (!host)
        return 0;
    for (int i = 0; i < host->GetTabCount(); ++i) {
        CChannelPane* pane = host->GetPane(i);
        if (pane && _stricmp(pane->GetUrl(), url) == 0)
            return 1;
    }
    return 0;
}

void CChannelTabs::RemoveTemporaryTabs()
{
    bool removed = true;
    while (removed) {
        removed = false;
        for (int i = 0; i < GetTabCount(); ++i) {
            CChannelPane* pane = GetPane(i);
            if (!pane || !pane->IsRemovable())
                continue;
            if (pane->GetTreeWindow())
                Pane_ClearTree(pane->GetTreeWindow());
            SendMessageA(m_TabWindow, TCM_DELETEITEM, static_cast<WPARAM>(i), 0);
            DeletePane(pane);
            removed = true;
        }
    }
}

int CChannelTabs::FindTab(const char* name, const char* url)
{
    for (int i = 0; i < GetTabCount(); ++i) {
        CChannelPane* pane = GetPane(i);
        if (!pane)
            return -1;
        const char* rootId = pane->GetRoot() ? RDF_GetResourceId(pane->GetRoot()) : nullptr;
        if ((name && rootId && strcmp(rootId, name) == 0) || (url && strcmp(pane->GetUrl(), url) == 0))
            return i;
    }
    return -1;
}

int CChannelTabs::SelectTab(int index)
{
    CChannelPane* pane = GetPane(index);
    if (!pane)
        return 0;
    if (pane != m_CurrentPane) {
        if (m_CurrentPane)
            m_CurrentPane->Show(0);
        m_CurrentPane = pane;
        SendMessageA(m_TabWindow, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
    pane->Show(1);
    pane->OnActivate();
    return 1;
}

int CChannelTabs::OnSelChange()
{
    int index = m_TabWindow ? static_cast<int>(SendMessageA(m_TabWindow, TCM_GETCURSEL, 0, 0)) : 0;
    if (index < 0 || index >= GetTabCount())
        index = 0;
    return SelectTab(index);
}

void CChannelTabs::Move(int x, int y, int width, int height)
{
    if (!m_TabWindow)
        return;
    m_X = x;
    m_Y = y;
    m_Width = width;
    m_Height = height;
    MoveWindow(m_TabWindow, x, y, width, height, TRUE);
    if (m_CurrentPane)
        m_CurrentPane->Move(x, y + kTabRowHeight, width, height - kTabRowHeight);
}

int CChannelTabs::OnActivate()
{
    return m_CurrentPane ? m_CurrentPane->OnActivate() : 0;
}

int CChannelTabs::OnRightClick(NMHDR* notify)
{
    return m_CurrentPane ? m_CurrentPane->OnRightClick(notify) : 0;
}

int CChannelTabs::ShowContextMenu(HWND window)
{
    return m_CurrentPane ? m_CurrentPane->ShowContextMenu(window) : 0;
}

int CChannelTabs::OnClick(NMHDR* notify)
{
    return m_CurrentPane ? m_CurrentPane->OnClick(notify) : 0;
}

int CChannelTabs::OnSearchEnter(HWND window, NMHDR* notify)
{
    return m_CurrentPane ? m_CurrentPane->OnSearchEnter(window, notify) : 0;
}

int CChannelTabs::OnCommand(int id, LPARAM param)
{
    if (!m_CurrentPane)
        return 0;
    if (id == static_cast<int>(kRefreshPane)) {
        m_CurrentPane->Refresh();
        m_CurrentPane->Show(1);
        return 1;
    }
    return m_CurrentPane->OnCommand(id, param);
}

LRESULT CChannelTabs::CallTabProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcA(m_PreviousTabProc, m_TabWindow, message, wParam, lParam);
}
