// The address book window's procedure and its commands.
#include "AddrBookWindow.h"
#include "AddrBookColumns.h"
#include "AddrBookIds.h"
#include "AddrBookSort.h"
#include "AddrBookStore.h"

#include "BuddyListPane.h"
#include "Contact.h"
#include "DrawingBlit.h"
#include "FindUsers.h"
#include "LangResIds.h"
#include "LogSink.h"
#include "ResString.h"
#include "ResourceAttachment.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"
#include "TreeImages.h"
#include "TreeItem.h"
#include "TreeOpeners.h"
#include "UrlOpener.h"
#include "rdflib.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

HWND g_Window;
HIMAGELIST g_Images;
int g_SortRow = 1;
int g_Ascending = 1;

HWND List(HWND window)
{
    return GetDlgItem(window, IDC_AB_LIST);
}

bool HasText(const char* text)
{
    return text && *text;
}

RDF_Resource EntryOfRow(HWND list, int row)
{
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    if (!SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return nullptr;
    return reinterpret_cast<RDF_Resource>(item.lParam);
}

std::vector<int> SelectedRows(HWND list)
{
    std::vector<int> rows;
    for (int row = ListView_GetNextItem(list, -1, LVNI_SELECTED); row >= 0;
         row = ListView_GetNextItem(list, row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

RDF_Resource FirstSelected(HWND window)
{
    const int row = ListView_GetNextItem(List(window), -1, LVNI_SELECTED);
    return row >= 0 ? EntryOfRow(List(window), row) : nullptr;
}

void Save(HWND window)
{
    if (!AddrBook_Save()) {
        LogSink_Printf("AddrBook_Save failed\n");
        MessageBoxA(window, Util_GetResString(IDS_AB_SAVE_FAILED, 0), Util_GetResString(IDS_BOX_CAPTION, 1),
                    MB_OK | MB_ICONWARNING);
    }
}

void Sort(HWND window)
{
    ListView_SortItems(List(window), AddrBook_CompareRows, AddrBook_SortParam(g_SortRow, g_Ascending));
}

// ids and names of the selected entries, each followed by a blank.
void SelectedIdsAndNames(HWND window, bool onlyReachable, std::string* ids, std::string* names)
{
    HWND list = List(window);
    for (int row : SelectedRows(list)) {
        RDF_Resource entry = EntryOfRow(list, row);
        const char* id = entry ? RDF_GetProperty(entry, "ID") : nullptr;
        if (!HasText(id))
            continue;
        if (onlyReachable) {
            CContact* contact = Contact_FindById(id);
            if (!contact || !contact->IsOnline() || !contact->IsReachable(1))
                continue;
        }
        const char* name = AddrBook_DisplayName(entry);
        *ids += std::string(id) + " ";
        *names += std::string(HasText(name) ? name : id) + " ";
    }
}

void SelectRow(HWND list, int row)
{
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(list, row, FALSE);
}

int RunEntryDialog(HWND window, RDF_Resource entry, const char* mode, int templateId)
{
    RDF_SetProperty(entry, "ABMode", mode);
    return static_cast<int>(DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(templateId), window,
                                            AddrBook_EntryDlgProc, reinterpret_cast<LPARAM>(entry)));
}

void ViewEntry(HWND window)
{
    RDF_Resource entry = FirstSelected(window);
    if (!entry)
        return;
    const int result = RunEntryDialog(window, entry, "View", IDD_ADDRBOOK_VIEW);
    const char* id = RDF_GetProperty(entry, "ID");
    const char* mail = RDF_GetProperty(entry, "ABRealName");
    const char* home = RDF_GetProperty(entry, "ABURL");
    if (result == IDC_AB_MESSAGE && HasText(id))
        Tree_OpenMessageDialog(id, AddrBook_DisplayName(entry), window, nullptr);
    else if (result == IDC_AB_WRITEMAIL && HasText(mail))
        Cmd_WriteMailTo(mail);
    else if (result == IDC_AB_OPENURL && HasText(home))
        Cmd_OpenUrl(home, nullptr, nullptr);
}

void EditEntry(HWND window)
{
    RDF_Resource entry = FirstSelected(window);
    if (!entry || RunEntryDialog(window, entry, "Edit", IDD_ADDRBOOK_ENTRY) != 1)
        return;
    const int row = AddrBook_FindRow(List(window), entry);
    if (row >= 0)
        AddrBook_UpdateRow(List(window), entry, row, 0);
    Save(window);
}

void AddResource(HWND window, RDF_Resource resource)
{
    HWND list = List(window);
    RDF_Resource book = AddrBook_GetList();
    if (!resource || !book)
        return;
    int row = AddrBook_FindRow(list, resource);
    if (row < 0) {
        char id[512];
        AddrBook_GetUserId(resource, id, sizeof id);
        RDF_SetProperty(resource, "QPN", id);
        const char* nick = RDF_GetProperty(resource, "NickName");
        if (HasText(nick))
            RDF_SetProperty(resource, "ABNickName", nick);
        RDF_SetProperty(resource, "ABMode", "New");
        RDF_SetProperty(resource, "ABCreatedDate", "");
        row = AddrBook_InsertRow(list, resource);
        RDF_AppendChild(book, resource);
        Save(window);
    }
    if (row >= 0)
        SelectRow(list, row);
}

// Adds the user the find-users dialog returns; a user the book shows
// already is only selected.
void AddFoundUser(HWND window)
{
    CFindUsersRequest request;
    lstrcpynA(request.Title, Util_GetResString(IDS_AB_FIND_TITLE, 1), sizeof request.Title);
    lstrcpynA(request.SelectText, Util_GetResString(IDS_AB_FIND_OK, 1), sizeof request.SelectText);
    request.SingleSelect = 1;
    if (Search_ShowFindUsersDialog(GetResourceHandle(), window, &request) != 1 || request.ResultCount < 1)
        return;
    const FindUsersResult& found = request.Results[0];
    HWND list = List(window);
    RDF_Resource book = AddrBook_GetList();
    RDF_Resource entry = RDF_GetResource(RDFLib_GetDB(), ("pmtp:///" + std::string(found.Id)).c_str(), 1);
    if (!book || !entry)
        return;
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    int row = AddrBook_FindRow(list, entry);
    if (row < 0) {
        RDF_SetProperty(entry, "QPN", found.Id);
        // The entry dialog shows whom the user adds.
        RDF_SetProperty(entry, "ID", found.Id);
        RDF_SetProperty(entry, "ABNickName", found.Name);
        RDF_SetProperty(entry, "ABCreatedDate", "");
        if (RunEntryDialog(window, entry, "New", IDD_ADDRBOOK_ENTRY) != 1)
            return;
        row = AddrBook_InsertRow(list, entry);
        RDF_AppendChild(book, entry);
        Save(window);
    } else {
        const std::string caption = Util_GetResString(IDS_BOX_CAPTION, 1);
        char text[512];
        snprintf(text, sizeof text, Util_GetResString(IDS_AB_ALREADY, 0), found.Name);
        MessageBoxA(window, text, caption.c_str(), MB_OK | MB_ICONINFORMATION);
    }
    if (row >= 0)
        SelectRow(list, row);
}

// Deletes the buddy's items from the buddy list as long as the first item
// that shows it is one of the user's own buddies.
void DeleteBuddyItems(RDF_Resource entry)
{
    for (int guard = 0; guard < 1000; ++guard) {
        CTreeItemList* items = Contact_GetItemList(entry, 0);
        CTreeItem* item = items ? items->First() : nullptr;
        if (!item || item->GetKind() != TREE_KIND_OWN_BUDDY)
            return;
        BuddyList_DeleteItem(item);
    }
}

void DeleteSelected(HWND window)
{
    HWND list = List(window);
    RDF_Resource book = AddrBook_GetList();
    RDF_Resource root = RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), 0);
    // A copy: the text ring turns over within the loop.
    const std::string caption = Util_GetResString(IDS_BOX_CAPTION, 1);
    std::vector<RDF_Resource> chosen;
    for (int row : SelectedRows(list))
        chosen.push_back(EntryOfRow(list, row));
    for (RDF_Resource entry : chosen) {
        const int row = AddrBook_FindRow(list, entry);
        if (!entry || !root || !RDF_FindDescendant(root, entry)) {
            if (MessageBoxA(window, Util_GetResString(IDS_AB_DELETE_ENTRY, 0), caption.c_str(),
                            MB_YESNO | MB_ICONQUESTION) != IDYES)
                continue;
        } else {
            char question[1024];
            snprintf(question, sizeof question, Util_GetResString(IDS_AB_DELETE_BUDDY, 0),
                     AddrBook_DisplayName(entry) ? AddrBook_DisplayName(entry) : "",
                     RDF_GetProperty(entry, "ID") ? RDF_GetProperty(entry, "ID") : "");
            const int answer = MessageBoxA(window, question, caption.c_str(), MB_YESNOCANCEL | MB_ICONQUESTION);
            if (answer == IDCANCEL)
                break;
            if (answer == IDNO) {
                ListView_SetItemState(list, row, 0, LVIS_SELECTED);
                continue;
            }
            DeleteBuddyItems(entry);
        }
        if (row >= 0)
            ListView_DeleteItem(list, row);
        if (entry && book)
            RDF_RemoveChild(book, entry);
    }
    Save(window);
    AddrBook_UpdateButtons(window);
}

void ChooseColumns(HWND window)
{
    if (DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_ADDRBOOK_COLUMNS), window,
                        AddrBook_ColumnsDlgProc, 0) != 1)
        return;
    HWND list = List(window);
    AddrBookColumn* columns = AddrBook_GetColumns();
    for (int row = 1; row < kAddrBookColumnCount; ++row) {
        if (columns[row].ListColumn > 0)
            AddrBook_WriteIniInt(columns[row].Key, "Width", ListView_GetColumnWidth(list, columns[row].ListColumn),
                                 AddrBook_GetIniPath());
        columns[row].ListColumn = -1;
    }
    ListView_DeleteAllItems(list);
    for (int column = kAddrBookColumnCount; column >= 0; --column)
        ListView_DeleteColumn(list, column);
    g_SortRow = 1;
    g_Ascending = 1;
    AddrBook_FillList(window, list, AddrBook_GetList(), g_SortRow, g_Ascending);
    AddrBook_MarkSortColumn(list, 0, g_SortRow, g_Ascending);
    AddrBook_UpdateButtons(window);
}

void ShowMoreMenu(HWND window)
{
    HMENU menu = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(IDM_ADDRBOOK));
    HMENU popup = menu ? GetSubMenu(menu, IDM_ADDRBOOK_SUBMENU) : nullptr;
    if (!popup) {
        if (menu)
            DestroyMenu(menu);
        return;
    }
    const size_t selected = SelectedRows(List(window)).size();
    if (selected == 0)
        for (UINT id : {1u, static_cast<UINT>(IDC_AB_EDIT), static_cast<UINT>(IDC_AB_DELETE)})
            EnableMenuItem(popup, id, MF_BYCOMMAND | MF_GRAYED);
    if (selected > 1)
        for (UINT id : {1u, static_cast<UINT>(IDC_AB_EDIT)})
            EnableMenuItem(popup, id, MF_BYCOMMAND | MF_GRAYED);
    RECT button;
    GetWindowRect(GetDlgItem(window, IDC_AB_MORE), &button);
    TrackPopupMenu(popup, TPM_RIGHTALIGN | TPM_LEFTBUTTON, button.right, button.bottom, 0, window, nullptr);
    DestroyMenu(menu);
}

void OnCommand(HWND window, UINT id, LPARAM lParam)
{
    HWND list = List(window);
    RDF_Resource first = FirstSelected(window);
    const char* firstId = first ? RDF_GetProperty(first, "ID") : nullptr;
    std::string ids, names;
    switch (id) {
    case IDOK:
        ViewEntry(window);
        return;
    case IDCANCEL:
        ShowWindow(window, SW_HIDE);
        return;
    case IDC_AB_ADD:
        AddFoundUser(window);
        return;
    case IDC_AB_COLUMNS:
        ChooseColumns(window);
        return;
    case IDC_AB_PROFILE:
        if (HasText(firstId))
            Tree_OpenProfile(firstId, window);
        return;
    case IDC_AB_DELETE:
    case 40015:
        DeleteSelected(window);
        return;
    case IDC_AB_MESSAGE:
    case 40007:
        SelectedIdsAndNames(window, false, &ids, &names);
        if (!ids.empty())
            Tree_OpenMessageDialog(ids.c_str(), names.c_str(), window, nullptr);
        return;
    case IDC_AB_EDIT:
        EditEntry(window);
        return;
    case IDC_AB_USERMENU:
        if (HasText(firstId))
            Tree_ShowUserMenu(window, IDC_AB_USERMENU, firstId, 0, 0);
        return;
    case 6033:
        SelectedIdsAndNames(window, false, &ids, &names);
        if (!ids.empty())
            Tree_OpenChatRequestDialog(ids.c_str(), names.c_str(), window);
        return;
    case IDC_AB_TALK:
        if (HasText(firstId))
            Tree_ShowUserTalkMenu(window, IDC_AB_TALK, firstId, 0, 0, SelectedRows(list).size() == 1);
        return;
    case IDC_AB_MORE:
        ShowMoreMenu(window);
        return;
    case 40071:
        SelectedIdsAndNames(window, true, &ids, &names);
        if (!ids.empty())
            Tree_OpenChatInviteDialog(ids.c_str(), names.c_str());
        return;
    case kAddrBookAddResource:
        AddResource(window, reinterpret_cast<RDF_Resource>(lParam));
        return;
    case kAddrBookMergeProfile:
    case kAddrBookProfileReply:
        if (AddrBook_MergeProfileReply(list, reinterpret_cast<RDF_Resource>(lParam)))
            Save(window);
        return;
    case kAddrBookRefreshResource:
        for (int row = 0; row < ListView_GetItemCount(list); ++row)
            if (EntryOfRow(list, row) == reinterpret_cast<RDF_Resource>(lParam))
                AddrBook_UpdateRow(list, reinterpret_cast<RDF_Resource>(lParam), row, 0);
        return;
    default:
        if (HasText(firstId))
            Tree_RunUserCommand(window, static_cast<int>(id), firstId, first, 0);
        return;
    }
}

void OnInitDialog(HWND window)
{
    AddrBook_LoadColumnTitles();
    RDF_Resource book = AddrBook_Load();
    if (!book) {
        DestroyWindow(window);
        return;
    }
    HWND list = List(window);
    if (!g_Images)
        g_Images = Pane_CreateTreeImageList(kTransparentKeyColor, RGB(255, 255, 255));
    ListView_SetImageList(list, g_Images, LVSIL_SMALL);
    g_SortRow = 1;
    g_Ascending = 1;
    AddrBook_FillList(window, list, book, g_SortRow, g_Ascending);
    AddrBook_MarkSortColumn(list, 0, g_SortRow, g_Ascending);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
    AddrBook_UpdateButtons(window);
    Look_SkinDialog(window);
}

void OnDestroy(HWND window)
{
    HWND list = List(window);
    const AddrBookColumn* columns = AddrBook_GetColumns();
    const char* ini = AddrBook_GetIniPath();
    for (int row = 1; row < kAddrBookColumnCount; ++row)
        AddrBook_WriteIniInt(columns[row].Key, "Enabled", 0, ini);
    for (int row = 1; row < kAddrBookColumnCount; ++row) {
        if (columns[row].ListColumn <= 0)
            continue;
        AddrBook_WriteIniInt(columns[row].Key, "Enabled", 1, ini);
        AddrBook_WriteIniInt(columns[row].Key, "Width", ListView_GetColumnWidth(list, columns[row].ListColumn), ini);
    }
    ListView_SetImageList(list, nullptr, LVSIL_SMALL);
    if (g_Images) {
        ImageList_Destroy(g_Images);
        g_Images = nullptr;
    }
    AddrBook_Save();
    if (g_Window == window)
        g_Window = nullptr;
}

} // namespace

void AddrBook_UpdateButtons(HWND window)
{
    const size_t selected = SelectedRows(List(window)).size();
    EnableWindow(GetDlgItem(window, IDC_AB_USERMENU), selected == 1);
    EnableWindow(GetDlgItem(window, IDC_AB_TALK), selected >= 1);
    EnableWindow(GetDlgItem(window, IDC_AB_MORE), TRUE);
    EnableWindow(GetDlgItem(window, IDC_AB_ADD), TRUE);
    EnableWindow(GetDlgItem(window, IDCANCEL), TRUE);
}

INT_PTR CALLBACK AddressBookDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog(window);
        return TRUE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            HWND list = List(window);
            for (int row = 0; row < ListView_GetItemCount(list); ++row)
                if (RDF_Resource entry = EntryOfRow(list, row))
                    AddrBook_UpdateRow(list, entry, row, 1);
        }
        break;
    case WM_NOTIFY: {
        NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->idFrom != IDC_AB_LIST)
            break;
        if (header->code == LVN_COLUMNCLICK) {
            const int row = AddrBook_KeyOfColumn(reinterpret_cast<NMLISTVIEW*>(lParam)->iSubItem);
            const int previous = g_SortRow;
            g_Ascending = row == g_SortRow ? !g_Ascending : 1;
            g_SortRow = row;
            Sort(window);
            AddrBook_MarkSortColumn(List(window), previous, row, g_Ascending);
        } else if (header->code == LVN_ITEMCHANGED || header->code == NM_KEYDOWN || header->code == NM_RCLICK ||
                   header->code == NM_CLICK) {
            AddrBook_UpdateButtons(window);
        } else if (header->code == NM_DBLCLK) {
            ViewEntry(window);
        }
        break;
    }
    case WM_SIZING:
        SetWindowLongPtrA(window, DWLP_MSGRESULT, 1);
        return TRUE;
    case WM_DESTROY:
        OnDestroy(window);
        break;
    case WM_COMMAND:
        OnCommand(window, LOWORD(wParam), lParam);
        return TRUE;
    default:
        break;
    }
    return Look_DefDlgProc(window, message, wParam, lParam);
}

HWND AddrBook_Show(HWND owner, int show)
{
    if (!g_Window) {
        g_Window = CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_ADDRBOOK), owner,
                                      AddressBookDlgProc, 0);
        if (g_Window && !IsWindow(g_Window))
            g_Window = nullptr;
    }
    if (g_Window)
        ShowWindow(g_Window, show ? SW_SHOW : SW_HIDE);
    return g_Window;
}

HWND AddrBook_GetWindow(void)
{
    return g_Window;
}
