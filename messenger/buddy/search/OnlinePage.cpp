#include "OnlinePage.h"

#include "MainSearch.h"

#include "Age.h"
#include "FortuneCalendar.h"
#include "MainState.h"
#include "OnlineOptions.h"
#include "PageControls.h"
#include "ProfileCodes.h"
#include "ProfileIds.h"
#include "ResString.h"
#include "SearchIds.h"
#include "Session.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"
#include "rdflib.h"

#include <commctrl.h>
#include <prsht.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const UINT kSaveBuddyList = 40157;
const int kRealNameChars = 511;

COnlineOption g_Record;
int g_DefaultMatchBand;

// The own-profile and wanted-value combos, in the record's order, and the
// code list each shows.
const int kOwnCombos[6] = {1078, 1079, 1080, 1081, 1082, 1083};
const int kWantedCombos[6] = {1072, 1073, 1074, 1075, 1076, 1077};
const int kComboLists[6] = {CODELIST_GENDER, CODELIST_AGE_BAND, CODELIST_REGION,
                            CODELIST_OCCUPATION, CODELIST_HOBBY, CODELIST_STYLE};

// The controls that follow whether the page is enabled at all.
const int kProfileControls[] = {IDC_ONLINE_FULL_ID, IDC_ONLINE_NICKNAME, IDC_ONLINE_REAL_NAME, 1078,
                                IDC_ONLINE_YEAR,    IDC_ONLINE_MONTH,    IDC_ONLINE_DAY,       IDC_ONLINE_BIRTH_HOUR,
                                IDC_ONLINE_LUNAR,   IDC_ONLINE_LEAP,     IDC_ONLINE_NOTICE,    1080,
                                1081,               1082,                1083};

RDF_Resource Options(void)
{
    return RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 1);
}

bool IsSetAnyCase(const char* value)
{
    return value && _stricmp(value, "Set") == 0;
}

bool IsChecked(HWND page, int control)
{
    return IsDlgButtonChecked(page, control) == BST_CHECKED;
}

void Enable(HWND page, int control, bool enable)
{
    EnableWindow(GetDlgItem(page, control), enable ? TRUE : FALSE);
}

void StoreNumber(RDF_Resource options, const char* name, int value)
{
    RDF_SetProperty(options, name, std::to_string(value).c_str());
}

int* OwnFields(COnlineOption* record, int index)
{
    int* fields[6] = {&record->MyGender, &record->MyAge, &record->MyRegion,
                      &record->MyOccupation, &record->MyHobby, &record->MyStyle};
    return fields[index];
}

int* WantedFields(COnlineOption* record, int index)
{
    int* fields[6] = {&record->OpGender, &record->OpAge, &record->OpRegion,
                      &record->OpOccupation, &record->OpHobby, &record->OpStyle};
    return fields[index];
}

// The item data of the selected row; `none` without a selection.
int SelectedData(HWND page, int control, int none)
{
    const LRESULT row = SendDlgItemMessageA(page, control, CB_GETCURSEL, 0, 0);
    if (row < 0)
        return none;
    return static_cast<int>(SendDlgItemMessageA(page, control, CB_GETITEMDATA, static_cast<WPARAM>(row), 0));
}

struct BirthFields {
    Fortune_DateStruct Date;
    int Lunar;
    int HourCode;
};

BirthFields ReadBirth(HWND page)
{
    BirthFields birth = {};
    birth.Date.Year = static_cast<int16_t>(GetDlgItemInt(page, IDC_ONLINE_YEAR, nullptr, FALSE));
    birth.Date.Month = static_cast<int16_t>(GetDlgItemInt(page, IDC_ONLINE_MONTH, nullptr, FALSE));
    birth.Date.Day = static_cast<int16_t>(GetDlgItemInt(page, IDC_ONLINE_DAY, nullptr, FALSE));
    birth.Date.Leap = IsChecked(page, IDC_ONLINE_LEAP) ? 1 : 0;
    birth.Lunar = IsChecked(page, IDC_ONLINE_LUNAR) ? 1 : 0;
    birth.HourCode = SelectedData(page, IDC_ONLINE_BIRTH_HOUR, -1);
    return birth;
}

int RefuseBirthday(HWND page, int control)
{
    Util_InfoBox(page, IDS_ONLINE_BAD_BIRTHDAY);
    SetFocus(GetDlgItem(page, control));
    return 0;
}

void Refuse(HWND page, UINT text)
{
    const std::string caption = Util_GetResString(IDS_SEARCH_CAPTION, 1);
    MessageBoxA(page, Util_GetResString(text, 1), caption.c_str(), MB_OK);
}

void ShowBirthday(HWND page, const char* birthday)
{
    const std::string text = birthday;
    SetDlgItemTextA(page, IDC_ONLINE_YEAR, text.substr(0, 4).c_str());
    if (text.size() > 7) {
        SetDlgItemTextA(page, IDC_ONLINE_MONTH, text.substr(4, 2).c_str());
        SetDlgItemTextA(page, IDC_ONLINE_DAY, text.substr(6, 2).c_str());
    }
    if (text.size() > 9) {
        const int row = Search_BirthHourRow(atoi(text.substr(8, 2).c_str()));
        if (row > 0)
            Search_SelectRow(page, IDC_ONLINE_BIRTH_HOUR, row);
    }
}

void OnInit(HWND page)
{
    RDF_Resource options = Options();
    SetDlgItemTextA(page, IDC_ONLINE_FULL_ID, g_Session.GetFullId());
    SetDlgItemTextA(page, IDC_ONLINE_NICKNAME, g_Session.GetNickName());
    const char* realName = RDF_GetProperty(options, "RealName");
    if (!realName)
        realName = g_Session.GetLoginProperty("RealName");
    SendDlgItemMessageA(page, IDC_ONLINE_REAL_NAME, EM_LIMITTEXT, kRealNameChars, 0);
    SetDlgItemTextA(page, IDC_ONLINE_REAL_NAME, realName ? realName : "");
    Search_LimitEdit(page, IDC_ONLINE_YEAR, 4);
    Search_LimitEdit(page, IDC_ONLINE_MONTH, 2);
    Search_LimitEdit(page, IDC_ONLINE_DAY, 2);
    Search_FillCodeCombo(page, IDC_ONLINE_BIRTH_HOUR, CODELIST_BIRTH_HOUR);

    const bool takePart = IsSetAnyCase(RDF_GetProperty(options, "OnlineOption"));
    if (!takePart)
        RDF_SetProperty(options, "OnlineOption", "Unset");
    CheckDlgButton(page, IDC_ONLINE_TAKE_PART, takePart ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(page, IDC_ONLINE_RANDOM,
                   IsSetAnyCase(RDF_GetProperty(options, "RandomOption")) ? BST_CHECKED : BST_UNCHECKED);
    const char* match = RDF_GetProperty(options, "MatchOption");
    CheckDlgButton(page, IDC_ONLINE_MATCH, match && strcmp(match, "Set") == 0 ? BST_CHECKED : BST_UNCHECKED);

    if (const char* birthday = RDF_GetProperty(options, "Birthday"))
        ShowBirthday(page, birthday);

    Search_ReadOnlineOptions(&g_Record);
    for (int i = 0; i < 6; ++i) {
        Search_FillCodeCombo(page, kOwnCombos[i], kComboLists[i]);
        Search_FillCodeCombo(page, kWantedCombos[i], kComboLists[i]);
        Search_SelectCode(page, kOwnCombos[i], *OwnFields(&g_Record, i));
        Search_SelectCode(page, kWantedCombos[i], *WantedFields(&g_Record, i));
    }

    g_DefaultMatchBand = Search_GetOwnAgeBand();
    const int band = Search_GetMatchAge();
    if (band >= 1 && band <= 8)
        CheckRadioButton(page, IDC_ONLINE_MATCH_BAND_1, IDC_ONLINE_MATCH_BAND_8, IDC_ONLINE_MATCH_BAND_1 + band - 1);
    // The own age band follows the birthday; it is never chosen by hand.
    Search_EnableOnlineControls(page, takePart);
    Enable(page, IDC_ONLINE_MY_AGE, false);
    Enable(page, IDOK, true);
    Look_SkinDialog(page);
}

// The checks and savers in the order the page applies them; 1 when the
// profile and the wanted values were valid.
int CheckAndSaveProfile(HWND page)
{
    return Search_CheckBirthday(page) && Search_SaveMyProfile(page) && Search_CheckRandomOptions(page);
}

void SaveProposalsAndRegister(HWND page)
{
    if (Search_SaveRandomOptions(page) && Search_SaveMatchOptions(page)) {
        Search_SendOnlineRegistration(Main_GetWindow());
        PostMessageA(Main_GetWindow(), WM_COMMAND, kSaveBuddyList, 0);
    }
    Search_ReadOnlineOptions(&g_Record);
}

bool IsSheetsCurrentPage(HWND page)
{
    HWND sheet = GetParent(page);
    return sheet && reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)) == page;
}

void OnCommand(HWND page, int id)
{
    switch (id) {
    case IDC_ONLINE_TAKE_PART:
        Search_EnableOnlineControls(page, IsChecked(page, IDC_ONLINE_TAKE_PART));
        return;
    case IDC_ONLINE_RANDOM:
        Search_EnableRandomOptionControls(page, IsChecked(page, IDC_ONLINE_RANDOM));
        return;
    case IDC_ONLINE_MATCH:
        Search_EnableMatchAgeControls(page, IsChecked(page, IDC_ONLINE_MATCH));
        return;
    case IDC_ONLINE_NOTICE:
        DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_SEARCH_NOTICE), page, Search_NoticeDlgProc, 0);
        return;
    case IDOK:
        if (!CheckAndSaveProfile(page))
            return;
        EndDialog(page, 1);
        SaveProposalsAndRegister(page);
        return;
    case IDCANCEL:
        EndDialog(page, 0);
        return;
    default:
        if (id >= IDC_ONLINE_MATCH_BAND_1 && id <= IDC_ONLINE_MATCH_BAND_8)
            CheckRadioButton(page, IDC_ONLINE_MATCH_BAND_1, IDC_ONLINE_MATCH_BAND_8, id);
        return;
    }
}

}  // namespace

COnlineOption* Search_GetOnlineOption(void)
{
    return &g_Record;
}

int Search_CheckMyProfile(HWND page)
{
    g_Record.MyGender = Search_SelectedCode(page, 1078);
    g_Record.MyRegion = Search_SelectedCode(page, 1080);
    g_Record.MyOccupation = Search_SelectedCode(page, 1081);
    g_Record.MyHobby = Search_SelectedCode(page, 1082);
    g_Record.MyStyle = Search_SelectedCode(page, 1083);
    if (g_Record.MyGender && g_Record.MyRegion && g_Record.MyOccupation && g_Record.MyHobby && g_Record.MyStyle)
        return 1;
    Refuse(page, IDS_ONLINE_INCOMPLETE);
    return 0;
}

int Search_CheckRandomOptions(HWND page)
{
    g_Record.RandomOption = IsChecked(page, IDC_ONLINE_RANDOM) ? 1 : 0;
    int given = 0;
    for (int i = 0; i < 6; ++i) {
        *WantedFields(&g_Record, i) = Search_SelectedCode(page, kWantedCombos[i]);
        given += *WantedFields(&g_Record, i) != 0;
    }
    if (!g_Record.RandomOption || given >= 3)
        return 1;
    Refuse(page, IDS_SEARCH_FEW_CRITERIA);
    return 0;
}

int Search_CheckBirthday(HWND page)
{
    if (!IsChecked(page, IDC_ONLINE_TAKE_PART))
        return 1;
    const BirthFields birth = ReadBirth(page);
    if (birth.HourCode < 0)
        return RefuseBirthday(page, IDC_ONLINE_BIRTH_HOUR);
    if (!Fortune_IsValidDate(&birth.Date, birth.Lunar))
        return RefuseBirthday(page, IDC_ONLINE_YEAR);
    return 1;
}

int Search_SaveMyProfile(HWND page)
{
    // The profile's controls are disabled while the user does not take
    // part, so only a user who takes part is asked to complete it.
    const bool takePart = IsChecked(page, IDC_ONLINE_TAKE_PART);
    if (takePart && !Search_CheckMyProfile(page))
        return 0;
    RDF_Resource options = Options();
    const std::string name = Search_EditText(page, IDC_ONLINE_REAL_NAME).substr(0, kRealNameChars);
    if (!name.empty()) {
        RDF_SetProperty(options, "RealName", name.c_str());
        if (Config_IsVrelEdition()) {
            RDF_SetProperty(g_Session.GetLoginResult(), "NickName", name.c_str());
            g_Session.SetNickName(name.c_str());
        }
    }
    RDF_SetProperty(options, "OnlineOption", takePart ? "Set" : "Unset");
    if (!takePart)
        return 1;
    StoreNumber(options, "MyGender", g_Record.MyGender);
    StoreNumber(options, "MyRegion", g_Record.MyRegion);
    StoreNumber(options, "MyOccupation", g_Record.MyOccupation);
    StoreNumber(options, "MyHobby", g_Record.MyHobby);
    StoreNumber(options, "MyStyle", g_Record.MyStyle);
    if (!Search_CheckBirthday(page))
        return 0;
    const BirthFields birth = ReadBirth(page);
    if (Config_IsVrelEdition() && birth.Date.Year > 2000)
        return RefuseBirthday(page, IDC_ONLINE_YEAR);
    char birthday[kBirthCodeSize];
    // A lunar day the calendar cannot turn into a solar one is refused
    // rather than stored as an empty birthday.
    if (!Util_FormatBirthCode(birthday, birth.Date.Year, birth.Date.Month, birth.Date.Day, birth.HourCode, birth.Lunar,
                              birth.Date.Leap))
        return RefuseBirthday(page, IDC_ONLINE_YEAR);
    RDF_SetProperty(options, "Birthday", birthday);
    RDF_SetProperty(g_Session.GetLoginResult(), "Birthday", birthday);
    g_Record.MyAge = Search_AgeBandOfBirthday(birthday);
    StoreNumber(options, "MyAge", g_Record.MyAge);
    return 1;
}

int Search_SaveRandomOptions(HWND page)
{
    if (!Search_CheckRandomOptions(page))
        return 0;
    RDF_Resource options = Options();
    RDF_SetProperty(options, "RandomOption", g_Record.RandomOption ? "Set" : "Unset");
    StoreNumber(options, "OpGender", g_Record.OpGender);
    StoreNumber(options, "OpAge", g_Record.OpAge);
    StoreNumber(options, "OpRegion", g_Record.OpRegion);
    StoreNumber(options, "OpOccupation", g_Record.OpOccupation);
    StoreNumber(options, "OpHobby", g_Record.OpHobby);
    StoreNumber(options, "OpStyle", g_Record.OpStyle);
    return 1;
}

int Search_SaveMatchOptions(HWND page)
{
    int band = g_DefaultMatchBand;
    for (int id = IDC_ONLINE_MATCH_BAND_1; id <= IDC_ONLINE_MATCH_BAND_8; ++id)
        if (IsChecked(page, id)) {
            band = id - IDC_ONLINE_MATCH_BAND_1 + 1;
            break;
        }
    RDF_Resource options = Options();
    if (IsChecked(page, IDC_ONLINE_MATCH)) {
        RDF_SetProperty(options, "MatchOption", "Set");
        StoreNumber(options, "OpMatchAge", band);
    } else {
        RDF_SetProperty(options, "MatchOption", "Unset");
    }
    return 1;
}

void Search_EnableOnlineControls(HWND page, int enable)
{
    const bool on = enable && IsChecked(page, IDC_ONLINE_TAKE_PART);
    Enable(page, IDC_ONLINE_RANDOM, on);
    Enable(page, IDC_ONLINE_MATCH, on);
    Search_EnableRandomOptionControls(page, on && IsChecked(page, IDC_ONLINE_RANDOM));
    Search_EnableMatchAgeControls(page, on && IsChecked(page, IDC_ONLINE_MATCH));
    for (int control : kProfileControls)
        Enable(page, control, enable != 0);
}

void Search_EnableRandomOptionControls(HWND page, int enable)
{
    for (int control : kWantedCombos)
        Enable(page, control, enable != 0);
}

void Search_EnableMatchAgeControls(HWND page, int enable)
{
    for (int id = IDC_ONLINE_MATCH_BAND_1; id <= IDC_ONLINE_MATCH_BAND_8; ++id)
        Enable(page, id, enable != 0);
}

void Search_CenterWindow(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    SetWindowPos(window, nullptr, (GetSystemMetrics(SM_CXFULLSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYFULLSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK Search_OnlinePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        OnInit(page);
        if (!(GetWindowLongPtrA(page, GWL_STYLE) & WS_CHILD))
            Search_CenterWindow(page);
        return TRUE;
    case WM_COMMAND:
        OnCommand(page, LOWORD(wParam));
        return TRUE;
    case WM_NOTIFY:
        if (reinterpret_cast<const NMHDR*>(lParam)->code == PSN_APPLY && IsSheetsCurrentPage(page)) {
            const int valid = CheckAndSaveProfile(page);
            if (valid)
                SaveProposalsAndRegister(page);
            SetWindowLongPtrA(page, DWLP_MSGRESULT, valid ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return Look_DefDlgProc(page, message, wParam, lParam);
}

INT_PTR Search_ShowOnlineOptionsPage(HINSTANCE, HWND owner)
{
    return DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_ONLINE_OPTIONS), owner, Search_OnlinePageProc,
                           0);
}
