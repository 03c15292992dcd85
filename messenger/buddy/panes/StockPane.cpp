#include "StockPane.h"
#include "StockQuotes.h"

#include "BuddyPanesIds.h"
#include "ChannelTabs.h"
#include "LangResIds.h"
#include "PaneRequest.h"
#include "StockGroups.h"
#include "TreeImages.h"

#include "MainState.h"
#include "ListColumn.h"
#include "NetLink.h"
#include "NetRequest.h"
#include "OptionStore.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "UrlCoding.h"
#include "UrlOpener.h"
#include "WindowLook.h"
#include "XecureLogin.h"
#include "rdflib.h"

#include <new>
#include <string>
#include <vector>

namespace {

const int kSecondTreeService = 0x1403;
const int kFirstTreeService = 0x1404;
const int kMyStockService = 0x1402;
const int kMyQuoteService = 0x1405;
const int kPriceColumn = 2;
const int kUpperColumn = 7;
const int kLowerColumn = 8;
const int kDefaultColumnWidth = 60;
const COLORREF kListBackground = 0xF9F9EC;

bool g_Personal;
CStockPane* g_StockPane;
CStockPane* g_QuotePane;
WNDPROC g_ListProc;

bool HasText(const char* text)
{
    return text && *text;
}

bool IsChannel(RDF_Resource channel, const char* id)
{
    return channel && _stricmp(RDF_GetResourceId(channel), id) == 0;
}

std::string ServiceUrl(int serviceId)
{
    char url[kServiceUrlSize] = "";
    return SvcUrl_GetUrl(url, sizeof url, serviceId, "", nullptr) ? url : "";
}

// The children of a resource, in order.
std::vector<RDF_Resource> Children(RDF_Resource resource)
{
    std::vector<RDF_Resource> children;
    RDF_Cursor cursor = resource ? RDF_GetChildren(resource) : nullptr;
    while (RDF_Resource child = cursor ? RDF_Next(cursor) : nullptr)
        children.push_back(child);
    if (cursor)
        RDF_DisposeCursor(cursor);
    return children;
}

const char* CellProperty(const std::vector<RDF_Resource>& cells, size_t column, const char* name)
{
    const char* text = column < cells.size() ? RDF_GetProperty(cells[column], name) : nullptr;
    return text ? text : "";
}

std::string AlarmText(const CStockAlarm& alarm, const char* name, const char* code)
{
    const char* format =
        Util_GetResString(alarm.Kind == kStockUpperAlarm ? IDS_STOCK_UPPER_ALARM : IDS_STOCK_LOWER_ALARM, 1);
    const int length = snprintf(nullptr, 0, format, name, code, alarm.Limit, alarm.Price);
    if (length <= 0)
        return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    snprintf(&text[0], text.size(), format, name, code, alarm.Limit, alarm.Price);
    text.resize(static_cast<size_t>(length));
    return text;
}

// Sends the request and forgets it: its reply is not read.
void SendPlainRequest(const std::string& url)
{
    CNetRequest* request = new (std::nothrow) CNetRequest(url.c_str(), 0);
    if (!request)
        return;
    request->SetMode(kNetModeSilent);
    request->Send();
}

} // namespace

CStockPane* Stock_GetStockPane(void)
{
    return g_StockPane;
}

CStockPane* Stock_GetQuotePane(void)
{
    return g_QuotePane;
}

CStockPane::CStockPane(HWND tabWindow, RDF_Resource channel, int tabIndex)
    : CChannelPane(tabWindow, channel, tabIndex), m_List(nullptr), m_FirstTree(nullptr), m_SecondTree(nullptr),
      m_ColumnsMade(0)
{
    // The list and the trees take the base tree's place; its tooltip goes
    // with it.
    if (m_TreeWindow) {
        SetWindowLongPtrA(m_TreeWindow, GWLP_USERDATA, 0);
        DestroyWindow(m_TreeWindow);
    }
    m_TreeWindow = nullptr;
    m_ToolTip = nullptr;
    m_RefreshTimer = 0;
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(tabWindow, GWLP_HINSTANCE));
    m_List = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "", WS_CHILD | LVS_REPORT | LVS_SHOWSELALWAYS, -100,
                             -100, 10, 10, tabWindow, reinterpret_cast<HMENU>(static_cast<INT_PTR>(tabIndex)),
                             instance, nullptr);
    if (m_List) {
        SendMessageA(m_List, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
        SendMessageA(m_List, WM_SETFONT, reinterpret_cast<WPARAM>(Util_GetStockGuiFont()), 0);
        SetWindowLongPtrA(m_List, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        WNDPROC previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(m_List, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Stock_ListWndProc)));
        if (!g_ListProc)
            g_ListProc = previous;
    }
    const bool isStock = IsChannel(channel, "Channel:MyStock");
    const bool isQuote = IsChannel(channel, "Channel:MyQuote");
    if (isStock || isQuote) {
        g_Personal = true;
        (isStock ? g_StockPane : g_QuotePane) = this;
        static const char* const kLinks[] = {"StockLink1", "StockLink2", "StockLink3"};
        for (int i = 0; i < 3; ++i) {
            char url[kConfigValueSize] = "";
            char text[kConfigValueSize] = "";
            Config_GetString(url, sizeof url, "Url", kLinks[i], "");
            if (!*url)
                continue;
            Config_GetString(text, sizeof text, "String", kLinks[i], "");
            AddButton(text, 40490 + i, 3384 + 3 * i, 3385 + 3 * i, 3386 + 3 * i);
        }
        char groups[kConfigValueSize] = "";
        Config_GetUrlKey(groups, sizeof groups, "StockGroup", "");
        if (*groups) {
            HWND combo = CreateWindowExA(WS_EX_CLIENTEDGE, "COMBOBOX", "",
                                         WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, -100, -100, 10, 100, tabWindow,
                                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStockGroupComboId)),
                                         instance, nullptr);
            if (combo) {
                SendMessageA(combo, WM_SETFONT, reinterpret_cast<WPARAM>(Util_GetGuiFont()), 0);
                SetSideControl(combo);
                Stock_FillGroupCombo(combo, isStock ? "GROUP:Portfolio" : "GROUP:Interest");
            }
        }
        SwitchView(kStockViewList);
        if (Config_IsTalvoEdition())
            AddButton(Util_GetResString(IDS_STOCK_REFRESH_INFO, 1), kStockRefreshCommand, 3481, 3482, 3483);
    } else {
        m_FirstTree = CreateTree(tabIndex + 4000);
        m_SecondTree = CreateTree(tabIndex + 4004);
        if (m_ButtonCount == 0) {
            AddButton(Util_GetResString(IDS_STOCK_MY_STOCK, 1), kStockViewList, 3061, 0, 0);
            AddButton(Util_GetResString(IDS_STOCK_INDEX_BUTTON, 1), kStockViewFirstTree, 3062, 0, 0);
            AddButton(Util_GetResString(IDS_STOCK_NEWS_BUTTON, 1), kStockViewSecondTree, 3063, 0, 0);
            AddButton(Util_GetResString(IDS_STOCK_PORTFOLIO_BUTTON, 1), kStockPortfolioCommand, 3064, 0, 0);
        }
        RDF_Resource portfolio =
            RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_STOCKPORTFOLIO, 0), 0);
        g_StockPane = this;
        SwitchView(portfolio && RDF_CountChildren(portfolio) > 0 ? kStockViewList : kStockViewFirstTree);
    }
    // The view was asked for just now.
    m_RefreshPending = 0;
}

CStockPane::~CStockPane()
{
    StopRefreshTimer();
    for (HWND tree : {m_FirstTree, m_SecondTree}) {
        if (tree) {
            Pane_ClearTree(tree);
            SetWindowLongPtrA(tree, GWLP_USERDATA, 0);
            DestroyWindow(tree);
        }
    }
    if (m_List) {
        SetWindowLongPtrA(m_List, GWLP_USERDATA, 0);
        DestroyWindow(m_List);
    }
    if (m_SideControl && IsWindow(m_SideControl))
        DestroyWindow(m_SideControl);
    m_SideControl = nullptr;
    m_TreeWindow = nullptr;
    if (g_StockPane == this)
        g_StockPane = nullptr;
    if (g_QuotePane == this)
        g_QuotePane = nullptr;
}

HWND CStockPane::CreateTree(int controlId)
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(m_TabWindow, GWLP_HINSTANCE));
    HWND tree = CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD | TVS_SHOWSELALWAYS, -100, -100, 10, 10, m_TabWindow,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), instance, nullptr);
    if (!tree)
        return nullptr;
    SendMessageA(tree, WM_SETFONT, reinterpret_cast<WPARAM>(Util_GetStockGuiFont()), 0);
    SetWindowLongPtrA(tree, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    WNDPROC previous =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(tree, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Pane_TreeWndProc)));
    if (!m_PreviousTreeProc)
        m_PreviousTreeProc = previous;
    SendMessageA(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(Pane_GetTreeImageList()));
    return tree;
}

int CStockPane::GetView() const
{
    if (m_TreeWindow && m_TreeWindow == m_SecondTree)
        return kStockViewSecondTree;
    if (m_TreeWindow && m_TreeWindow == m_FirstTree)
        return kStockViewFirstTree;
    return kStockViewList;
}

int CStockPane::SwitchView(int view)
{
    HWND control = view == kStockViewList         ? m_List
                   : view == kStockViewSecondTree ? m_SecondTree
                   : view == kStockViewFirstTree  ? m_FirstTree
                                                  : nullptr;
    if (!control)
        return 0;
    // The refresh timer follows the shown control.
    const bool timed = m_RefreshTimer != 0;
    StopRefreshTimer();
    if (m_TreeWindow && m_TreeWindow != m_List)
        Pane_ClearTree(m_TreeWindow);
    if (m_TreeWindow) {
        MoveWindow(m_TreeWindow, -100, -100, 10, 10, FALSE);
        ShowWindow(m_TreeWindow, SW_HIDE);
    }
    m_TreeWindow = control;
    if (timed && m_RefreshPeriod > 0)
        m_RefreshTimer =
            SetTimer(m_TreeWindow, kPaneRefreshTimerId, static_cast<UINT>(m_RefreshPeriod) * 1000u, nullptr);
    std::string url;
    if (view == kStockViewList) {
        if (!m_RdfUrl.empty()) {
            if (RDF_Resource file = RDF_LoadFile(m_RdfUrl.c_str(), "http://STOCKINFO")) {
                Show(m_Shown);
                FillList(RDF_GetResultList(file));
                return 1;
            }
        }
        if (g_Personal && (this == g_StockPane || this == g_QuotePane)) {
            url = !m_RdfUrl.empty() ? m_RdfUrl : ServiceUrl(this == g_StockPane ? kMyStockService : kMyQuoteService);
            url += "?id=" + Util_UrlEncodeString(g_Session.GetAuthId());
        } else {
            // The holdings go to the personal stock service as query items.
            url = !m_RdfUrl.empty() ? m_RdfUrl : ServiceUrl(kMyStockService);
            url += "?" + Stock_BuildPortfolioQuery(RDF_GetResource(
                             RDFLib_GetDB(), Util_GetResString(IDS_RES_STOCKPORTFOLIO, 0), 0));
        }
        url += "&";
        Stock_AppendGroupParam(m_SideControl, &url);
    } else {
        url = ServiceUrl(view == kStockViewSecondTree ? kSecondTreeService : kFirstTreeService);
    }
    Show(m_Shown);
    CPaneRootRequest* request = new (std::nothrow) CPaneRootRequest(url.c_str(), this);
    if (!request)
        return 1;
    request->SetMode(kNetModeSilent);
    if (g_Personal)
        request->SetRunReplyCommands(0);
    request->SetUrl(url.c_str());
    request->Send();
    return 1;
}

int CStockPane::Open(RDF_Resource resource)
{
    if (resource)
        SetRoot(RDF_GetSubResource(RDF_GetResourceId(resource), Util_GetResString(IDS_RES_RESULTLIST, 0), 1));
    if (!m_Root)
        return 0;
    if (m_TreeWindow == m_List) {
        FillList(m_Root);
    } else if (m_TreeWindow) {
        Populate(PANE_TOP, m_Root, 0, 0, TVI_LAST);
    }
    CreateSearchBar(m_TabWindow, 0);
    ApplyRefreshSettings(m_Root);
    Show(m_Shown);
    return 1;
}

void CStockPane::MakeColumns(RDF_Resource header)
{
    int index = 0;
    for (RDF_Resource column : Children(header)) {
        const char* align = RDF_GetProperty(column, "Align");
        const char* length = RDF_GetProperty(column, "Length");
        const int format = align && _stricmp(align, "Right") == 0    ? LVCFMT_RIGHT
                           : align && _stricmp(align, "Center") == 0 ? LVCFMT_CENTER
                                                                     : LVCFMT_LEFT;
        Util_AddListColumn(m_List, index, RDF_GetProperty(column, "name"),
                           HasText(length) ? (atoi(length) + 4) * 5 : kDefaultColumnWidth, format);
        ++index;
    }
}

int CStockPane::FillList(RDF_Resource document)
{
    const std::vector<RDF_Resource> rows = Children(document);
    if (rows.empty() || !m_List)
        return 0;
    SendMessageA(m_List, LVM_DELETEALLITEMS, 0, 0);
    if (!m_ColumnsMade) {
        MakeColumns(rows[0]);
        m_ColumnsMade = 1;
    }
    char sync[kConfigValueSize] = "";
    Config_GetUrlKey(sync, sizeof sync, "StockSync", "");
    const char* group = RDF_GetProperty(document, "Group");
    std::string texts;
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::vector<RDF_Resource> cells = Children(rows[r]);
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = static_cast<int>(r - 1);
        item.pszText = const_cast<char*>(CellProperty(cells, 0, "name"));
        item.lParam = reinterpret_cast<LPARAM>(rows[r]);
        const int row = static_cast<int>(SendMessageA(m_List, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        if (row < 0)
            continue;
        for (size_t c = 1; c < cells.size(); ++c) {
            LVITEMA cell = {};
            cell.iSubItem = static_cast<int>(c);
            cell.pszText = const_cast<char*>(CellProperty(cells, c, "name"));
            SendMessageA(m_List, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        }
        const char* code = CellProperty(cells, 0, "code");
        if (!*code)
            continue;
        const CStockAlarm alarm =
            Stock_TestAlarm(CellProperty(cells, kPriceColumn, "name"), CellProperty(cells, kUpperColumn, "name"),
                            CellProperty(cells, kLowerColumn, "name"));
        if (alarm.Kind == kStockNoAlarm)
            continue;
        if (*sync)
            SendPlainRequest(Stock_BuildAlarmSyncUrl(sync, g_Session.GetAuthId(), code, alarm, group));
        LVITEMA selected = {};
        selected.stateMask = LVIS_SELECTED;
        selected.state = LVIS_SELECTED;
        SendMessageA(m_List, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&selected));
        if (!texts.empty())
            texts += "\n\n";
        texts += AlarmText(alarm, CellProperty(cells, 0, "name"), code);
    }
    if (!texts.empty())
        RaiseAlarms(texts);
    return 1;
}

// Brings the quote tab forward and lists the alarms over the main window.
void CStockPane::RaiseAlarms(const std::string& texts)
{
    RDF_Resource quote = RDF_GetResource(RDFLib_GetDB(), "Channel:MyQuote", 0);
    CChannelTabs* tabs = Main_GetChannelTabs();
    if (!quote || !tabs)
        return;
    const int index = tabs->FindTab("Table", RDF_GetPropertyUrl(quote, "rdfurl"));
    if (index < 0)
        return;
    tabs->SelectTab(index);
    HWND main = Main_GetWindow();
    ShowWindow(main, SW_SHOW);
    SetWindowPos(main, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(main, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Opt_ApplyTopWindow();
    MessageBoxA(main, texts.c_str(), Util_GetResString(IDS_STOCK_ALARM_CAPTION, 1), MB_OK | MB_ICONINFORMATION);
}

int CStockPane::Refresh()
{
    if (!Config_IsTalvoEdition() && g_Personal && m_List && IsWindowVisible(m_List) && m_Root)
        NetLink_RunRdfCommand(m_Root);
    m_RefreshPending = 0;
    ApplyRefreshSettings(m_Root);
    SwitchView(GetView());
    Show(m_Shown);
    return 1;
}

int CStockPane::OnCommand(int id, LPARAM param)
{
    const int command = LOWORD(id);
    if (command == kStockGroupComboId) {
        if (HIWORD(id) == CBN_SELENDOK)
            SwitchView(kStockViewList);
        return 0;
    }
    switch (command) {
    case kStockViewList:
    case kStockViewSecondTree:
    case kStockViewFirstTree:
        SwitchView(command);
        return 0;
    case kStockRefreshCommand:
    case kStockPortfolioCommand:
        PostMessageA(Main_GetWindow(), WM_COMMAND, static_cast<WPARAM>(command), 0);
        return 0;
    case 40490:
    case 40491:
    case 40492:
        return 0;
    default:
        return CChannelPane::OnCommand(id, param);
    }
}

LRESULT CALLBACK Stock_ListWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CStockPane* pane = reinterpret_cast<CStockPane*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    WNDPROC own = g_ListProc ? g_ListProc : DefWindowProcA;
    if (!pane)
        return CallWindowProcA(own, window, message, wParam, lParam);
    switch (message) {
    case WM_ERASEBKGND: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        RECT client;
        GetClientRect(window, &client);
        HBRUSH brush = CreateSolidBrush(GetNearestColor(dc, kListBackground));
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        return 1;
    }
    case WM_TIMER:
        if (wParam == kPaneRefreshTimerId) {
            Pane_OnRefreshTimer(pane);
            return 0;
        }
        break;
    case WM_LBUTTONDBLCLK: {
        const LRESULT row = SendMessageA(window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
        if (row >= 0) {
            LVITEMA item = {};
            item.mask = LVIF_PARAM;
            item.iItem = static_cast<int>(row);
            SendMessageA(window, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
            const std::vector<RDF_Resource> cells = Children(reinterpret_cast<RDF_Resource>(item.lParam));
            const char* url = cells.empty() ? nullptr : RDF_GetPropertyUrl(cells[0], "url");
            if (HasText(url))
                Cmd_OpenUrl(url, cells[0], nullptr);
        }
        break;
    }
    case WM_RBUTTONUP: {
        NMHDR notify = {window, static_cast<UINT_PTR>(GetDlgCtrlID(window)), static_cast<UINT>(NM_RCLICK)};
        pane->OnRightClick(&notify);
        pane->ShowContextMenu(window);
        return 0;
    }
    case WM_RBUTTONDOWN:
        return 0;
    default:
        break;
    }
    return CallWindowProcA(own, window, message, wParam, lParam);
}
