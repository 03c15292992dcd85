#include "StockSearch.h"

#include "NetLib.h"
#include "RdfRequest.h"
#include "ServiceUrl.h"
#include "StockIds.h"
#include "StockListView.h"
#include "StockRequests.h"
#include "rdflib.h"

#include <commctrl.h>

#include <new>

namespace {

const int kCodeSearchService = 0x1401;
const int kSearchTextLimit = 50;

// The initials of the buttons 6039 to 6053, in order; the last is for
// codes that begin with a Latin letter.
const char* const kInitials[] = {"ga", "na", "da", "ra", "ma", "ba", "sa", "aa",
                                 "ja", "cha", "ka", "ta", "pa", "ha", "en"};

int Market(HWND dialog)
{
    const int buttons[] = {IDC_STOCK_MARKET_0, IDC_STOCK_MARKET_1, IDC_STOCK_MARKET_2};
    for (int market = 0; market < 3; ++market)
        if (IsDlgButtonChecked(dialog, buttons[market]) == BST_CHECKED)
            return market;
    return 0;
}

std::string ServiceUrl()
{
    char url[kServiceUrlSize] = "";
    return SvcUrl_GetUrl(url, sizeof url, kCodeSearchService, "", nullptr) ? url : "";
}

// Every search empties the window's result list when it goes out.
int Send(HWND owner, const std::string& url)
{
    if (url.empty())
        return 0;
    CRdfRequest* request = new (std::nothrow) CRdfRequest(url.c_str(), 0);
    if (!request)
        return 0;
    request->SetOwner(owner, WM_COMMAND, kStockSearchReply);
    request->SetMode(kNetModeSilent);
    request->Send();
    if (HWND list = GetDlgItem(owner, IDC_STOCK_FOUND))
        SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    return 1;
}

// The edit's text, emptied; "" when there is none.
std::string TakeEditText(HWND edit)
{
    char text[kSearchTextLimit + 1] = "";
    GetWindowTextA(edit, text, sizeof text);
    if (*text)
        SetWindowTextA(edit, "");
    return text;
}

}  // namespace

void Stock_AppendPlaceParam(HWND dialog, std::string* url)
{
    *url += "Place=" + std::to_string(Market(dialog));
}

int Stock_RequestCodeSearch(HWND owner, const char* text)
{
    if (!owner || !text || !*text)
        return 0;
    const std::string service = ServiceUrl();
    return service.empty() ? 0 : Send(owner, Stock_TextSearchUrl(service, text, Market(owner)));
}

void Stock_AddCodeColumns(HWND list)
{
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    StockList_AddColumn(list, 0, IDS_STOCK_COL_NAME, 90, LVCFMT_CENTER);
    StockList_AddColumn(list, 1, IDS_STOCK_COL_CODE, 65, LVCFMT_CENTER);
}

int Stock_FillCodeList(HWND list, RDF_Resource reply)
{
    if (!list || !reply || !RDF_GetResultList(reply))
        return 0;
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    int rows = 0;
    Stock_ForEachResult(reply, [&](RDF_Resource child) {
        if (StockList_AddRow(list, {Stock_Property(child, "name", ""), Stock_Property(child, "Code", "")}, 0) >= 0)
            ++rows;
    });
    return rows;
}

void Stock_PrepareSearch(HWND dialog)
{
    Stock_AddCodeColumns(GetDlgItem(dialog, IDC_STOCK_FOUND));
    CheckRadioButton(dialog, IDC_STOCK_MARKET_2, IDC_STOCK_MARKET_0, IDC_STOCK_MARKET_0);
    HWND edit = GetDlgItem(dialog, IDC_STOCK_SEARCH_EDIT);
    SendMessageA(edit, EM_LIMITTEXT, kSearchTextLimit, 0);
    const LONG_PTR previous = SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Stock_CodeEditProc));
    SetWindowLongPtrA(edit, GWLP_USERDATA, previous);
}

void Stock_ForgetSearch(HWND dialog)
{
    HWND edit = GetDlgItem(dialog, IDC_STOCK_SEARCH_EDIT);
    const LONG_PTR previous = edit ? GetWindowLongPtrA(edit, GWLP_USERDATA) : 0;
    if (previous) {
        SetWindowLongPtrA(edit, GWLP_WNDPROC, previous);
        SetWindowLongPtrA(edit, GWLP_USERDATA, 0);
    }
    // A search still on its way has no window to go to.
    NetLib_CancelRequests(dialog);
}

bool Stock_RunSearchCommand(HWND dialog, int id)
{
    if (id >= IDC_STOCK_FIRST_INITIAL && id <= IDC_STOCK_LAST_INITIAL) {
        const std::string service = ServiceUrl();
        if (!service.empty())
            Send(dialog, Stock_LetterSearchUrl(service, kInitials[id - IDC_STOCK_FIRST_INITIAL], Market(dialog)));
        return true;
    }
    if (id == IDC_STOCK_SEARCH) {
        const std::string text = TakeEditText(GetDlgItem(dialog, IDC_STOCK_SEARCH_EDIT));
        Stock_RequestCodeSearch(dialog, text.c_str());
        return true;
    }
    return false;
}

LRESULT CALLBACK Stock_CodeEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (wParam == VK_RETURN && message == WM_KEYDOWN) {
        char text[kSearchTextLimit + 1] = "";
        GetWindowTextA(edit, text, sizeof text);
        if (*text && Stock_RequestCodeSearch(GetParent(edit), text))
            SetWindowTextA(edit, "");
        return 0;
    }
    // Enter's other messages would beep.
    if ((message == WM_KEYUP || message == WM_CHAR) && wParam == VK_RETURN)
        return 0;
    const WNDPROC previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(edit, GWLP_USERDATA));
    LRESULT result = previous ? CallWindowProcA(previous, edit, message, wParam, lParam)
                              : DefWindowProcA(edit, message, wParam, lParam);
    // Enter searches here instead of pressing the dialog's default button.
    const MSG* key = reinterpret_cast<const MSG*>(lParam);
    if (message == WM_GETDLGCODE && key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN)
        result |= DLGC_WANTALLKEYS;
    return result;
}
