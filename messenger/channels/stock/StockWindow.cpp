#include "StockWindow.h"

#include "MainMessages.h"
#include "NetLib.h"
#include "NetRequest.h"
#include "OptionStore.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "SkinnedFrame.h"
#include "StockGroups.h"
#include "StockIds.h"
#include "StockListView.h"
#include "StockRequests.h"
#include "StockSearch.h"
#include "rdflib.h"

#include <commctrl.h>

#include <new>

int StockWindow_Show(HWND* slot, HINSTANCE resources, HWND owner, UINT templateId, DLGPROC proc)
{
    if (*slot && IsWindow(*slot)) {
        ShowWindow(*slot, SW_SHOWNORMAL);
        SetWindowPos(*slot, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetWindowPos(*slot, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        Opt_ApplyTopWindow();
        return 1;
    }
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    *slot = CreateDialogParamA(resources, MAKEINTRESOURCEA(templateId), owner, proc, 0);
    if (!*slot)
        return 0;
    ShowWindow(*slot, SW_SHOW);
    return 1;
}

namespace {

void Prepare(HWND dialog, const CStockWindowKind& kind)
{
    HWND own = GetDlgItem(dialog, IDC_STOCK_OWN);
    for (int column = 0; column < kind.ColumnCount; ++column)
        StockList_AddColumn(own, column, kind.Columns[column].Title, kind.Columns[column].Width,
                            kind.Columns[column].Format);
    if (kind.Start)
        kind.Start(dialog);
    Look_SkinDialog(dialog);
    Util_ExpandWindowText(dialog);
    SendMessageA(own, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    // Nothing can be added or deleted before the list is there.
    EnableWindow(GetDlgItem(dialog, IDC_STOCK_ADD), FALSE);
    EnableWindow(GetDlgItem(dialog, IDC_STOCK_DELETE), FALSE);
    Stock_PrepareSearch(dialog);
    Stock_FillGroupCombo(GetDlgItem(dialog, IDC_STOCK_GROUP), kind.Groups);
    StockWindow_Load(dialog, kind);
}

// A failed load changes no row; either way the list can now change.
void OnLoaded(HWND dialog, const CStockWindowKind& kind, RDF_Resource reply)
{
    EnableWindow(GetDlgItem(dialog, IDC_STOCK_ADD), TRUE);
    EnableWindow(GetDlgItem(dialog, IDC_STOCK_DELETE), TRUE);
    if (!reply || !RDF_GetResultList(reply))
        return;
    SendDlgItemMessageA(dialog, IDC_STOCK_OWN, LVM_DELETEALLITEMS, 0, 0);
    kind.Loaded(dialog, reply);
}

void OnCommand(HWND dialog, const CStockWindowKind& kind, WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case kStockLoadReply:
        OnLoaded(dialog, kind, Main_RecordParam<RDF_Resource>(lParam));
        break;
    case kStockSearchReply:
        Stock_FillCodeList(GetDlgItem(dialog, IDC_STOCK_FOUND), Main_RecordParam<RDF_Resource>(lParam));
        break;
    case IDC_STOCK_GROUP:
        if (HIWORD(wParam) == CBN_SELCHANGE)
            StockWindow_Load(dialog, kind);
        break;
    case IDC_STOCK_ADD:
        kind.Add(dialog);
        break;
    case IDC_STOCK_DELETE:
        kind.Delete(dialog);
        break;
    case IDOK:
    case IDCANCEL:
        if (id == IDOK && kind.Ok)
            kind.Ok(dialog);
        DestroyWindow(dialog);
        break;
    default:
        if (!Stock_RunSearchCommand(dialog, id))
            break;
        if (id != IDC_STOCK_SEARCH)
            for (int control : {IDC_STOCK_NAME, IDC_STOCK_CODE, kind.Figures[0], kind.Figures[1]})
                SetDlgItemTextA(dialog, control, "");
        kind.SearchStarted(dialog);
        break;
    }
}

}  // namespace

INT_PTR StockWindow_Proc(const CStockWindowKind& kind, HWND* slot, HWND dialog, UINT message, WPARAM wParam,
                         LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        *slot = dialog;
        Prepare(dialog, kind);
        return TRUE;
    case WM_COMMAND:
        OnCommand(dialog, kind, wParam, lParam);
        return TRUE;
    case WM_NOTIFY:
        kind.Notify(dialog, reinterpret_cast<const NMHDR*>(lParam));
        break;
    case WM_DESTROY:
        if (*slot == dialog)
            *slot = nullptr;
        Stock_ForgetSearch(dialog);
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

std::string StockWindow_GroupParam(HWND dialog)
{
    std::string param;
    Stock_AppendGroupParam(GetDlgItem(dialog, IDC_STOCK_GROUP), &param);
    return param;
}

void StockWindow_Load(HWND dialog, const CStockWindowKind& kind)
{
    char service[kServiceUrlSize] = "";
    if (!SvcUrl_GetUrl(service, sizeof service, kind.LoadService, "", nullptr) || !*service)
        return;
    const std::string url = Stock_LoadUrl(service, g_Session.GetAuthId(), StockWindow_GroupParam(dialog));
    CRdfRequest* request = new (std::nothrow) CRdfRequest(url.c_str(), 0);
    if (!request)
        return;
    request->SetOwner(dialog, WM_COMMAND, kStockLoadReply);
    request->SetMode(kNetModeSilent);
    request->Send();
}

std::string StockWindow_SyncUrl(const char* key)
{
    char url[kConfigValueSize] = "";
    Config_GetUrlKey(url, sizeof url, key, "");
    return url;
}

void StockWindow_SendChange(const std::string& url)
{
    if (url.empty())
        return;
    CNetRequest* request = new (std::nothrow) CNetRequest(url.c_str(), 0);
    if (!request)
        return;
    request->SetMode(kNetModeSilent);
    request->Send();
}

int StockWindow_SelectedRow(const NMHDR* header)
{
    if (header->code == LVN_ITEMCHANGED) {
        const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(header);
        const bool selected = (change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) &&
                              !(change->uOldState & LVIS_SELECTED);
        return selected ? change->iItem : -1;
    }
    if (header->code == NM_CLICK)
        return reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem;
    return -1;
}

void StockWindow_SetAddText(HWND dialog, UINT textId)
{
    SetDlgItemTextA(dialog, IDC_STOCK_ADD, Util_GetResString(textId, 0));
}

bool StockWindow_DeleteOwnRow(HWND dialog, const CStockSelection& selection)
{
    if (!selection.FromOwn)
        return false;
    HWND own = GetDlgItem(dialog, IDC_STOCK_OWN);
    const int row = static_cast<int>(SendMessageA(own, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (row < 0)
        return false;
    SendMessageA(own, LVM_DELETEITEM, static_cast<WPARAM>(row), 0);
    return true;
}
