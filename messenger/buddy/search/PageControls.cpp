#include "PageControls.h"

#include "ProfileCodes.h"
#include "RdfRequest.h"
#include "ResultRows.h"
#include "SearchLabels.h"
#include "SearchIds.h"
#include "SearchTables.h"
#include "ServiceUrl.h"
#include "SkinnedFrame.h"

#include <new>

namespace {

void AddRow(HWND combo, const char* label, LPARAM data)
{
    const LRESULT index = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label));
    if (index >= 0)
        SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), data);
}

LRESULT SelectedRow(HWND page, int control)
{
    return SendDlgItemMessageA(page, control, CB_GETCURSEL, 0, 0);
}

}  // namespace

void Search_FillCodeCombo(HWND page, int control, int codeList)
{
    HWND combo = GetDlgItem(page, control);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    size_t count = 0;
    const CodeLabel* rows = Code_GetList(codeList, &count);
    for (size_t i = 0; i < count; ++i)
        AddRow(combo, rows[i].Label, rows[i].Code);
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

void Search_FillFixedCombo(HWND page, int control, int table)
{
    HWND combo = GetDlgItem(page, control);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    size_t count = 0;
    const SearchChoice* rows = Search_FixedTable(table, &count);
    for (size_t i = 0; i < count; ++i)
        AddRow(combo, Search_FixedLabel(table, i), reinterpret_cast<LPARAM>(rows[i].Fragment));
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

void Search_FillAgeBandCombo(HWND page, int control)
{
    HWND combo = GetDlgItem(page, control);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (int code = 0; code <= 8; ++code)
        AddRow(combo, Search_AgeBandLabel(code), code);
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

int Search_SelectedCode(HWND page, int control)
{
    const LRESULT row = SelectedRow(page, control);
    if (row <= 0)
        return 0;
    return static_cast<int>(SendDlgItemMessageA(page, control, CB_GETITEMDATA, static_cast<WPARAM>(row), 0));
}

std::string Search_SelectedFragment(HWND page, int control)
{
    const LRESULT row = SelectedRow(page, control);
    if (row <= 0)
        return std::string();
    const LRESULT data = SendDlgItemMessageA(page, control, CB_GETITEMDATA, static_cast<WPARAM>(row), 0);
    if (data == CB_ERR || data == 0)
        return std::string();
    return reinterpret_cast<const char*>(data);
}

void Search_SelectRow(HWND page, int control, int row)
{
    SendDlgItemMessageA(page, control, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

void Search_SelectCode(HWND page, int control, int code)
{
    HWND combo = GetDlgItem(page, control);
    const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int row = 0; row < count; ++row)
        if (static_cast<int>(SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(row), 0)) == code) {
            SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
            return;
        }
}

std::string Search_EditText(HWND page, int control)
{
    HWND edit = GetDlgItem(page, control);
    const int length = edit ? GetWindowTextLengthA(edit) : 0;
    if (length <= 0)
        return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(edit, &text[0], length + 1)));
    return text;
}

void Search_LimitEdit(HWND page, int control, int characters)
{
    SendDlgItemMessageA(page, control, EM_LIMITTEXT, static_cast<WPARAM>(characters), 0);
}

HWND Search_PageList(HWND page, int listId)
{
    return GetDlgItem(GetParent(page), listId);
}

int Search_SendPageRequest(HWND page, const std::string& url, int method, const std::vector<SearchHeader>& headers)
{
    CRdfRequest* request = url.empty() ? nullptr : new (std::nothrow) CRdfRequest(url.c_str(), 0);
    if (!request) {
        EnableWindow(GetDlgItem(page, IDOK), TRUE);
        return 0;
    }
    request->SetOwner(page, WM_COMMAND, kSearchReplyCommand);
    request->SetMethod(method == SVCURL_POST ? kNetPost : kNetGet);
    for (const SearchHeader& header : headers)
        request->AddHeader(header.Name.c_str(), header.Value.c_str());
    return request->Send();
}

INT_PTR Search_PageProc(const SearchPageKind& kind, HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        kind.Init(page);
        Look_SkinDialog(page);
        return FALSE;
    }
    if (message != WM_COMMAND)
        return Look_DefDlgProc(page, message, wParam, lParam);
    const UINT id = LOWORD(wParam);
    switch (id) {
    case IDOK:
        kind.Search(page);
        return TRUE;
    case IDC_SEARCH_RESET:
        kind.Reset(page);
        return TRUE;
    case kSearchReplyCommand:
        kind.OnReply(page, Search_PageList(page, kind.ListId), reinterpret_cast<RDF_Resource>(lParam));
        return TRUE;
    case kSearchStatusCommand:
        Search_UpdateRowStatus(Search_PageList(page, kind.ListId), reinterpret_cast<RDF_Resource>(lParam),
                               kind.ChatUsers);
        return TRUE;
    default:
        if (kind.OnCommand && kind.OnCommand(page, id, lParam))
            return TRUE;
        return Look_DefDlgProc(page, message, wParam, lParam);
    }
}
