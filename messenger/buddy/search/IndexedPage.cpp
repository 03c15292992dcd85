// The indexed user search: by id, nickname, name and profile codes, at the
// home domain or another domain of the service's index.
#include "SearchPages.h"

#include "PageControls.h"
#include "ProfileCodes.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "ResultRows.h"
#include "RowStore.h"
#include "SearchIds.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "SkinRes.h"
#include "rdflib.h"

#include <commctrl.h>

#include <cstring>
#include <new>

namespace {

const UINT kDomainIndexCommand = 50002;
const int kOnlineSearchService = 0x900;

enum { kColId, kColNick, kColName, kColGender, kColAge, kColOccupation, kColRegion };

// The VREL edition has no nickname column; every later column moves left.
int Column(int column)
{
    return Config_IsVrelEdition() && column > kColNick ? column - 1 : column;
}

bool Starts(const char* name, const char* prefix)
{
    return strncmp(name, prefix, strlen(prefix)) == 0;
}

void SetIndexedCell(HWND list, int row, const char* name, const char* value)
{
    if (Starts(name, "NickName")) {
        if (!Config_IsVrelEdition())
            Search_SetCell(list, row, kColNick, value);
    } else if (Starts(name, "RealName")) {
        Search_SetCell(list, row, Column(kColName), value);
    } else if (Starts(name, "Gender")) {
        const char* label = Code_GetLabel(CODELIST_GENDER, Code_ParseNumber(value));
        Search_SetCell(list, row, Column(kColGender), label ? label : "");
    } else if (Starts(name, "Age")) {
        Search_SetCell(list, row, Column(kColAge), value);
    } else if (Starts(name, "Occupation")) {
        Search_SetCell(list, row, Column(kColOccupation), Search_OccupationLabel(Code_ParseNumber(value)));
    } else if (Starts(name, "Region")) {
        Search_SetCell(list, row, Column(kColRegion), Search_RegionLabel(Code_ParseNumber(value)));
    }
}

void FillChoices(HWND page)
{
    Search_FillCodeCombo(page, IDC_SEARCH_GENDER, CODELIST_GENDER);
    Search_FillCodeCombo(page, IDC_SEARCH_AGE, CODELIST_AGE_BAND);
    Search_FillCodeCombo(page, IDC_SEARCH_OCCUPATION, CODELIST_OCCUPATION);
    Search_FillCodeCombo(page, IDC_SEARCH_REGION, CODELIST_REGION);
}

void AskDomainIndex(HWND page)
{
    char url[kConfigValueSize] = "";
    Config_GetUrlKey(url, sizeof url, "OSearchIndex", "");
    if (!url[0])
        return;
    CRdfRequest* request = new (std::nothrow) CRdfRequest(url, 0);
    if (!request)
        return;
    request->SetOwner(page, WM_COMMAND, kDomainIndexCommand);
    request->SetMode(kNetModeSilent);
    request->Send();
}

void OnInit(HWND page)
{
    Search_LimitEdit(page, IDC_SEARCH_ID, 100);
    Search_LimitEdit(page, IDC_SEARCH_NICKNAME, 30);
    Search_LimitEdit(page, IDC_SEARCH_NAME, 30);
    FillChoices(page);
    HWND domains = GetDlgItem(page, IDC_SEARCH_DOMAIN);
    SendMessageA(domains, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Config_GetHomeDomain()));
    SendMessageA(domains, CB_SETITEMDATA, 0, 0);
    SendMessageA(domains, CB_SETCURSEL, 0, 0);
    HWND dialog = GetParent(page);
    EnableWindow(GetDlgItem(dialog, IDC_FIND_USER_MENU), FALSE);
    EnableWindow(GetDlgItem(dialog, IDC_FIND_TALK_MENU), FALSE);
    SetFocus(GetDlgItem(page, IDC_SEARCH_NICKNAME));
    AskDomainIndex(page);
}

void OnDomainIndex(HWND page, RDF_Resource reply)
{
    HWND domains = GetDlgItem(page, IDC_SEARCH_DOMAIN);
    RDF_Cursor children = RDF_GetChildren(RDF_GetResultList(reply));
    while (RDF_Resource child = RDF_Next(children)) {
        const char* domain = RDF_GetProperty(child, "Domain");
        if (!domain || !*domain || Config_IsHomeDomain(domain))
            continue;
        const LRESULT index = SendMessageA(domains, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(domain));
        // The store keeps the url text for the run.
        if (index >= 0)
            SendMessageA(domains, CB_SETITEMDATA, static_cast<WPARAM>(index),
                         reinterpret_cast<LPARAM>(RDF_GetPropertyUrl(child, "url")));
    }
    RDF_DisposeCursor(children);
}

void Search(HWND page)
{
    HWND list = Search_PageList(page, IDC_FIND_LIST_INDEXED);
    RowStore_Clear(list);
    HWND dialog = GetParent(page);
    EnableWindow(GetDlgItem(dialog, IDC_FIND_USER_MENU), FALSE);
    EnableWindow(GetDlgItem(dialog, IDC_FIND_TALK_MENU), FALSE);

    IndexedSearchForm form;
    form.Id = Search_EditText(page, IDC_SEARCH_ID);
    form.NickName = Search_EditText(page, IDC_SEARCH_NICKNAME);
    form.RealName = Search_EditText(page, IDC_SEARCH_NAME);
    form.HomeDomain = Config_GetHomeDomain();
    form.Age = Search_SelectedCode(page, IDC_SEARCH_AGE);
    form.Gender = Search_SelectedCode(page, IDC_SEARCH_GENDER);
    form.Occupation = Search_SelectedCode(page, IDC_SEARCH_OCCUPATION);
    form.Region = Search_SelectedCode(page, IDC_SEARCH_REGION);
    form.Vrel = Config_IsVrelEdition() != 0;
    if (form.Vrel && !Search_IndexedHasCriterion(form)) {
        const std::string text = Util_GetResString(IDS_SEARCH_NEED_CRITERION, 1);
        MessageBoxA(page, text.c_str(), Util_GetResString(IDS_SEARCH_CRITERION_CAPTION, 1), MB_OK);
        return;
    }
    EnableWindow(GetDlgItem(page, IDOK), FALSE);

    HWND domains = GetDlgItem(page, IDC_SEARCH_DOMAIN);
    const LRESULT selected = SendMessageA(domains, CB_GETCURSEL, 0, 0);
    const char* domainUrl = nullptr;
    if (selected >= 0) {
        const LRESULT length = SendMessageA(domains, CB_GETLBTEXTLEN, static_cast<WPARAM>(selected), 0);
        if (length > 0) {
            form.DomainText.assign(static_cast<size_t>(length) + 1, '\0');
            SendMessageA(domains, CB_GETLBTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(&form.DomainText[0]));
            form.DomainText.resize(static_cast<size_t>(length));
        }
        domainUrl = reinterpret_cast<const char*>(SendMessageA(domains, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0));
        if (reinterpret_cast<LRESULT>(domainUrl) == CB_ERR)
            domainUrl = nullptr;
    }
    std::string url = domainUrl && *domainUrl ? domainUrl : "";
    int method = SVCURL_GET;
    if (url.empty()) {
        char service[kServiceUrlSize];
        if (SvcUrl_GetUrl(service, sizeof service, kOnlineSearchService, "", &method))
            url = service;
    }
    Search_SendPageRequest(page, url, method, Search_IndexedHeaders(form));
}

void Reset(HWND page)
{
    for (int control : {IDC_SEARCH_GENDER, IDC_SEARCH_AGE, IDC_SEARCH_OCCUPATION, IDC_SEARCH_REGION, IDC_SEARCH_DOMAIN})
        Search_SelectRow(page, control, 0);
    for (int control : {IDC_SEARCH_ID, IDC_SEARCH_NICKNAME, IDC_SEARCH_NAME})
        SetDlgItemTextA(page, control, "");
}

void OnReply(HWND page, HWND list, RDF_Resource reply)
{
    SearchFill fill;
    fill.Cell = SetIndexedCell;
    Search_FillResults(page, list, reply, fill, 1);
}

int OnCommand(HWND page, UINT id, LPARAM lParam)
{
    if (id != kDomainIndexCommand)
        return 0;
    OnDomainIndex(page, reinterpret_cast<RDF_Resource>(lParam));
    return 1;
}

const SearchPageKind kPage = {IDC_FIND_LIST_INDEXED, 0, OnInit, Search, Reset, OnReply, OnCommand};

INT_PTR CALLBACK Search_IndexedPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Search_PageProc(kPage, page, message, wParam, lParam);
}

}  // namespace

HWND Search_CreateIndexedPage(HWND dialog)
{
    return CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_SEARCH_INDEXED), dialog, Search_IndexedPageProc, 0);
}

void Search_InitIndexedColumns(HWND list)
{
    while (SendMessageA(list, LVM_DELETECOLUMN, 0, 0)) {
    }
    int index = 0;
    Search_AddColumn(list, index++, 0, "ID", 90, LVCFMT_LEFT);
    if (!Config_IsVrelEdition())
        Search_AddColumn(list, index++, IDS_SEARCH_COL_NICKNAME, nullptr, 70, LVCFMT_LEFT);
    Search_AddColumn(list, index++, IDS_SEARCH_COL_NAME, nullptr, 70, LVCFMT_LEFT);
    Search_AddColumn(list, index++, IDS_SEARCH_COL_GENDER, nullptr, 40, LVCFMT_LEFT);
    Search_AddColumn(list, index++, IDS_SEARCH_COL_AGE, nullptr, 40, LVCFMT_LEFT);
    Search_AddColumn(list, index++, IDS_SEARCH_COL_OCCUPATION, nullptr, 70, LVCFMT_LEFT);
    Search_AddColumn(list, index, IDS_SEARCH_COL_REGION, nullptr, 70, LVCFMT_LEFT);
}

const char* Search_OccupationLabel(int code)
{
    const char* label = Code_GetLabel(CODELIST_OCCUPATION, code);
    return label ? label : "";
}

const char* Search_RegionLabel(int code)
{
    const char* label = Code_GetLabel(CODELIST_REGION, code);
    return label ? label : "";
}
