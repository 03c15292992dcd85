// The find-users dialog's commands: the search, the results it delivers as
// a picker, and what the user does with the selected users as a browser.
#include "FindUsers.h"
#include "FindUsersInternal.h"

#include "ChatRooms.h"
#include "ResString.h"
#include "ResultRows.h"
#include "SearchIds.h"
#include "SearchQueries.h"
#include "TreeOpeners.h"
#include "UrlId.h"
#include "WebMail.h"
#include "rdflib.h"

#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

const size_t kResultTextChars = 99;

bool IsChatList(HWND dialog)
{
    return FindUsers_CurrentPage(dialog) == 2;
}

int IdColumn(HWND dialog)
{
    return IsChatList(dialog) ? -1 : 0;
}

int NameColumn(HWND dialog)
{
    return IsChatList(dialog) ? 0 : 1;
}

void CopyField(char* field, size_t size, const std::string& text)
{
    const size_t length = text.size() < size - 1 ? text.size() : size - 1;
    memcpy(field, text.data(), length);
    field[length] = '\0';
}

void DeliverResults(HWND dialog)
{
    HWND list = FindUsers_GetCurrentList(dialog);
    const std::vector<int> rows = Search_SelectedRows(list);
    if (rows.empty()) {
        const std::string caption = Util_GetResString(IDS_SEARCH_CAPTION, 1);
        MessageBoxA(dialog, Util_GetResString(IDS_SEARCH_NO_SELECTION, 1), caption.c_str(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    FindUsersResult* results = new (std::nothrow) FindUsersResult[rows.size()]();
    if (!results)
        return;
    int count = 0;
    const bool chat = IsChatList(dialog);
    for (int row : rows) {
        FindUsersResult& result = results[count];
        if (chat) {
            const std::string id = Search_RowId(list, row, -1);
            if (id.empty())
                continue;
            CopyField(result.Id, sizeof result.Id, id);
        } else {
            const std::string shown = Search_RowText(list, row, 0).substr(0, kResultTextChars);
            char* id = Util_DupIdPath(shown.c_str());
            CopyField(result.Id, sizeof result.Id, id ? id : shown);
            free(id);
        }
        CopyField(result.Name, sizeof result.Name, Search_RowText(list, row, 1).substr(0, kResultTextChars));
        ++count;
    }
    CFindUsersRequest* request = FindUsers_GetRequest();
    delete[] request->Results;
    request->Results = results;
    request->ResultCount = count;
    EndDialog(dialog, 1);
}

void StartSearch(HWND dialog)
{
    if (HWND page = FindUsers_GetPage(FindUsers_CurrentPage(dialog)))
        PostMessageA(page, WM_COMMAND, IDOK, 0);
}

int SelectedCount(HWND list)
{
    return static_cast<int>(SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0));
}

void RunOnSelection(HWND dialog, UINT command)
{
    HWND list = FindUsers_GetCurrentList(dialog);
    if (SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) == 0)
        return;
    std::string ids;
    std::string names;
    const int any = SelectedCount(list) > 0;
    switch (command) {
    case 40007:
        Search_CollectSelected(list, &ids, IdColumn(dialog), &names, NameColumn(dialog), " ", nullptr);
        Tree_OpenMessageDialog(ids.c_str(), names.c_str(), dialog, nullptr);
        return;
    case 40010:
    case 40071:
        Search_CollectSelected(list, &ids, IdColumn(dialog), &names, NameColumn(dialog), " ",
                               Search_IsReachableContact);
        if (command == 40010)
            Tree_OpenFileSendDialog(ids.c_str(), names.c_str(), dialog);
        else
            Tree_OpenChatInviteDialog(ids.c_str(), names.c_str());
        return;
    default:
        break;
    }
    if (!any)
        return;
    switch (command) {
    case 40008:
        if (Search_CollectSelected(list, &ids, IdColumn(dialog), &names, NameColumn(dialog), nullptr, nullptr))
            Tree_OpenChatRequestDialog(ids.c_str(), names.c_str(), dialog);
        return;
    case 40424:
        Search_CollectSelected(list, &ids, IdColumn(dialog), nullptr, 0, ",", nullptr);
        if (!ids.empty() && ids.back() == ',')
            ids.pop_back();
        SvcUrl_OpenMailWrite(ids.c_str());
        return;
    case IDC_FIND_USER_MENU:
        if (Search_CollectSelected(list, &ids, IdColumn(dialog), nullptr, 0, nullptr, nullptr)) {
            const int page = FindUsers_CurrentPage(dialog);
            Tree_ShowUserMenu(dialog, IDC_FIND_USER_MENU, ids.c_str(), page == 1 ? 1 : 0, 0);
        }
        return;
    case IDC_FIND_TALK_MENU:
        if (Search_CollectSelected(list, &ids, IdColumn(dialog), nullptr, 0, nullptr, nullptr))
            Tree_ShowUserTalkMenu(dialog, IDC_FIND_TALK_MENU, ids.c_str(), 0, 0, SelectedCount(list) == 1);
        return;
    default:
        if (Search_CollectSelected(list, &ids, IdColumn(dialog), nullptr, 0, nullptr, nullptr) && !ids.empty()) {
            RDF_Resource user = RDF_GetResource(RDFLib_GetDB(), ("pmtp:///" + ids).c_str(), 1);
            Tree_RunUserCommand(dialog, static_cast<int>(command), ids.c_str(), user, 40033);
        }
        return;
    }
}

}  // namespace

int FindUsers_OnCommand(HWND dialog, UINT command)
{
    switch (command) {
    case IDOK:
        StartSearch(dialog);
        return 1;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return 1;
    case IDC_FIND_SELECT:
        DeliverResults(dialog);
        return 1;
    case IDC_FIND_JOIN_ROOM:
        // Only chat users sit in rooms.
        if (IsChatList(dialog))
            Search_JoinSelectedRooms(dialog, FindUsers_GetCurrentList(dialog));
        return 1;
    default:
        break;
    }
    // Commands below the shared number space are the controls' own.
    if (command < 40000 && command != IDC_FIND_USER_MENU && command != IDC_FIND_TALK_MENU)
        return 0;
    RunOnSelection(dialog, command);
    return 1;
}
