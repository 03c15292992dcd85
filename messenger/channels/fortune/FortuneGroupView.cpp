#include "FortuneViews.h"

#include "Contact.h"
#include "FortuneIds.h"
#include "FortuneViewParts.h"
#include "ListColumn.h"
#include "LangResIds.h"
#include "ResString.h"
#include "SkinnedFrame.h"
#include "TreeOpeners.h"

#include <commctrl.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

const int kColumns = 9;
const int kFirstGrade = 3;
const int kStatusImage = 54;
const int kContext = 40343;

struct CRow {
    int Rank;
    int Image;
    int Values[6];  // scores 0 to 4, the mean
    std::string Name, Id, Age;
};

struct CGroupState {
    const Fortune_CompatRecord* User;
    const Fortune_CompatRecord* Others;
    int Count;
    HINSTANCE Resources;
    HIMAGELIST Images;
    std::vector<CRow> Rows;
    int Descending[kColumns];
    int Chosen;  // the last selected row, -1 before any
};

// The status picture and sort rank of an id. An id that is not a buddy
// has no picture and sorts last; a buddy on the phone shows as busy.
std::pair<int, int> StatusOf(const char* id)
{
    CContact* contact = Contact_FindById(id);
    if (!contact)
        return {-1, 8};
    switch (contact->GetStatusIcon()) {
    case 2:
        return {kStatusImage, 1};
    case 12:
        return {kStatusImage + 2, 2};
    case 14:
        return {kStatusImage + 5, 3};
    case 13:
    case 30:
        return {kStatusImage + 3, 4};
    case 15:
        return {kStatusImage + 4, 5};
    case 16:
        return {kStatusImage + 6, 7};
    default:
        return {kStatusImage + 1, 6};
    }
}

void WriteHeaders(HWND list, const CGroupState& state, int clicked)
{
    static const int kWidths[kColumns] = {20, 70, 40, 62, 62, 62, 62, 62, 62};
    for (int c = 0; c < kColumns; ++c) {
        std::string title;
        if (c == 1)
            title = Util_GetResString(IDS_FORTUNE_COL_ID, 1);
        else if (c == 2)
            title = Util_GetResString(IDS_FORTUNE_COL_AGE, 1);
        else if (c >= kFirstGrade)
            title = Util_GetResString(IDS_FORTUNE_COL_SCORE0 + static_cast<unsigned>(c - kFirstGrade), 1);
        if (c == clicked)
            title += Util_GetResString(state.Descending[c] ? IDS_SORT_DOWN : IDS_SORT_UP, 1);
        FortuneList_SetColumn(list, c, title.c_str(), kWidths[c]);
    }
}

void FillRows(HWND list, const CGroupState& state)
{
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    for (size_t r = 0; r < state.Rows.size(); ++r) {
        const CRow& row = state.Rows[r];
        const int index = static_cast<int>(r);
        FortuneList_InsertRow(list, index, "", row.Image);
        FortuneList_SetCell(list, index, 1, row.Id.c_str(), -1);
        FortuneList_SetCell(list, index, 2, row.Age.c_str(), -1);
        for (int k = 0; k < 6; ++k)
            FortuneList_SetCell(list, index, kFirstGrade + k, "", Fortune_GradeImage(k + 1, row.Values[k]));
    }
}

// < 0, 0, > 0 as a is before, with or after b in the column's order.
int Compare(const CRow& a, const CRow& b, int column)
{
    if (column == 0)
        return a.Rank - b.Rank;
    if (column == 1)
        return strcmp(a.Id.c_str(), b.Id.c_str());
    if (column == 2)
        return strcmp(a.Age.c_str(), b.Age.c_str());
    return a.Values[column - kFirstGrade] - b.Values[column - kFirstGrade];
}

// Neighbours change places only when out of order, so equal rows keep
// their order.
void SortRows(CGroupState* state, int column)
{
    const int sign = state->Descending[column] ? -1 : 1;
    std::vector<CRow>& rows = state->Rows;
    for (size_t pass = 0; pass + 1 < rows.size(); ++pass)
        for (size_t i = 0; i + 1 < rows.size() - pass; ++i)
            if (sign * Compare(rows[i], rows[i + 1], column) > 0)
                std::swap(rows[i], rows[i + 1]);
}

void EnableRowButtons(HWND dialog, bool enable)
{
    for (int control : {IDC_FORTUNE_USER_MENU, IDC_FORTUNE_TALK_MENU, IDOK})
        EnableWindow(GetDlgItem(dialog, control), enable);
}

BOOL OnInit(HWND dialog, CGroupState* state)
{
    SetWindowLongPtrA(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    for (int i = 0; i < state->Count; ++i) {
        const Fortune_CompatRecord& other = state->Others[i];
        Fortune_CompatResults results = {};
        Fortune_CompatScores(state->User, &other, &results);
        CRow row;
        const std::pair<int, int> status = StatusOf(other.Id);
        row.Image = status.first;
        row.Rank = status.second;
        for (int k = 0; k < 5; ++k)
            row.Values[k] = results.Score[k];
        row.Values[5] = results.Score[7];
        row.Name = other.Name;
        row.Id = other.Id;
        row.Age = other.Age;
        state->Rows.push_back(row);
    }
    state->Images = Fortune_LoadGradeImages(state->Resources, 1);
    HWND list = GetDlgItem(dialog, IDC_FORTUNE_LIST);
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                 LVS_EX_GRIDLINES | LVS_EX_SUBITEMIMAGES | LVS_EX_FULLROWSELECT);
    SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(state->Images));
    for (int c = 0; c < kColumns; ++c)
        Util_AddListColumn(list, c, "", 0);
    WriteHeaders(list, *state, -1);
    EnableRowButtons(dialog, false);
    FillRows(list, *state);
    Look_SkinDialog(dialog);
    return TRUE;
}

void OnColumnClick(HWND dialog, CGroupState* state, int column)
{
    if (column < 0 || column >= kColumns)
        return;
    state->Descending[column] = !state->Descending[column];
    HWND list = GetDlgItem(dialog, IDC_FORTUNE_LIST);
    WriteHeaders(list, *state, column);
    SortRows(state, column);
    FillRows(list, *state);
    state->Chosen = -1;
    EnableRowButtons(dialog, false);
}

void OnSelectionChanged(HWND dialog, CGroupState* state)
{
    HWND list = GetDlgItem(dialog, IDC_FORTUNE_LIST);
    int last = -1;
    for (int row = -1; (row = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row),
                                                            LVNI_SELECTED))) >= 0;)
        last = row;
    if (last >= 0)
        state->Chosen = last;
    EnableRowButtons(dialog, last >= 0);
}

// The record of the chosen row, found by its id.
const Fortune_CompatRecord* ChosenRecord(const CGroupState& state)
{
    if (state.Chosen < 0 || state.Chosen >= static_cast<int>(state.Rows.size()))
        return nullptr;
    const std::string& id = state.Rows[static_cast<size_t>(state.Chosen)].Id;
    for (int i = 0; i < state.Count; ++i)
        if (id == state.Others[i].Id)
            return &state.Others[i];
    return nullptr;
}

void OnCommand(HWND dialog, CGroupState* state, int command)
{
    const Fortune_CompatRecord* chosen = ChosenRecord(*state);
    switch (command) {
    case IDCANCEL:
        EndDialog(dialog, 0);
        break;
    case IDOK:
        if (chosen)
            Fortune_ShowPairView(dialog, state->Resources, state->User, chosen);
        break;
    case IDC_FORTUNE_USER_MENU:
        if (chosen)
            Tree_ShowUserMenu(dialog, IDC_FORTUNE_USER_MENU, chosen->Id, 0, 0);
        break;
    case IDC_FORTUNE_TALK_MENU:
        if (chosen)
            Tree_ShowUserTalkMenu(dialog, IDC_FORTUNE_TALK_MENU, chosen->Id, 0, 0, 1);
        break;
    default:
        if (chosen)
            Tree_RunUserCommand(dialog, command, chosen->Id, nullptr, kContext);
        break;
    }
}

INT_PTR CALLBACK GroupCompatibilityDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    CGroupState* state = reinterpret_cast<CGroupState*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
    switch (message) {
    case WM_INITDIALOG:
        return OnInit(dialog, reinterpret_cast<CGroupState*>(lParam));
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (!state || !header || header->idFrom != IDC_FORTUNE_LIST)
            break;
        if (header->code == LVN_COLUMNCLICK)
            OnColumnClick(dialog, state, reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem);
        else if (header->code == LVN_ITEMCHANGED)
            OnSelectionChanged(dialog, state);
        else if (header->code == NM_DBLCLK) {
            OnSelectionChanged(dialog, state);
            OnCommand(dialog, state, IDOK);
        }
        return TRUE;
    }
    case WM_COMMAND:
        if (!state)
            break;
        OnCommand(dialog, state, LOWORD(wParam));
        return TRUE;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    case WM_DESTROY:
        if (state && state->Images)
            ImageList_Destroy(state->Images);
        if (state)
            state->Images = nullptr;
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

}  // namespace

INT_PTR Fortune_ShowGroupDialog(HWND owner, HINSTANCE resources, const Fortune_CompatRecord* user,
                                const Fortune_CompatRecord* others, int count)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    CGroupState state = {user, others, count, resources, nullptr, {}, {}, -1};
    return DialogBoxParamA(resources, "MULTIVIEW", owner, GroupCompatibilityDialog, reinterpret_cast<LPARAM>(&state));
}
