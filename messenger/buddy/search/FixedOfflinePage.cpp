// The own edition's profile search: by name, or by profile with the fixed
// tables of occupations, regions and hobbies.
#include "SearchPages.h"

#include "OfflineResults.h"
#include "PageControls.h"
#include "ResString.h"
#include "ResultRows.h"
#include "SearchIds.h"
#include "SearchLabels.h"
#include "SearchTables.h"
#include "ServiceUrl.h"
#include "SkinRes.h"

#include <commctrl.h>

#include <cstring>
#include <ctime>

namespace {

const int kOfflineSearchService = 0x2111;

bool Starts(const char* name, const char* prefix)
{
    return strncmp(name, prefix, strlen(prefix)) == 0;
}

int CurrentYear()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now.wYear;
}

void ChooseByName(HWND page, bool byName)
{
    for (int control : {IDC_SEARCH_ID, IDC_SEARCH_NICKNAME, IDC_SEARCH_NAME})
        EnableWindow(GetDlgItem(page, control), byName);
    for (int control : {IDC_SEARCH_OCCUPATION, IDC_SEARCH_HOBBY})
        EnableWindow(GetDlgItem(page, control), !byName);
}

void OnInit(HWND page)
{
    Search_FillAgeBandCombo(page, IDC_SEARCH_AGE);
    Search_FillFixedCombo(page, IDC_SEARCH_GENDER, SEARCH_TABLE_GENDER);
    Search_FillFixedCombo(page, IDC_SEARCH_OCCUPATION, SEARCH_TABLE_OCCUPATION);
    Search_FillFixedCombo(page, IDC_SEARCH_REGION, SEARCH_TABLE_REGION);
    Search_FillFixedCombo(page, IDC_SEARCH_HOBBY, SEARCH_TABLE_HOBBY);
    CheckRadioButton(page, IDC_SEARCH_BY_NAME, IDC_SEARCH_BY_PROFILE, IDC_SEARCH_BY_NAME);
    ChooseByName(page, true);
    Search_LimitEdit(page, IDC_SEARCH_ID, 100);
    Search_LimitEdit(page, IDC_SEARCH_NICKNAME, 30);
    Search_LimitEdit(page, IDC_SEARCH_NAME, 30);
}

void Search(HWND page)
{
    Search_BeginResults(page, Search_PageList(page, IDC_FIND_LIST_OFFLINE));
    FixedOfflineForm form;
    form.ByName = IsDlgButtonChecked(page, IDC_SEARCH_BY_PROFILE) != BST_CHECKED;
    if (form.ByName) {
        form.Id = Search_EditText(page, IDC_SEARCH_ID);
        form.NickName = Search_EditText(page, IDC_SEARCH_NICKNAME);
        form.RealName = Search_EditText(page, IDC_SEARCH_NAME);
    } else {
        form.Occupation = Search_SelectedFragment(page, IDC_SEARCH_OCCUPATION);
        form.Hobby = Search_SelectedFragment(page, IDC_SEARCH_HOBBY);
    }
    form.AgeCode = Search_SelectedCode(page, IDC_SEARCH_AGE);
    form.Gender = Search_SelectedFragment(page, IDC_SEARCH_GENDER);
    form.Region = Search_SelectedFragment(page, IDC_SEARCH_REGION);

    char base[kServiceUrlSize] = "";
    int method = SVCURL_GET;
    SvcUrl_GetUrl(base, sizeof base, kOfflineSearchService, "", &method);
    std::string url;
    if (!Search_FixedOfflineUrl(base, form, CurrentYear(), &url)) {
        MessageBoxA(page, Util_GetResString(IDS_SEARCH_NEED_NAME, 1), nullptr, MB_OK);
        EnableWindow(GetDlgItem(page, IDOK), TRUE);
        return;
    }
    Search_SendPageRequest(page, base[0] ? url : std::string(), method, {});
}

void Reset(HWND page)
{
    for (int control : {IDC_SEARCH_ID, IDC_SEARCH_NICKNAME, IDC_SEARCH_NAME})
        SetDlgItemTextA(page, control, "");
    for (int control : {IDC_SEARCH_AGE, IDC_SEARCH_GENDER, IDC_SEARCH_OCCUPATION, IDC_SEARCH_REGION, IDC_SEARCH_HOBBY})
        Search_SelectRow(page, control, 0);
}

void OnReply(HWND page, HWND list, RDF_Resource reply)
{
    Search_FillOfflineResults(page, list, reply, 1);
}

int OnCommand(HWND page, UINT id, LPARAM)
{
    if (id != IDC_SEARCH_BY_NAME && id != IDC_SEARCH_BY_PROFILE)
        return 0;
    ChooseByName(page, id == IDC_SEARCH_BY_NAME);
    return 1;
}

const SearchPageKind kPage = {IDC_FIND_LIST_OFFLINE, 0, OnInit, Search, Reset, OnReply, OnCommand};

INT_PTR CALLBACK Search_FixedOfflinePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Search_PageProc(kPage, page, message, wParam, lParam);
}

}  // namespace

HWND Search_CreateFixedOfflinePage(HWND dialog)
{
    return CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_SEARCH_OFFLINE_FIXED), dialog,
                              Search_FixedOfflinePageProc, 0);
}

void Search_InitFixedOfflineColumns(HWND list)
{
    Search_AddColumn(list, 0, 0, "ID", 70, LVCFMT_LEFT);
    Search_AddColumn(list, 1, IDS_SEARCH_COL_NICKNAME, nullptr, 70, LVCFMT_LEFT);
    Search_AddColumn(list, 2, IDS_SEARCH_COL_NAME, nullptr, 70, LVCFMT_LEFT);
    Search_AddColumn(list, 3, IDS_SEARCH_COL_AGE, nullptr, 40, LVCFMT_LEFT);
    Search_AddColumn(list, 4, IDS_SEARCH_COL_REGION, nullptr, 70, LVCFMT_LEFT);
    Search_AddColumn(list, 5, IDS_SEARCH_COL_GENDER, nullptr, 40, LVCFMT_LEFT);
    Search_AddColumn(list, 6, IDS_SEARCH_COL_OCCUPATION, nullptr, 70, LVCFMT_LEFT);
    Search_AddColumn(list, 7, IDS_SEARCH_COL_HOBBY, nullptr, 70, LVCFMT_LEFT);
}

void Search_SetFixedOfflineColumn(HWND list, int row, const char* name, const char* value)
{
    if (Starts(name, "NickName"))
        Search_SetCell(list, row, 1, value);
    else if (Starts(name, "RealName"))
        Search_SetCell(list, row, 2, value);
    else if (Starts(name, "Birthday"))
        Search_SetCell(list, row, 3, Search_AgeLabelFromBirthday(value));
    else if (Starts(name, "Region"))
        Search_SetCell(list, row, 4, Search_RegionNameByLetter(value));
    else if (Starts(name, "Gender"))
        Search_SetCell(list, row, 5,
                       Util_GetResString(_stricmp(value, "M") == 0 ? IDS_SEARCH_GENDER_MALE : IDS_SEARCH_GENDER_FEMALE, 1));
    else if (Starts(name, "Occupation"))
        Search_SetCell(list, row, 6, value);
    else if (Starts(name, "HobbyDesc"))
        Search_SetCell(list, row, 7, value);
}
