// The content of a pane: construction, filling the tree from the store or
// from fetched lists, refreshes and the dispatch of commands and clicks.
#include "ChannelPane.h"

#include "BuddyListPane.h"
#include "PaneMenus.h"
#include "BuddyPanesIds.h"
#include "LangResIds.h"
#include "PaneRequest.h"
#include "TreeImages.h"
#include "TreeBatch.h"
#include "TreeFactory.h"
#include "BuddyTree.h"
#include "TreeItem.h"

#include "MainState.h"
#include "ResString.h"
#include "Session.h"
#include "SkinColors.h"
#include "MainWindow.h"
#include "TrackLookButton.h"
#include "WindowLook.h"
#include "rdflib.h"
#include "rdftext.h"

#include <new>
#include <string.h>

namespace {

const int kMaxDepth = 10;
const int kLabelSize = 512;
int g_NextTreeId = 1000;

bool HasText(const char* text)
{
    return text && *text;
}

const char* RdfUrlOf(RDF_Resource resource)
{
    return resource ? RDF_GetPropertyUrl(resource, "rdfurl") : nullptr;
}

// The user's own entry never shows in a pane.
bool IsOwnEntry(RDF_Resource resource)
{
    const char* id = RDF_GetResourceId(resource);
    if (_strnicmp(id, "pmtp://", 7) != 0)
        return false;
    id += 7;
    while (*id == '/')
        ++id;
    const char* own = g_Session.GetFullId();
    return own && strcmp(id, own) == 0;
}

void SetItemText(HWND tree, HTREEITEM handle, const char* text)
{
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = handle;
    item.pszText = const_cast<char*>(text);
    SendMessageA(tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

} // namespace

CChannelPane::CChannelPane(HWND tabWindow, RDF_Resource channel, int tabIndex)
    : m_TabWindow(tabWindow), m_TreeWindow(nullptr), m_ToolTip(nullptr), m_TabIndex(tabIndex), m_Root(nullptr),
      m_Channel(channel), m_Shown(0), m_X(0), m_Y(0), m_Width(0), m_Height(0), m_RefreshTimer(0),
      m_RefreshPeriod(0), m_PreviousTreeProc(nullptr), m_RefreshPending(0), m_Removable(0), m_HasSearchButton(0),
      m_HasSearchEdit(0), m_SideControl(nullptr), m_ButtonCount(0), m_Buttons(nullptr)
{
    const int treeId = ++g_NextTreeId;
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(tabWindow, GWLP_HINSTANCE));
    m_TreeWindow = CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "",
                                   WS_CHILD | WS_VISIBLE | TVS_SHOWSELALWAYS, -100, -100, -50, -50, tabWindow,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(treeId)), instance, nullptr);
    if (!m_TreeWindow)
        return;
    m_ToolTip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, m_TreeWindow, nullptr, instance, nullptr);
    if (m_ToolTip) {
        TTTOOLINFOA tool = {};
        tool.cbSize = TTTOOLINFOA_V1_SIZE;
        tool.hwnd = m_TreeWindow;
        tool.uId = 100;
        tool.lpszText = const_cast<char*>("");
        GetClientRect(GetDesktopWindow(), &tool.rect);
        SendMessageA(m_ToolTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        SendMessageA(m_ToolTip, TTM_ACTIVATE, TRUE, 0);
        SendMessageA(m_ToolTip, TTM_SETMAXTIPWIDTH, 0, 3000);
    }
    SendMessageA(m_TreeWindow, WM_SETFONT, reinterpret_cast<WPARAM>(Util_GetStockGuiFont()), 0);
    SetWindowLongPtrA(m_TreeWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_PreviousTreeProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(m_TreeWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Pane_TreeWndProc)));
    SendMessageA(m_TreeWindow, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(Pane_GetTreeImageList()));
    if (!channel)
        return;
    ApplyRefreshSettings(channel);
    const char* rdfurl = RdfUrlOf(channel);
    if (HasText(rdfurl))
        m_RdfUrl = rdfurl;
    else if (RDF_IsContainer(channel))
        m_Root = channel;
    else
        return;
    m_RefreshPending = 1;
}

CChannelPane::~CChannelPane()
{
    // Replies still under way must not reach this pane.
    for (CPaneRequest* request : m_Requests)
        request->DetachPane();
    m_Requests.clear();
    DeleteAllItems();
    StopRefreshTimer();
    if (m_TreeWindow) {
        Tree_DestroyHiddenItems(m_TreeWindow, nullptr);
        // The tree's own procedure must see its destruction to free what
        // it holds: the subclass without a pane would pass it by.
        if (m_PreviousTreeProc)
            SetWindowLongPtrA(m_TreeWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_PreviousTreeProc));
        SetWindowLongPtrA(m_TreeWindow, GWLP_USERDATA, 0);
        DestroyWindow(m_TreeWindow);
    }
    if (m_ToolTip && IsWindow(m_ToolTip))
        DestroyWindow(m_ToolTip);
    for (int i = 0; i < m_ButtonCount; ++i) {
        if (m_Buttons[i]) {
            HWND window = m_Buttons[i]->GetWindow();
            delete m_Buttons[i];
            if (window && IsWindow(window))
                DestroyWindow(window);
        }
    }
    delete[] m_Buttons;
}

int CChannelPane::Open(RDF_Resource resource)
{
    if (!resource)
        return 0;
    m_Root = RDF_GetSubResource(RDF_GetResourceId(resource), Util_GetResString(IDS_RES_RESULTLIST, 0), 1);
    Populate(PANE_TOP, m_Root, 0, 0, TVI_LAST);
    CreateSearchBar(m_TabWindow, 0);
    ApplyRefreshSettings(m_Root);
    Show(m_Shown);
    return 1;
}

int CChannelPane::ShowRoot(RDF_Resource root)
{
    SetRoot(root);
    if (!m_Root)
        return 0;
    Populate(PANE_TOP, m_Root, 0, 0, TVI_LAST);
    return 1;
}

int CChannelPane::OpenDefault()
{
    return Open(nullptr);
}

int CChannelPane::RepaintSearchBar()
{
    HWND edit = Pane_GetSearchEdit();
    HWND button = Pane_GetSearchButton();
    if (m_HasSearchEdit && edit) {
        InvalidateRect(edit, nullptr, FALSE);
        UpdateWindow(edit);
    }
    if (m_HasSearchButton && button) {
        InvalidateRect(button, nullptr, FALSE);
        UpdateWindow(button);
    }
    return 0;
}

int CChannelPane::OnContentFetched(HTREEITEM handle, RDF_Resource resource, HTREEITEM insertAfter, int expand)
{
    CTreeItem* item = handle ? Tree_ItemFromHandle(m_TreeWindow, handle) : nullptr;
    if (item)
        item->SetFetchPending(0);
    if (!resource)
        return 0;
    RDF_Resource content =
        RDF_GetSubResource(RDF_GetResourceId(resource), Util_GetResString(IDS_PANE_CONTENT, 0), 1);
    if (!content)
        return 0;
    const char* refreshName = RDF_GetProperty(content, "RefreshName");
    if (item && HasText(refreshName) && item->GetResource())
        RDF_SetProperty(item->GetResource(), "name", refreshName);
    Populate(handle, content, 0, expand, insertAfter);
    return 1;
}

int CChannelPane::Populate(HTREEITEM parent, RDF_Resource container, int depth, int expand, HTREEITEM insertAfter)
{
    if (!container || depth > kMaxDepth)
        return 0;
    CTreeItem* parentItem = parent ? Tree_ItemFromHandle(m_TreeWindow, parent) : nullptr;
    const char* rdfurl = RdfUrlOf(container);
    if (HasText(rdfurl)) {
        if (parentItem) {
            if (parentItem->IsFetchPending())
                return 1;
            parentItem->SetFetchPending(1);
        }
        CPaneItemRequest* request = new (std::nothrow) CPaneItemRequest(rdfurl, this, parent, insertAfter, expand);
        if (!request)
            return 0;
        request->SetMode(kNetModeSilent);
        request->SetUrl(rdfurl);
        return request->Send();
    }
    int count = 0;
    CTreeBatch batch(container);
    if (RDF_IsContainer(container)) {
        CInsertPositions positions(m_TreeWindow, parent);
        RDF_Cursor cursor = RDF_GetChildren(container);
        while (RDF_Resource child = cursor ? RDF_Next(cursor) : nullptr) {
            const char* mode = RDF_GetProperty(child, "ExpandMode");
            const int mark = mode && (_stricmp(mode, "OnStart") == 0 || _stricmp(mode, "Always") == 0);
            HTREEITEM added = InsertItem(parent, child, insertAfter, &positions);
            if (!added)
                continue;
            ++count;
            if (HasText(RdfUrlOf(child))) {
                if (mark)
                    Populate(added, child, 0, 1, insertAfter);
            } else if (RDF_IsContainer(child)) {
                Populate(added, child, depth + 1, mark, insertAfter);
            }
        }
        if (cursor)
            RDF_DisposeCursor(cursor);
    }
    if (parentItem) {
        const int kind = parentItem->GetKind();
        if (kind == 11 || kind == 12 || kind == 13) {
            parentItem->Refresh();
        } else if (kind != 32 && kind != 33) {
            char label[kLabelSize + 16];
            parentItem->GetLabel(label, kLabelSize);
            const size_t used = strlen(label);
            snprintf(label + used, sizeof(label) - used, "(%d)", count);
            SetItemText(m_TreeWindow, parent, label);
        }
        if (expand)
            parentItem->Expand(1);
    }
    return 1;
}

HTREEITEM CChannelPane::AddItem(HTREEITEM parent, RDF_Resource resource, HTREEITEM insertAfter)
{
    CInsertPositions positions(m_TreeWindow, parent);
    return InsertItem(parent, resource, insertAfter, &positions);
}

HTREEITEM CChannelPane::InsertItem(HTREEITEM parent, RDF_Resource resource, HTREEITEM insertAfter,
                                   CInsertPositions* positions)
{
    if (!resource || !m_TreeWindow || IsOwnEntry(resource))
        return nullptr;
    CTreeItem* item = Tree_CreateItem(resource, nullptr, this);
    if (!item)
        return nullptr;
    item->SetTreeWnd(m_TreeWindow);
    item->SetParentHandle(parent);
    const int kind = item->GetKind();
    if (kind == 1 && BuddyList_GetShowOnlyOnline() && GetSubMenuIndex() == 0 && !item->IsOnline())
        return nullptr; // stays attached to its resource and shows itself when the buddy comes online
    if (kind == 22) {
        const char* isPrivate = RDF_GetProperty(resource, "IsPrivateIP");
        if (HasText(isPrivate) && atoi(isPrivate) != 0 && g_Session.GetPrivateIpFlag() == 0) {
            delete item;
            return nullptr;
        }
    }
    char label[kLabelSize];
    label[0] = '\0';
    item->GetLabel(label, kLabelSize);
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent;
    const bool ordered = kind == 1 || kind == 11;
    insert.hInsertAfter = ordered ? positions->Find(kind) : insertAfter;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = label;
    insert.item.iImage = item->GetImage(0);
    insert.item.iSelectedImage = insert.item.iImage;
    insert.item.lParam = reinterpret_cast<LPARAM>(item);
    insert.item.cChildren = (kind == 33 || HasText(RdfUrlOf(resource)) || RDF_IsContainer(resource)) ? 1 : 0;
    HTREEITEM handle =
        reinterpret_cast<HTREEITEM>(SendMessageA(m_TreeWindow, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    if (!handle) {
        delete item;
        return nullptr;
    }
    if (ordered)
        positions->Inserted(kind, handle);
    item->SetHandle(handle);
    return handle;
}

int CChannelPane::DeleteAllItems()
{
    return m_TreeWindow ? Pane_DeleteTreeItems(m_TreeWindow, PANE_TOP) : 0;
}

const char* CChannelPane::GetUrl()
{
    if (!m_RdfUrl.empty())
        return m_RdfUrl.c_str();
    return m_Root ? RDF_GetResourceId(m_Root) : "";
}

int CChannelPane::Refresh()
{
    m_RefreshPending = 0;
    ApplyRefreshSettings(m_Root);
    if (!m_TreeWindow)
        return 0;
    Pane_ClearTree(m_TreeWindow);
    if (m_RdfUrl.empty()) {
        Populate(PANE_TOP, m_Root, 0, 0, TVI_LAST);
        return 1;
    }
    if (m_Root)
        RDF_RemoveChildren(m_Root);
    SendRootRequest(m_RdfUrl.c_str());
    return 1;
}

int CChannelPane::SendRootRequest(const char* url)
{
    if (!HasText(url))
        return 0;
    CPaneRootRequest* request = new (std::nothrow) CPaneRootRequest(url, this);
    if (!request)
        return 0;
    request->SetMode(kNetModeSilent);
    request->SetUrl(url);
    return request->Send();
}

int CChannelPane::SendRootRequestToService(int serviceId)
{
    CPaneRootRequest* request = new (std::nothrow) CPaneRootRequest("", this);
    if (!request)
        return 0;
    request->SetMode(kNetModeSilent);
    return request->SendToService(serviceId, nullptr, nullptr);
}

int CChannelPane::ApplyRefreshSettings(RDF_Resource resource)
{
    StopRefreshTimer();
    if (!resource)
        return 0;
    const char* refreshName = RDF_GetProperty(resource, "RefreshName");
    if (HasText(refreshName) && m_TabWindow) {
        TCITEMA tab = {};
        tab.mask = TCIF_TEXT;
        tab.pszText = const_cast<char*>(refreshName);
        SendMessageA(m_TabWindow, TCM_SETITEMA, static_cast<WPARAM>(m_TabIndex), reinterpret_cast<LPARAM>(&tab));
    }
    const char* period = RDF_GetProperty(resource, "Refresh");
    if (!HasText(period) && m_Channel)
        period = RDF_GetProperty(m_Channel, "Refresh");
    const int seconds = HasText(period) ? atoi(period) : 0;
    if (seconds > 0 && m_TreeWindow) {
        m_RefreshPeriod = seconds;
        m_RefreshTimer = SetTimer(m_TreeWindow, kPaneRefreshTimerId, static_cast<UINT>(seconds) * 1000u, nullptr);
    }
    return 1;
}

void CChannelPane::StopRefreshTimer()
{
    if (m_RefreshTimer && m_TreeWindow)
        KillTimer(m_TreeWindow, kPaneRefreshTimerId);
    m_RefreshTimer = 0;
}

void CChannelPane::OnRefreshTimer()
{
    StopRefreshTimer();
    bool visible = false;
    if (m_TreeWindow && IsWindowVisible(m_TreeWindow)) {
        RECT client;
        GetClientRect(m_TreeWindow, &client);
        HDC dc = GetDC(m_TreeWindow);
        visible = dc && RectVisible(dc, &client);
        if (dc)
            ReleaseDC(m_TreeWindow, dc);
    }
    if (visible) {
        m_RefreshPending = 0;
        Refresh();
    } else {
        m_RefreshPending = 1;
    }
    if (m_RefreshPeriod > 0 && m_TreeWindow)
        m_RefreshTimer = SetTimer(m_TreeWindow, kPaneRefreshTimerId, static_cast<UINT>(m_RefreshPeriod) * 1000u, nullptr);
}

void Pane_OnRefreshTimer(CChannelPane* pane)
{
    if (pane)
        pane->OnRefreshTimer();
}

int CChannelPane::OnActivate()
{
    if (!m_TreeWindow)
        return 0;
    if (m_RefreshPending) {
        m_RefreshPending = 0;
        Refresh();
    }
    Pane_RefreshPendingItems(m_TreeWindow, PANE_TOP);
    return 1;
}

int CChannelPane::ShowContextMenu(HWND window)
{
    if (!m_TreeWindow || window != m_TreeWindow)
        return 0;
    HTREEITEM selected = TreeView_GetSelection(m_TreeWindow);
    if (CTreeItem* item = selected ? Tree_ItemFromHandle(m_TreeWindow, selected) : nullptr) {
        item->ShowContextMenu(Main_GetWindow());
        return 1;
    }
    Pane_TrackMenu(GetMenuId(), GetSubMenuIndex(), 0);
    return 1;
}

int CChannelPane::GetMenuId()
{
    return -1;
}

int CChannelPane::GetSubMenuIndex()
{
    return -1;
}

int CChannelPane::SelectedItemKind()
{
    HTREEITEM selected = m_TreeWindow ? TreeView_GetSelection(m_TreeWindow) : nullptr;
    CTreeItem* item = selected ? Tree_ItemFromHandle(m_TreeWindow, selected) : nullptr;
    return item ? item->GetKind() : -1;
}

int CChannelPane::OnCommand(int id, LPARAM param)
{
    // A control's notification other than a click is no command.
    if (HIWORD(id) != 0)
        return 0;
    if (id == kPaneSearchButtonId) {
        if (Pane_GetSearchEdit() && m_HasSearchEdit)
            RunSearch();
        return 1;
    }
    HTREEITEM selected = m_TreeWindow ? TreeView_GetSelection(m_TreeWindow) : nullptr;
    if (CTreeItem* item = selected ? Tree_ItemFromHandle(m_TreeWindow, selected) : nullptr) {
        item->OnCommand(id, reinterpret_cast<RDF_Resource>(param));
        return 0;
    }
    Pane_RunUnselectedCommand(m_TreeWindow, id);
    return 0;
}

int CChannelPane::OnRightClick(NMHDR* notify)
{
    if (!notify || notify->hwndFrom != m_TreeWindow)
        return 0;
    SelectItemAtCursor();
    return 1;
}

int CChannelPane::OnClick(NMHDR* notify)
{
    if (!notify || notify->hwndFrom != m_TreeWindow)
        return 0;
    const UINT flags = SelectItemAtCursor();
    HTREEITEM selected = TreeView_GetSelection(m_TreeWindow);
    CTreeItem* item = selected ? Tree_ItemFromHandle(m_TreeWindow, selected) : nullptr;
    if (item && notify->code == static_cast<UINT>(NM_CLICK) && (flags & (TVHT_ONITEMICON | TVHT_ONITEMBUTTON)))
        return item->OnClick(notify);
    return 0;
}

int CChannelPane::OnDoubleClick(NMHDR* notify)
{
    if (!notify || notify->hwndFrom != m_TreeWindow)
        return 0;
    const UINT flags = SelectItemAtCursor();
    HTREEITEM selected = TreeView_GetSelection(m_TreeWindow);
    CTreeItem* item = selected ? Tree_ItemFromHandle(m_TreeWindow, selected) : nullptr;
    if (item && (flags & TVHT_ONITEMLABEL))
        return item->OnActivate(notify);
    return 0;
}

UINT CChannelPane::SelectItemAtCursor()
{
    if (!m_TreeWindow)
        return 0;
    TVHITTESTINFO hit = {};
    GetCursorPos(&hit.pt);
    ScreenToClient(m_TreeWindow, &hit.pt);
    HTREEITEM found = TreeView_HitTest(m_TreeWindow, &hit);
    const UINT parts = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMBUTTON | TVHT_ONITEMSTATEICON;
    const UINT flags = hit.flags;
    HTREEITEM counted = (found && (flags & parts)) ? found : nullptr;
    // The selection changes only by the pane's own hand: by mouse the main
    // window refuses it.
    SendMessageA(m_TreeWindow, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(counted));
    return flags;
}

int CChannelPane::Move(int x, int y, int width, int height)
{
    m_X = x;
    m_Y = y;
    m_Width = width;
    m_Height = height;
    Show(m_Shown);
    return 1;
}

HWND CChannelPane::GetButtonWindow(int index) const
{
    if (index < 0 || index >= m_ButtonCount || !m_Buttons[index])
        return nullptr;
    return m_Buttons[index]->GetWindow();
}

void CChannelPane::CreateButtons(const ButtonDef* buttons, int count)
{
    for (int i = 0; i < count; ++i)
        AddButton(Util_GetResString(buttons[i].TextId, 1), buttons[i].CommandId, buttons[i].Bitmap1, buttons[i].Bitmap2,
                  buttons[i].Bitmap3);
}

HWND CChannelPane::AddButton(const char* text, int commandId, int bitmap1, int bitmap2, int bitmap3)
{
    CTrackLookButton** grown = new (std::nothrow) CTrackLookButton*[m_ButtonCount + 1]();
    if (!grown)
        return nullptr;
    for (int i = 0; i < m_ButtonCount; ++i)
        grown[i] = m_Buttons[i];
    delete[] m_Buttons;
    m_Buttons = grown;
    CTrackLookButton* button = new (std::nothrow) CTrackLookButton();
    m_Buttons[m_ButtonCount++] = button;
    if (!button)
        return nullptr;
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(m_TabWindow, GWLP_HINSTANCE));
    HWND window = button->Create(text, -100, -100, 10, 10, m_TabWindow, commandId, instance, bitmap1, bitmap2,
                                 bitmap3, 2);
    if (window)
        Main_AddToolTip(window);
    return window;
}

int Pane_DeleteTreeItems(HWND tree, HTREEITEM parent)
{
    if (!tree)
        return 0;
    HTREEITEM child = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_GETNEXTITEM, parent ? TVGN_CHILD : TVGN_ROOT, reinterpret_cast<LPARAM>(parent)));
    while (child) {
        HTREEITEM next = TreeView_GetNextSibling(tree, child);
        if (CTreeItem* item = Tree_ItemFromHandle(tree, child)) {
            // The object takes the objects of its children with it; the
            // tree-view item forgets it.
            delete item;
            TVITEMA forget = {};
            forget.mask = TVIF_PARAM;
            forget.hItem = child;
            SendMessageA(tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&forget));
        }
        child = next;
    }
    return 1;
}

void Pane_ClearTree(HWND tree)
{
    Pane_DeleteTreeItems(tree, PANE_TOP);
    Tree_DestroyHiddenItems(tree, nullptr);
    SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
}

void Pane_RefreshPendingItems(HWND tree, HTREEITEM parent)
{
    HTREEITEM child = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_GETNEXTITEM, parent ? TVGN_CHILD : TVGN_ROOT, reinterpret_cast<LPARAM>(parent)));
    while (child) {
        HTREEITEM next = TreeView_GetNextSibling(tree, child);
        if (CTreeItem* item = Tree_ItemFromHandle(tree, child)) {
            if (item->IsRefreshPending())
                item->Refresh();
            else if (item->HasChildren())
                Pane_RefreshPendingItems(tree, child);
        }
        child = next;
    }
}
