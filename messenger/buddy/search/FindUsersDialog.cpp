// The find-users dialog: its tabs, pages and result lists, and the buttons
// that follow the selection.
#include "FindUsers.h"
#include "FindUsersInternal.h"
#include "ResultRows.h"

#include "PaneLink.h"
#include "SearchIds.h"
#include "SearchPages.h"
#include "ResString.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"

#include <commctrl.h>

#include <cstring>
#include <string>

namespace {

const int kPageCount = 3;
const int kListIds[kPageCount] = {IDC_FIND_LIST_INDEXED, IDC_FIND_LIST_OFFLINE, IDC_FIND_LIST_CHAT_USERS};
const UINT kTabTexts[kPageCount] = {IDS_SEARCH_TAB_INDEXED, IDS_SEARCH_TAB_OFFLINE, IDS_SEARCH_TAB_CHAT_USERS};

// One modal run at a time.
struct FindUsersState {
    CFindUsersRequest* Request = nullptr;
    HWND Pages[kPageCount] = {};
    HIMAGELIST Images = nullptr;
};

FindUsersState g_Find;

void InsertTab(HWND tabs, int page)
{
    const std::string text = Util_GetResString(kTabTexts[page], 1);
    TCITEMA item = {};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = const_cast<char*>(text.c_str());
    item.lParam = page;
    const int index = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    SendMessageA(tabs, TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

// The pages fill the tab control's display area, below its tabs.
void PlacePages(HWND dialog)
{
    HWND tabs = GetDlgItem(dialog, IDC_FIND_TABS);
    RECT area;
    GetWindowRect(tabs, &area);
    SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
    for (HWND page : g_Find.Pages)
        if (page)
            SetWindowPos(page, HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
                         SWP_NOACTIVATE);
}

void InsertTabs(HWND dialog, int mode)
{
    HWND tabs = GetDlgItem(dialog, IDC_FIND_TABS);
    if (g_Find.Pages[1] && mode == FINDUSERS_OFFLINE_ONLY)
        InsertTab(tabs, 1);
    else if (g_Find.Pages[2] && mode == FINDUSERS_CHAT_ONLY)
        InsertTab(tabs, 2);
    else
        InsertTab(tabs, 0);
    if (mode < FINDUSERS_INDEXED_ONLY) {
        if (g_Find.Pages[1])
            InsertTab(tabs, 1);
        if (g_Find.Pages[2])
            InsertTab(tabs, 2);
    }
}

void PrepareLists(HWND dialog)
{
    // The tree pictures' see-through colour is the palette's key, pure blue.
    g_Find.Images = PaneLink_CreateTreeImageList(RGB(0, 0, 255), RGB(255, 255, 255));
    for (int page = 0; page < kPageCount; ++page) {
        HWND list = GetDlgItem(dialog, kListIds[page]);
        Search_PrepareList(list, g_Find.Images, 1);
        if (!g_Find.Request->SingleSelect)
            SetWindowLongPtrA(list, GWL_STYLE, GetWindowLongPtrA(list, GWL_STYLE) & ~static_cast<LONG_PTR>(LVS_SINGLESEL));
    }
    Search_InitIndexedColumns(GetDlgItem(dialog, IDC_FIND_LIST_INDEXED));
    Search_InitOfflineColumns(GetDlgItem(dialog, IDC_FIND_LIST_OFFLINE));
    Search_InitChatUserColumns(GetDlgItem(dialog, IDC_FIND_LIST_CHAT_USERS));
}

void PrepareButtons(HWND dialog)
{
    HWND select = GetDlgItem(dialog, IDC_FIND_SELECT);
    if (g_Find.Request->SelectText[0]) {
        SetWindowTextA(select, g_Find.Request->SelectText);
        ShowWindow(GetDlgItem(dialog, IDC_FIND_USER_MENU), SW_HIDE);
        ShowWindow(GetDlgItem(dialog, IDC_FIND_TALK_MENU), SW_HIDE);
    } else {
        SetWindowTextA(select, Util_GetResString(IDS_SEARCH_JOIN_ROOM, 1));
        SetWindowLongPtrA(select, GWLP_ID, IDC_FIND_JOIN_ROOM);
        ShowWindow(select, SW_HIDE);
    }
}

// The tab whose item data is the page; -1 when the page has no tab.
int TabOfPage(HWND tabs, int page)
{
    const int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        TCITEMA item = {};
        item.mask = TCIF_PARAM;
        if (SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) &&
            item.lParam == page)
            return index;
    }
    return -1;
}

void OnInit(HWND dialog, CFindUsersRequest* request)
{
    g_Find = FindUsersState();
    g_Find.Request = request;
    g_Find.Pages[0] = Search_CreateIndexedPage(dialog);
    g_Find.Pages[1] = Search_CreateOfflinePage(dialog);
    g_Find.Pages[2] = Search_CreateChatUserPage(dialog);
    // The tabs first: the pages go below them.
    InsertTabs(dialog, request->Mode);
    PlacePages(dialog);
    PrepareLists(dialog);
    PrepareButtons(dialog);
    int page = request->Mode % kPageCount;
    // A mode that names a missing page shows the indexed page.
    if (!g_Find.Pages[page])
        page = 0;
    FindUsers_ShowPage(dialog, page);
    HWND tabs = GetDlgItem(dialog, IDC_FIND_TABS);
    SendMessageA(tabs, TCM_SETCURSEL, static_cast<WPARAM>(TabOfPage(tabs, page) < 0 ? 0 : TabOfPage(tabs, page)), 0);
    Look_SkinDialog(dialog);
}

}  // namespace

int FindUsers_CurrentPage(HWND dialog)
{
    HWND tabs = GetDlgItem(dialog, IDC_FIND_TABS);
    const LRESULT current = SendMessageA(tabs, TCM_GETCURSEL, 0, 0);
    TCITEMA item = {};
    item.mask = TCIF_PARAM;
    if (current < 0 || !SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(current), reinterpret_cast<LPARAM>(&item)))
        return 0;
    return static_cast<int>(item.lParam);
}

HWND FindUsers_GetCurrentList(HWND dialog)
{
    return GetDlgItem(dialog, kListIds[FindUsers_CurrentPage(dialog)]);
}

HWND FindUsers_GetPage(int page)
{
    return page >= 0 && page < kPageCount ? g_Find.Pages[page] : nullptr;
}

CFindUsersRequest* FindUsers_GetRequest(void)
{
    return g_Find.Request;
}

void FindUsers_ShowPage(HWND dialog, int page)
{
    for (int other = 0; other < kPageCount; ++other) {
        if (g_Find.Pages[other])
            ShowWindow(g_Find.Pages[other], other == page ? SW_SHOW : SW_HIDE);
        ShowWindow(GetDlgItem(dialog, kListIds[other]), other == page ? SW_SHOW : SW_HIDE);
    }
    if (HWND join = GetDlgItem(dialog, IDC_FIND_JOIN_ROOM))
        ShowWindow(join, page == 2 ? SW_SHOW : SW_HIDE);
    FindUsers_FollowSelection(dialog);
}

void FindUsers_FollowSelection(HWND dialog)
{
    HWND list = FindUsers_GetCurrentList(dialog);
    const int selected = static_cast<int>(SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0));
    EnableWindow(GetDlgItem(dialog, IDC_FIND_USER_MENU), selected == 1);
    EnableWindow(GetDlgItem(dialog, IDC_FIND_TALK_MENU), selected >= 1);
    if (HWND join = GetDlgItem(dialog, IDC_FIND_JOIN_ROOM))
        EnableWindow(join, selected == 1);
}

INT_PTR CALLBACK FindUsers_DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        OnInit(dialog, reinterpret_cast<CFindUsersRequest*>(lParam));
        return TRUE;
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom == IDC_FIND_TABS && header->code == TCN_SELCHANGE) {
            FindUsers_ShowPage(dialog, FindUsers_CurrentPage(dialog));
            return TRUE;
        }
        if (header->code == LVN_ITEMCHANGED) {
            // Only the selection moves the buttons: a filled cell or a new
            // status icon, a notice each, does not.
            const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
            if ((change->uChanged & LVIF_STATE) && ((change->uOldState ^ change->uNewState) & LVIS_SELECTED))
                FindUsers_FollowSelection(dialog);
            return TRUE;
        }
        // A range of rows selected at once (shift and click).
        if (header->code == LVN_ODSTATECHANGED) {
            FindUsers_FollowSelection(dialog);
            return TRUE;
        }
        if (header->code == NM_DBLCLK) {
            PostMessageA(dialog, WM_COMMAND, 40007, 0);
            return TRUE;
        }
        break;
    }
    case WM_COMMAND:
        if (FindUsers_OnCommand(dialog, LOWORD(wParam)))
            return TRUE;
        break;
    case WM_DESTROY:
        if (g_Find.Images)
            ImageList_Destroy(g_Find.Images);
        g_Find = FindUsersState();
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

CFindUsersRequest::CFindUsersRequest()
    : Title(), SelectText(), SingleSelect(1), Mode(0), ResultCount(0), Results(nullptr)
{
}

CFindUsersRequest::~CFindUsersRequest()
{
    delete[] Results;
}

INT_PTR Search_ShowFindUsersDialog(HINSTANCE, HWND owner, CFindUsersRequest* request)
{
    if (!request)
        return 2;
    return DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_FIND_USERS), owner, FindUsers_DlgProc,
                           reinterpret_cast<LPARAM>(request));
}
