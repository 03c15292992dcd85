#include "StockCodeSearch.h"

#include "NetLib.h"
#include "OptionStore.h"
#include "ResString.h"
#include "SkinnedFrame.h"
#include "StockIds.h"
#include "StockListView.h"
#include "StockSearch.h"
#include "rdflib.h"

#include <commctrl.h>

#include <cstring>
#include <string>

namespace {

const size_t kNameBuffer = 100;
const size_t kCodeBuffer = 20;

HWND g_SearchDialog = nullptr;

Stock_SearchStruct* RecordOf(HWND dialog)
{
    return reinterpret_cast<Stock_SearchStruct*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

char* NewBuffer(const std::string& text, size_t size)
{
    char* buffer = static_cast<char*>(LocalAlloc(LPTR, size));
    if (buffer)
        lstrcpynA(buffer, text.c_str(), static_cast<int>(size));
    return buffer;
}

// The chosen row goes to the asking window; a room that is gone gets
// nothing, and no buffers are made for it.
void Answer(HWND dialog)
{
    HWND found = GetDlgItem(dialog, IDC_STOCK_FOUND);
    const int row = StockList_Selected(found);
    if (row < 0)
        return;
    Stock_SearchStruct* record = RecordOf(dialog);
    if (record && record->Window && IsWindow(record->Window)) {
        char* name = NewBuffer(StockList_Cell(found, row, 0), kNameBuffer);
        char* code = NewBuffer(StockList_Cell(found, row, 1), kCodeBuffer);
        if (name && code) {
            record->Text = name;
            record->Code = code;
            if (!PostMessageA(record->Window, static_cast<UINT>(record->Message), record->WParam,
                              reinterpret_cast<LPARAM>(record))) {
                record->Text = record->Code = nullptr;
            }
        }
        if (name && record->Text != name)
            LocalFree(name);
        if (code && record->Code != code)
            LocalFree(code);
    }
    DestroyWindow(dialog);
}

INT_PTR CALLBACK SearchProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        g_SearchDialog = dialog;
        Util_ExpandWindowText(dialog);
        Look_SkinDialog(dialog);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        Stock_PrepareSearch(dialog);
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == kStockSearchReply)
            Stock_FillCodeList(GetDlgItem(dialog, IDC_STOCK_FOUND), reinterpret_cast<RDF_Resource>(lParam > 1 ? lParam : 0));
        else if (id == IDOK)
            Answer(dialog);
        else if (id == IDCANCEL)
            DestroyWindow(dialog);
        else
            Stock_RunSearchCommand(dialog, id);
        return TRUE;
    }
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom == IDC_STOCK_FOUND && header->code == NM_DBLCLK)
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        break;
    }
    case WM_DESTROY:
        if (g_SearchDialog == dialog)
            g_SearchDialog = nullptr;
        Stock_ForgetSearch(dialog);
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

INT_PTR CALLBACK LookupProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        const Stock_SearchStruct* record = reinterpret_cast<const Stock_SearchStruct*>(lParam);
        // Without a search no answer would ever end the lookup.
        if (!Stock_RequestCodeSearch(dialog, record->Text))
            PostMessageA(dialog, WM_COMMAND, kStockSearchReply, 0);
        return FALSE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == kStockSearchReply) {
            const Stock_SearchStruct* record = RecordOf(dialog);
            HWND target = record ? record->Window : nullptr;
            if (target && IsWindow(target))
                Stock_FillCodeList(GetDlgItem(target, IDC_STOCK_ROOM_LIST),
                                   reinterpret_cast<RDF_Resource>(lParam > 1 ? lParam : 0));
            DestroyWindow(dialog);
        }
        return TRUE;
    case WM_DESTROY:
        NetLib_CancelRequests(dialog);
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

int Stock_ShowCodeSearch(HINSTANCE resources, HWND owner, Stock_SearchStruct* record)
{
    if (!record)
        return 0;
    if (g_SearchDialog) {
        // The room that asked last gets the choice.
        SetWindowLongPtrA(g_SearchDialog, DWLP_USER, reinterpret_cast<LONG_PTR>(record));
        ShowWindow(g_SearchDialog, SW_SHOWNORMAL);
        SetWindowPos(g_SearchDialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetWindowPos(g_SearchDialog, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        Opt_ApplyTopWindow();
        return 1;
    }
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    HWND dialog = CreateDialogParamA(resources, MAKEINTRESOURCEA(IDD_STOCK_SEARCH), owner, SearchProc,
                                     reinterpret_cast<LPARAM>(record));
    if (!dialog)
        return 0;
    ShowWindow(dialog, SW_SHOW);
    return 1;
}

int Stock_StartCodeLookup(HINSTANCE resources, HWND owner, Stock_SearchStruct* record)
{
    if (!record)
        return 0;
    return CreateDialogParamA(resources, MAKEINTRESOURCEA(IDD_STOCK_LOOKUP), owner, LookupProc,
                              reinterpret_cast<LPARAM>(record)) != nullptr;
}

HWND Stock_GetCodeSearchDialog(void)
{
    return g_SearchDialog;
}
