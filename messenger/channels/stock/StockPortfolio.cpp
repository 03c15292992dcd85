// The portfolio: held stocks of a group with their average buy price,
// amount and total; purchases and sales are recorded with a trade date.
#include "StockWindows.h"

#include "ResString.h"
#include "Session.h"
#include "StockIds.h"
#include "StockListView.h"
#include "StockRequests.h"
#include "StockTrade.h"
#include "StockWindow.h"
#include "rdflib.h"

#include <commctrl.h>

#include <cstdio>

namespace {

enum { kColName, kColCode, kColAverage, kColHeld, kColTotal, kColDate };

// config.ini [URL] key of the change requests.
const char kSyncKey[] = "StockSync";

HWND g_Window = nullptr;
CStockSelection g_Selection;

CStockDate Today()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}

std::string DateCell(const CStockDate& date)
{
    char text[64] = "";
    snprintf(text, sizeof text, Util_GetResString(IDS_STOCK_DATE_FORMAT, 0), date.Year, date.Month, date.Day);
    return text;
}

std::string DateCell(const char* stored)
{
    CStockDate date;
    return Stock_ParseDate(stored, &date) ? DateCell(date) : std::string();
}

void ShowDate(HWND dialog, const CStockDate& date)
{
    char text[8] = "";
    snprintf(text, sizeof text, "%04d", date.Year);
    SetDlgItemTextA(dialog, IDC_STOCK_YEAR, text);
    snprintf(text, sizeof text, "%02d", date.Month);
    SetDlgItemTextA(dialog, IDC_STOCK_MONTH, text);
    snprintf(text, sizeof text, "%02d", date.Day);
    SetDlgItemTextA(dialog, IDC_STOCK_DAY, text);
}

// A purchase or a sale: the button and the labels of price and amount.
void ShowTrade(HWND dialog, bool sale)
{
    StockWindow_SetAddText(dialog, sale ? IDS_STOCK_SELL : IDS_STOCK_BUY);
    SetDlgItemTextA(dialog, IDC_STOCK_PRICE_LABEL, Util_GetResString(sale ? IDS_STOCK_SELL_PRICE : IDS_STOCK_BUY_PRICE, 0));
    SetDlgItemTextA(dialog, IDC_STOCK_AMOUNT_LABEL,
                    Util_GetResString(sale ? IDS_STOCK_SELL_AMOUNT : IDS_STOCK_BUY_AMOUNT, 0));
}

RDF_Resource RowResource(HWND own, int row)
{
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    SendMessageA(own, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return reinterpret_cast<RDF_Resource>(item.lParam);
}

void OnLoaded(HWND dialog, RDF_Resource reply)
{
    HWND own = GetDlgItem(dialog, IDC_STOCK_OWN);
    g_Selection = CStockSelection();
    Stock_ForEachResult(reply, [own](RDF_Resource child) {
        const char* price = RDF_GetProperty(child, "Price");
        const char* amount = RDF_GetProperty(child, "Amount");
        const long long total = price && amount ? Stock_ParseNumber(price) * Stock_ParseNumber(amount) : 0;
        StockList_AddRow(own,
                         {Stock_Property(child, "name", ""), Stock_Property(child, "Code", ""), price ? price : "0",
                          amount ? amount : "0", std::to_string(total), DateCell(RDF_GetProperty(child, "Date"))},
                         reinterpret_cast<LPARAM>(child));
    });
}

CStockHolding Held(HWND own, int row)
{
    return {Stock_ParseNumber(StockList_Cell(own, row, kColAverage).c_str()),
            Stock_ParseNumber(StockList_Cell(own, row, kColHeld).c_str()),
            Stock_ParseNumber(StockList_Cell(own, row, kColTotal).c_str())};
}

int FindCode(HWND own, const std::string& code)
{
    const int rows = static_cast<int>(SendMessageA(own, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row)
        if (StockList_Cell(own, row, kColCode) == code)
            return row;
    return -1;
}

void WriteRow(HWND own, int row, const std::string& name, const std::string& code, const CStockHolding& holding,
              const CStockDate& date)
{
    StockList_SetRow(own, row, {name, code, std::to_string(holding.Average), std::to_string(holding.Amount),
                                std::to_string(holding.Total), DateCell(date)});
    // A later selection of the row reads its date from here.
    if (RDF_Resource resource = RowResource(own, row))
        RDF_SetProperty(resource, "Date", Stock_DateText(date).c_str());
}

void Trade(HWND dialog)
{
    BOOL read = FALSE;
    const CStockDate date = {static_cast<int>(GetDlgItemInt(dialog, IDC_STOCK_YEAR, &read, FALSE)),
                             static_cast<int>(GetDlgItemInt(dialog, IDC_STOCK_MONTH, &read, FALSE)),
                             static_cast<int>(GetDlgItemInt(dialog, IDC_STOCK_DAY, &read, FALSE))};
    if (!Stock_IsTradeDate(date)) {
        MessageBoxA(dialog, Util_GetResString(IDS_STOCK_BAD_DATE, 1), nullptr, MB_OK);
        SetFocus(GetDlgItem(dialog, IDC_STOCK_YEAR));
        return;
    }
    HWND own = GetDlgItem(dialog, IDC_STOCK_OWN);
    const std::string name = StockList_Text(dialog, IDC_STOCK_NAME);
    const std::string code = StockList_Text(dialog, IDC_STOCK_CODE);
    const std::string price = Stock_NumberOrZero(StockList_Text(dialog, IDC_STOCK_PRICE).c_str());
    const std::string amount = Stock_NumberOrZero(StockList_Text(dialog, IDC_STOCK_AMOUNT).c_str());
    const long long priceValue = Stock_ParseNumber(price.c_str());
    const long long amountValue = Stock_ParseNumber(amount.c_str());
    int command = 0;
    if (g_Selection.Any && !g_Selection.FromOwn) {
        const int row = FindCode(own, code);
        if (row >= 0)
            WriteRow(own, row, name, code, Stock_Buy(Held(own, row), priceValue, amountValue), date);
        else
            StockList_AddRow(own, {name, code, price, amount, std::to_string(priceValue * amountValue), DateCell(date)},
                             0);
    } else if (g_Selection.FromOwn && g_Selection.Row >= 0) {
        WriteRow(own, g_Selection.Row, name, code, Stock_Sell(Held(own, g_Selection.Row), priceValue, amountValue),
                 date);
        command = 2;
    } else {
        return;
    }
    const std::string sync = StockWindow_SyncUrl(kSyncKey);
    const std::string group = StockWindow_GroupParam(dialog);
    const std::string day = Stock_DateText(date);
    StockWindow_SendChange(
        command == 0
            ? Stock_ChangeUrl(sync.c_str(), g_Session.GetAuthId(), 0,
                              {{"Name", name}, {"Code", code}, {"BuyPrice", price}, {"BuyAmount", amount}, {"BuyDate", day}},
                              group)
            : Stock_ChangeUrl(sync.c_str(), g_Session.GetAuthId(), 2,
                              {{"Code", code}, {"Name", name}, {"BuyPrice", price}, {"BuyAmount", amount}, {"BuyDate", day}},
                              group));
}

void Delete(HWND dialog)
{
    if (!StockWindow_DeleteOwnRow(dialog, g_Selection))
        return;
    g_Selection = CStockSelection();
    StockWindow_SendChange(Stock_ChangeUrl(StockWindow_SyncUrl(kSyncKey).c_str(), g_Session.GetAuthId(), 1,
                                           {{"Code", StockList_Text(dialog, IDC_STOCK_CODE)},
                                            {"Name", StockList_Text(dialog, IDC_STOCK_NAME)}},
                                           StockWindow_GroupParam(dialog)));
}

void OnNotify(HWND dialog, const NMHDR* header)
{
    if (header->idFrom == IDC_STOCK_FOUND && header->code == NM_DBLCLK) {
        PostMessageA(dialog, WM_COMMAND, IDC_STOCK_ADD, 0);
        return;
    }
    const bool own = header->idFrom == IDC_STOCK_OWN;
    // A row of the own list counts only once it is selected.
    if ((!own && header->idFrom != IDC_STOCK_FOUND) || (own && header->code != LVN_ITEMCHANGED))
        return;
    const int row = StockWindow_SelectedRow(header);
    if (row < 0)
        return;
    HWND list = header->hwndFrom;
    SetDlgItemTextA(dialog, IDC_STOCK_NAME, StockList_Cell(list, row, kColName).c_str());
    SetDlgItemTextA(dialog, IDC_STOCK_CODE, StockList_Cell(list, row, kColCode).c_str());
    SetDlgItemTextA(dialog, IDC_STOCK_PRICE, own ? StockList_Cell(list, row, kColAverage).c_str() : "");
    SetDlgItemTextA(dialog, IDC_STOCK_AMOUNT, own ? StockList_Cell(list, row, kColHeld).c_str() : "");
    if (own) {
        CStockDate date;
        RDF_Resource resource = RowResource(list, row);
        ShowDate(dialog, resource && Stock_ParseDate(RDF_GetProperty(resource, "Date"), &date) ? date : Today());
    }
    ShowTrade(dialog, own);
    g_Selection.Any = true;
    g_Selection.FromOwn = own;
    g_Selection.Row = own ? row : -1;
}

void Start(HWND dialog)
{
    g_Selection = CStockSelection();
    ShowDate(dialog, Today());
}

void SearchStarted(HWND dialog)
{
    ShowTrade(dialog, false);
}

const CStockColumn kColumns[] = {{IDS_STOCK_COL_NAME, 90, LVCFMT_LEFT},     {IDS_STOCK_COL_CODE, 65, LVCFMT_LEFT},
                                 {IDS_STOCK_COL_AVERAGE, 80, LVCFMT_RIGHT}, {IDS_STOCK_COL_HELD, 52, LVCFMT_RIGHT},
                                 {IDS_STOCK_COL_TOTAL, 75, LVCFMT_RIGHT},   {IDS_STOCK_COL_DATE, 120, LVCFMT_RIGHT}};

const CStockWindowKind kPortfolio = {IDD_STOCK_PORTFOLIO, "GROUP:Portfolio", 0x1406, kColumns, 6,
                                     {IDC_STOCK_PRICE, IDC_STOCK_AMOUNT}, Start, OnLoaded, Trade, Delete, OnNotify,
                                     SearchStarted, nullptr};

INT_PTR CALLBACK PortfolioProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return StockWindow_Proc(kPortfolio, &g_Window, dialog, message, wParam, lParam);
}

}  // namespace

int Stock_ShowPortfolio(HINSTANCE resources, HWND owner)
{
    return StockWindow_Show(&g_Window, resources, owner, IDD_STOCK_PORTFOLIO, PortfolioProc);
}

HWND Stock_GetPortfolio(void)
{
    return g_Window;
}
