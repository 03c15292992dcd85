#include "SitepalPane.h"
#include "SitepalUrls.h"

#include "PaneRequest.h"
#include "TreeFactory.h"
#include "TreeItem.h"
#include "TreeOpeners.h"

#include "BindQpAuto.h"
#include "MainMessages.h"
#include "MainState.h"
#include "ServiceUrl.h"
#include "SessionLink.h"
#include "UrlWatchLoad.h"
#include "rdflib.h"

#include <new>

namespace {

const int kPageAddedService = 0x2102;
const int kIntroService = 0x2103;
const int kSiteLeftService = 0x2104;
const int kMembersService = 0x2105;
const int kSitePageService = 0x2106;
const int kSiteItemKind = 41;
const int kSiteMenu = 155;
const int kSiteSubMenu = 4;
const int kLabelSize = 260;

CSitepalPane* g_Instance;

// One visited site: labelled with its page URL, no resource.
class CSiteItem : public CTreeItem {
public:
    CSiteItem(const char* url, CChannelPane* pane) : CTreeItem(nullptr, nullptr, pane, kSiteItemKind), m_Url(url) {}
    int GetMenuId() const override { return kSiteMenu; }
    int GetSubMenuIndex() const override { return kSiteSubMenu; }
    int GetImage(int expanded) override { return GetFolderImage(expanded); }
    int GetLabel(char* destination, int length) override
    {
        if (!destination || length < 1)
            return 0;
        lstrcpynA(destination, m_Url.c_str(), length);
        return lstrlenA(destination);
    }
    int OnCommand(int command, RDF_Resource data) override
    {
        if (command == kSitepalRefreshSite)
            return g_Instance ? g_Instance->RefreshSite() : 0;
        return Tree_DefaultCommand(GetTreeWnd(), command, data);
    }

private:
    std::string m_Url;
};

// A watcher the tests chose, else UrlWatch.dll.
REGISTERURLWATCHPROC g_Register;
UNREGISTERURLWATCHPROC g_Unregister;
bool g_WatchChosen;

int RegisterWatch(void)
{
    HWND main = Main_GetWindow();
    if (!g_WatchChosen)
        return UrlWatch_Register(main, WM_URLWATCHNOTIFY, kSitepalPageShown, kSitepalSiteLeft, 0, 0);
    return g_Register ? g_Register(main, WM_URLWATCHNOTIFY, kSitepalPageShown, kSitepalSiteLeft, 0, 0) : -1;
}

void UnregisterWatch(int slot)
{
    if (!g_WatchChosen)
        UrlWatch_Unregister(slot);
    else if (g_Unregister)
        g_Unregister(slot);
}

// Sends to the numbered service with the method the service map gives.
int SendToService(CPaneRootRequest* request, int serviceId)
{
    char url[kServiceUrlSize];
    int method = SVCURL_GET;
    if (!SvcUrl_GetUrl(url, sizeof url, serviceId, "", &method)) {
        delete request;
        return 0;
    }
    request->SetMode(kNetModeSilent);
    request->SetMethod(method == SVCURL_POST ? kNetPost : kNetGet);
    return request->Send(url);
}

// The item's own label: the tree's text may carry a count of its children.
std::string ItemLabel(HWND tree, HTREEITEM handle)
{
    char label[kLabelSize] = "";
    if (CTreeItem* item = Tree_ItemFromHandle(tree, handle)) {
        item->GetLabel(label, sizeof label);
        return label;
    }
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = handle;
    item.pszText = label;
    item.cchTextMax = sizeof label;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return label;
}

} // namespace

CSitepalPane* Sitepal_GetInstance(void)
{
    return g_Instance;
}

void Sitepal_UseUrlWatch(REGISTERURLWATCHPROC registerProc, UNREGISTERURLWATCHPROC unregisterProc)
{
    g_Register = registerProc;
    g_Unregister = unregisterProc;
    g_WatchChosen = true;
}

CSitepalPane::CSitepalPane(HWND tabWindow, RDF_Resource channel, int tabIndex)
    : CChannelPane(tabWindow, channel, tabIndex), m_Intro(nullptr), m_WatchSlot(-1), m_Browser(nullptr)
{
    m_Browser = Bind_CreateBrowserWindow(tabWindow, tabIndex + 700, 0, 0, 0, 0, 1, "SITEPAL");
    g_Instance = this;
}

CSitepalPane::~CSitepalPane()
{
    if (m_WatchSlot >= 0)
        UnregisterWatch(m_WatchSlot);
    if (m_Browser && IsWindow(m_Browser))
        DestroyWindow(m_Browser);
    if (g_Instance == this)
        g_Instance = nullptr;
}

int CSitepalPane::Show(int visible)
{
    m_Shown = visible;
    if (!m_TabWindow)
        return 1;
    if (!visible) {
        if (m_WatchSlot >= 0) {
            UnregisterWatch(m_WatchSlot);
            m_WatchSlot = -1;
        }
        for (HWND window : {m_TreeWindow, m_Browser}) {
            if (window) {
                MoveWindow(window, -100, -100, -50, -50, FALSE);
                ShowWindow(window, SW_HIDE);
            }
        }
        return 1;
    }
    if (m_WatchSlot < 0)
        m_WatchSlot = RegisterWatch();
    RECT area;
    GetDisplayArea(&area);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (m_TreeWindow) {
        MoveWindow(m_TreeWindow, area.left, area.top + 2, width, height - 87, TRUE);
        ShowWindow(m_TreeWindow, SW_SHOW);
    }
    if (m_Browser) {
        MoveWindow(m_Browser, area.left + 1, area.bottom - 82, width - 2, 80, TRUE);
        ShowWindow(m_Browser, SW_SHOW);
    }
    if (m_TreeWindow && !TreeView_GetRoot(m_TreeWindow))
        if (CPaneRootRequest* intro = new (std::nothrow) CPaneRootRequest("", this))
            SendToService(intro, kIntroService);
    return 1;
}

int CSitepalPane::Open(RDF_Resource resource)
{
    if (!resource)
        return 0;
    RDF_Resource list = RDF_GetResource(RDFLib_GetDB(), "QP:SitepalList", 0);
    SetRoot(list);
    if (!list) {
        if (RDF_Resource intro = RDF_GetResource(RDFLib_GetDB(), "QP:SitepalIntro", 0)) {
            m_Intro = intro;
            Populate(PANE_TOP, intro, 0, 0, TVI_LAST);
        }
        return 1;
    }
    const char* url = RDF_GetProperty(list, "url");
    if (HTREEITEM site = url ? FindSite(url) : nullptr) {
        Populate(site, list, 0, 0, TVI_LAST);
        RDF_RemoveChildren(list);
        TreeView_Expand(m_TreeWindow, site, TVE_EXPAND);
    }
    Show(m_Shown);
    return 1;
}

HTREEITEM CSitepalPane::FindSite(const char* url)
{
    for (HTREEITEM item = m_TreeWindow ? TreeView_GetRoot(m_TreeWindow) : nullptr; item;
         item = TreeView_GetNextSibling(m_TreeWindow, item)) {
        if (ItemLabel(m_TreeWindow, item) == url)
            return item;
    }
    return nullptr;
}

void CSitepalPane::DeleteSite(HTREEITEM site, bool itself)
{
    Pane_DeleteTreeItems(m_TreeWindow, site);
    for (HTREEITEM child = TreeView_GetChild(m_TreeWindow, site); child;) {
        HTREEITEM next = TreeView_GetNextSibling(m_TreeWindow, child);
        TreeView_DeleteItem(m_TreeWindow, child);
        child = next;
    }
    if (!itself)
        return;
    delete Tree_ItemFromHandle(m_TreeWindow, site);
    TreeView_DeleteItem(m_TreeWindow, site);
}

void CSitepalPane::ShowSitePage(const char* url)
{
    if (!m_Browser)
        return;
    char service[kServiceUrlSize];
    if (!SvcUrl_GetUrl(service, sizeof service, kSitePageService, "", nullptr))
        return;
    const std::string page = Sitepal_BuildSitePageUrl(service, Session_GetLoginId(), url, Session_GetNickName(),
                                                      Session_GetFullId());
    SendMessageA(m_Browser, kBrowserNavigate, 0, reinterpret_cast<LPARAM>(page.c_str()));
}

void CSitepalPane::RequestMembers(const char* url)
{
    CPaneRootRequest* request = new (std::nothrow) CPaneRootRequest("", this);
    if (!request)
        return;
    request->AddHeader("TargetURL", url);
    SendToService(request, kMembersService);
}

void CSitepalPane::OnPageShown(const char* page)
{
    // Credentials in the browser's address are never shown nor sent.
    const std::string clean = Sitepal_CleanPageUrl(page);
    const char* url = clean.c_str();
    if (!*url || !m_TreeWindow || FindSite(url))
        return;
    CSiteItem* item = new (std::nothrow) CSiteItem(url, this);
    if (!item)
        return;
    item->SetTreeWnd(m_TreeWindow);
    char label[kLabelSize];
    item->GetLabel(label, sizeof label);
    TVINSERTSTRUCTA insert = {};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_FIRST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = label;
    insert.item.iImage = item->GetImage(0);
    insert.item.iSelectedImage = insert.item.iImage;
    insert.item.lParam = reinterpret_cast<LPARAM>(item);
    insert.item.cChildren = 1;
    HTREEITEM handle = reinterpret_cast<HTREEITEM>(SendMessageA(m_TreeWindow, TVM_INSERTITEMA, 0,
                                                                reinterpret_cast<LPARAM>(&insert)));
    if (!handle) {
        delete item;
        return;
    }
    item->SetHandle(handle);

    if (CPaneRootRequest* added = new (std::nothrow) CPaneRootRequest("", this)) {
        added->AddHeader("Operation", "Add");
        added->AddPostText(("TargetURL:" + clean).c_str());
        SendToService(added, kPageAddedService);
    }
    m_LastPageUrl = url;
    RequestMembers(url);
    ShowSitePage(url);
}

void CSitepalPane::OnSiteLeft(const char* page, int hits)
{
    const std::string clean = Sitepal_CleanPageUrl(page);
    const char* url = clean.c_str();
    if (m_Browser)
        SendMessageA(m_Browser, kBrowserShowStart, 0, 0);
    if (HTREEITEM site = m_TreeWindow ? FindSite(url) : nullptr)
        DeleteSite(site, true);
    if (CPaneRootRequest* left = new (std::nothrow) CPaneRootRequest("", this)) {
        left->AddHeader("Operation", "Delete");
        left->AddPostText(("SourceURL:" + clean + "\r\nHit:" + std::to_string(hits)).c_str());
        SendToService(left, kSiteLeftService);
    }
}

int CSitepalPane::OnCommand(int id, LPARAM param)
{
    const int code = id & 0xFFFF;
    const char* url = reinterpret_cast<const char*>(param);
    if (code == kSitepalPageShown) {
        OnPageShown(url);
        return 1;
    }
    if (code == kSitepalSiteLeft) {
        OnSiteLeft(url, (id >> 16) & 0xFFFF);
        return 1;
    }
    HTREEITEM selected = m_TreeWindow ? TreeView_GetSelection(m_TreeWindow) : nullptr;
    if (CTreeItem* item = selected ? Tree_ItemFromHandle(m_TreeWindow, selected) : nullptr)
        item->OnCommand(id, reinterpret_cast<RDF_Resource>(param));
    else
        CChannelPane::OnCommand(id, param);
    return 1;
}

int CSitepalPane::RefreshSite()
{
    HTREEITEM selected = m_TreeWindow ? TreeView_GetSelection(m_TreeWindow) : nullptr;
    if (!selected)
        return 0;
    const std::string url = ItemLabel(m_TreeWindow, selected);
    DeleteSite(selected, false);
    ShowSitePage(url.c_str());
    RequestMembers(url.c_str());
    return 1;
}

LRESULT Main_NotifySitepal(WPARAM wParam, LPARAM lParam)
{
    return g_Instance ? g_Instance->OnCommand(static_cast<int>(wParam), lParam) : 0;
}
