// The interest list: watched stocks of a group with a high and a low price
// alarm each; saved into the user's list file on OK.
#include "StockWindows.h"

#include "LangResIds.h"
#include "MainState.h"
#include "ResString.h"
#include "StockIds.h"
#include "StockListView.h"
#include "StockRequests.h"
#include "StockWindow.h"
#include "Session.h"
#include "rdflib.h"

#include <commctrl.h>

#include <cstdio>

namespace {

const UINT kSaveBuddyList = 40157;
const int kPhoneLimit = 99;

// config.ini [URL] key of the change requests.
const char kSyncKey[] = "QuoteSync";

HWND g_Window = nullptr;
CStockSelection g_Selection;
void (*g_QuotesSaved)(void) = nullptr;

std::vector<std::string> CurrentTexts(HWND dialog)
{
    return {StockList_Text(dialog, IDC_STOCK_NAME), StockList_Text(dialog, IDC_STOCK_CODE),
            Stock_NumberOrZero(StockList_Text(dialog, IDC_STOCK_HIGH).c_str()),
            Stock_NumberOrZero(StockList_Text(dialog, IDC_STOCK_LOW).c_str())};
}

void ShowStock(HWND dialog, HWND list, int row, bool withAlarms)
{
    SetDlgItemTextA(dialog, IDC_STOCK_NAME, StockList_Cell(list, row, 0).c_str());
    SetDlgItemTextA(dialog, IDC_STOCK_CODE, StockList_Cell(list, row, 1).c_str());
    SetDlgItemTextA(dialog, IDC_STOCK_HIGH, withAlarms ? StockList_Cell(list, row, 2).c_str() : "");
    SetDlgItemTextA(dialog, IDC_STOCK_LOW, withAlarms ? StockList_Cell(list, row, 3).c_str() : "");
}

void OnLoaded(HWND dialog, RDF_Resource reply)
{
    HWND own = GetDlgItem(dialog, IDC_STOCK_OWN);
    g_Selection = CStockSelection();
    Stock_ForEachResult(reply, [own](RDF_Resource child) {
        StockList_AddRow(own, {Stock_Property(child, "name", ""), Stock_Property(child, "Code", ""),
                               Stock_Property(child, "NoticeHigh", "0"), Stock_Property(child, "NoticeLow", "0")},
                         0);
    });
}

void Add(HWND dialog)
{
    HWND own = GetDlgItem(dialog, IDC_STOCK_OWN);
    const std::vector<std::string> texts = CurrentTexts(dialog);
    const std::string sync = StockWindow_SyncUrl(kSyncKey);
    const std::string group = StockWindow_GroupParam(dialog);
    if (g_Selection.Any && !g_Selection.FromOwn) {
        StockList_AddRow(own, texts, 0);
        StockWindow_SendChange(Stock_ChangeUrl(sync.c_str(), g_Session.GetAuthId(), 3,
                                               {{"Name", texts[0]}, {"Code", texts[1]}, {"AlarmHigh", texts[2]},
                                                {"AlarmLow", texts[3]}},
                                               group));
    } else if (g_Selection.FromOwn && g_Selection.Row >= 0) {
        StockList_SetRow(own, g_Selection.Row, texts);
        StockWindow_SendChange(Stock_ChangeUrl(sync.c_str(), g_Session.GetAuthId(), 5,
                                               {{"Code", texts[1]}, {"Name", texts[0]}, {"AlarmHigh", texts[2]},
                                                {"AlarmLow", texts[3]}},
                                               group));
    }
}

void Delete(HWND dialog)
{
    if (!StockWindow_DeleteOwnRow(dialog, g_Selection))
        return;
    g_Selection = CStockSelection();
    StockWindow_SendChange(Stock_ChangeUrl(StockWindow_SyncUrl(kSyncKey).c_str(), g_Session.GetAuthId(), 4,
                                           {{"Code", StockList_Text(dialog, IDC_STOCK_CODE)},
                                            {"Name", StockList_Text(dialog, IDC_STOCK_NAME)}},
                                           StockWindow_GroupParam(dialog)));
}

// The rows become the saved interest list, one child a row in order.
void Save(HWND dialog)
{
    RDF_Resource saved = RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_STOCKINTEREST, 0), 1);
    if (!saved)
        return;
    RDF_RemoveChildren(saved);
    HWND own = GetDlgItem(dialog, IDC_STOCK_OWN);
    const int rows = static_cast<int>(SendMessageA(own, LVM_GETITEMCOUNT, 0, 0));
    const char* const keys[] = {"name", "Code", "NoticeHigh", "NoticeLow"};
    for (int row = 0; row < rows; ++row) {
        char id[32] = "";
        snprintf(id, sizeof id, "QP:QUOT%d", row);
        RDF_Resource child = RDF_GetResource(RDFLib_GetDB(), id, 1);
        if (!child)
            continue;
        for (int column = 0; column < 4; ++column)
            RDF_SetProperty(child, keys[column], StockList_Cell(own, row, column).c_str());
        RDF_AppendChild(saved, child);
    }
    RDF_SetProperty(saved, "SendSMS", IsDlgButtonChecked(dialog, IDC_STOCK_SMS) == BST_CHECKED ? "1" : "0");
    char phone[kPhoneLimit + 1] = "";
    GetDlgItemTextA(dialog, IDC_STOCK_PHONE, phone, sizeof phone);
    RDF_SetProperty(saved, "PhoneNo", phone);
    if (g_QuotesSaved)
        g_QuotesSaved();
    PostMessageA(Main_GetWindow(), WM_COMMAND, kSaveBuddyList, 0);
}

void OnNotify(HWND dialog, const NMHDR* header)
{
    HWND list = header->hwndFrom;
    if (header->idFrom == IDC_STOCK_FOUND && header->code == NM_DBLCLK) {
        PostMessageA(dialog, WM_COMMAND, IDC_STOCK_ADD, 0);
        return;
    }
    const int row = StockWindow_SelectedRow(header);
    if (row < 0 || (header->idFrom != IDC_STOCK_FOUND && header->idFrom != IDC_STOCK_OWN))
        return;
    const bool own = header->idFrom == IDC_STOCK_OWN;
    ShowStock(dialog, list, row, own);
    StockWindow_SetAddText(dialog, own ? IDS_STOCK_CHANGE : IDS_STOCK_ADD);
    g_Selection.Any = true;
    g_Selection.FromOwn = own;
    g_Selection.Row = own ? row : -1;
}

void Start(HWND)
{
    g_Selection = CStockSelection();
}

void SearchStarted(HWND dialog)
{
    StockWindow_SetAddText(dialog, IDS_STOCK_ADD);
}

const CStockColumn kColumns[] = {{IDS_STOCK_COL_NAME, 90, LVCFMT_LEFT},
                                 {IDS_STOCK_COL_CODE, 65, LVCFMT_LEFT},
                                 {IDS_STOCK_COL_HIGH, 90, LVCFMT_RIGHT},
                                 {IDS_STOCK_COL_LOW, 90, LVCFMT_RIGHT}};

const CStockWindowKind kInterest = {IDD_STOCK_INTEREST, "GROUP:Interest", 0x1407, kColumns, 4,
                                    {IDC_STOCK_HIGH, IDC_STOCK_LOW}, Start, OnLoaded, Add, Delete, OnNotify,
                                    SearchStarted, Save};

INT_PTR CALLBACK InterestProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return StockWindow_Proc(kInterest, &g_Window, dialog, message, wParam, lParam);
}

}  // namespace

int Stock_ShowInterestList(HINSTANCE resources, HWND owner)
{
    return StockWindow_Show(&g_Window, resources, owner, IDD_STOCK_INTEREST, InterestProc);
}

HWND Stock_GetInterestList(void)
{
    return g_Window;
}

void Stock_SetQuotesSavedHandler(void (*handler)(void))
{
    g_QuotesSaved = handler;
}
