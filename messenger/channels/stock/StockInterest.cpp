// The interest list: watched stocks of a group with a high and a low price
// alarm each; saved into the user's list file on OK.
#include "StockWindows.h"

#include "LangResIds.h"
#include "MainMessages.h"
#include "MainState.h"
#include "ResString.h"
#include "SkinnedFrame.h"
#include "StockIds.h"
#include "StockListView.h"
#include "StockRequests.h"
#include "StockSearch.h"
#include "StockWindow.h"
#include "Session.h"
#include "rdflib.h"

#include <commctrl.h>

#include <cstdio>

namespace {

const CStockWindowKind kInterest = {IDD_STOCK_INTEREST, "GROUP:Interest", 0x1407, "QuoteSync"};
const UINT kSaveBuddyList = 40157;
const int kPhoneLimit = 99;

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
    EnableWindow(GetDlgItem(dialog, IDC_STOCK_ADD), TRUE);
    EnableWindow(GetDlgItem(dialog, IDC_STOCK_DELETE), TRUE);
    if (!reply || !RDF_GetResultList(reply))
        return;
    HWND own = GetDlgItem(dialog, IDC_STOCK_OWN);
    SendMessageA(own, LVM_DELETEALLITEMS, 0, 0);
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
    const std::string sync = StockWindow_SyncUrl(kInterest);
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
    StockWindow_SendChange(Stock_ChangeUrl(StockWindow_SyncUrl(kInterest).c_str(), g_Session.GetAuthId(), 4,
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

INT_PTR CALLBACK InterestProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        g_Window = dialog;
        g_Selection = CStockSelection();
        HWND own = GetDlgItem(dialog, IDC_STOCK_OWN);
        StockList_AddColumn(own, 0, IDS_STOCK_COL_NAME, 90, LVCFMT_LEFT);
        StockList_AddColumn(own, 1, IDS_STOCK_COL_CODE, 65, LVCFMT_LEFT);
        StockList_AddColumn(own, 2, IDS_STOCK_COL_HIGH, 90, LVCFMT_RIGHT);
        StockList_AddColumn(own, 3, IDS_STOCK_COL_LOW, 90, LVCFMT_RIGHT);
        StockWindow_Prepare(dialog, kInterest);
        return TRUE;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        switch (id) {
        case kStockLoadReply:
            OnLoaded(dialog, Main_RecordParam<RDF_Resource>(lParam));
            break;
        case kStockSearchReply:
            Stock_FillCodeList(GetDlgItem(dialog, IDC_STOCK_FOUND), Main_RecordParam<RDF_Resource>(lParam));
            break;
        case IDC_STOCK_GROUP:
            if (HIWORD(wParam) == CBN_SELCHANGE)
                StockWindow_Load(dialog, kInterest);
            break;
        case IDC_STOCK_ADD:
            Add(dialog);
            break;
        case IDC_STOCK_DELETE:
            Delete(dialog);
            break;
        case IDOK:
            Save(dialog);
            DestroyWindow(dialog);
            break;
        case IDCANCEL:
            DestroyWindow(dialog);
            break;
        default:
            if (Stock_RunSearchCommand(dialog, id)) {
                if (id != IDC_STOCK_SEARCH)
                    for (int control : {IDC_STOCK_NAME, IDC_STOCK_CODE, IDC_STOCK_HIGH, IDC_STOCK_LOW})
                        SetDlgItemTextA(dialog, control, "");
                StockWindow_SetAddText(dialog, IDS_STOCK_ADD);
            }
            break;
        }
        return TRUE;
    }
    case WM_NOTIFY:
        OnNotify(dialog, reinterpret_cast<const NMHDR*>(lParam));
        break;
    case WM_DESTROY:
        StockWindow_Forget(&g_Window, dialog);
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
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
