// The chat-user search: users in chat rooms, by id, names and profile
// codes; each result row names the room its user is in.
#include "SearchPages.h"

#include "PageControls.h"
#include "ProfileCodes.h"
#include "ResString.h"
#include "ResultRows.h"
#include "SearchIds.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "SkinRes.h"
#include "rdflib.h"

#include <commctrl.h>

#include <cstring>

namespace {

const int kChatSearchService = 0x2302;

bool Starts(const char* name, const char* prefix)
{
    return strncmp(name, prefix, strlen(prefix)) == 0;
}

// The service writes "novalue" where a user left a field empty.
const char* Shown(const char* value)
{
    return _stricmp(value, "novalue") == 0 ? "" : value;
}

void SetChatUserCell(HWND list, int row, const char* name, const char* value)
{
    if (Starts(name, "name"))
        Search_SetCell(list, row, 1, Search_FormDecode(Shown(value)).c_str());
    else if (Starts(name, "age"))
        Search_SetCell(list, row, 2, Shown(value));
    else if (Starts(name, "gender"))
        Search_SetCell(list, row, 3,
                       _stricmp(value, "novalue") == 0 ? ""
                       : Util_GetResString(_stricmp(value, "1") == 0 ? IDS_SEARCH_GENDER_MALE : IDS_SEARCH_GENDER_FEMALE, 1));
    else if (Starts(name, "zone"))
        Search_SetCell(list, row, 4, Shown(value));
}

void SetRoomCells(HWND list)
{
    const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        RDF_Resource user = Search_RowResource(list, row);
        const char* room = RDF_GetProperty(user, "roomname");
        if (!room || !*room)
            continue;
        std::string text = Search_FormDecode(room);
        const char* category = RDF_GetProperty(user, "catename");
        if (category && !strstr(category, "null"))
            text += " [ " + Search_FormDecode(category) + " ]";
        Search_SetCell(list, row, 5, text.c_str());
    }
}

void OnInit(HWND page)
{
    Search_FillCodeCombo(page, IDC_SEARCH_GENDER, CODELIST_GENDER);
    Search_FillCodeCombo(page, IDC_SEARCH_AGE, CODELIST_AGE_BAND);
    Search_FillCodeCombo(page, IDC_SEARCH_REGION, CODELIST_REGION);
    Search_LimitEdit(page, IDC_SEARCH_ID, 100);
    Search_LimitEdit(page, IDC_SEARCH_NICKNAME, 30);
    Search_LimitEdit(page, IDC_SEARCH_NAME, 30);
}

void Search(HWND page)
{
    Search_BeginResults(page, Search_PageList(page, IDC_FIND_LIST_CHAT_USERS));
    ChatUserForm form;
    form.Id = Search_EditText(page, IDC_SEARCH_ID);
    form.NickName = Search_EditText(page, IDC_SEARCH_NICKNAME);
    form.RealName = Search_EditText(page, IDC_SEARCH_NAME);
    form.HomeDomain = Config_GetHomeDomain();
    form.Age = Search_SelectedCode(page, IDC_SEARCH_AGE);
    form.Gender = Search_SelectedCode(page, IDC_SEARCH_GENDER);
    form.Zone = Search_SelectedCode(page, IDC_SEARCH_REGION);
    char base[kServiceUrlSize] = "";
    int method = SVCURL_GET;
    SvcUrl_GetUrl(base, sizeof base, kChatSearchService, "", &method);
    Search_SendPageRequest(page, base[0] ? Search_ChatUserUrl(base, form) : std::string(), method, {});
}

void Reset(HWND page)
{
    for (int control : {IDC_SEARCH_ID, IDC_SEARCH_NICKNAME, IDC_SEARCH_NAME})
        SetDlgItemTextA(page, control, "");
    for (int control : {IDC_SEARCH_GENDER, IDC_SEARCH_AGE, IDC_SEARCH_REGION})
        Search_SelectRow(page, control, 0);
}

void OnReply(HWND page, HWND list, RDF_Resource reply)
{
    SearchFill fill;
    fill.Cell = SetChatUserCell;
    fill.ChatUsers = true;
    Search_FillResults(page, list, reply, fill, 1);
    SetRoomCells(list);
}

const SearchPageKind kPage = {IDC_FIND_LIST_CHAT_USERS, 1, OnInit, Search, Reset, OnReply, nullptr};

INT_PTR CALLBACK Search_ChatUserPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Search_PageProc(kPage, page, message, wParam, lParam);
}

}  // namespace

HWND Search_CreateChatUserPage(HWND dialog)
{
    return CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_SEARCH_CHAT_USERS), dialog,
                              Search_ChatUserPageProc, 0);
}

void Search_InitChatUserColumns(HWND list)
{
    Search_AddColumn(list, 0, IDS_SEARCH_COL_CHAT_NICK, nullptr, 100, LVCFMT_LEFT);
    Search_AddColumn(list, 1, IDS_SEARCH_COL_NAME, nullptr, 70, LVCFMT_LEFT);
    Search_AddColumn(list, 2, IDS_SEARCH_COL_AGE, nullptr, 40, LVCFMT_LEFT);
    Search_AddColumn(list, 3, IDS_SEARCH_COL_GENDER, nullptr, 40, LVCFMT_LEFT);
    Search_AddColumn(list, 4, IDS_SEARCH_COL_REGION, nullptr, 70, LVCFMT_LEFT);
    Search_AddColumn(list, 5, IDS_SEARCH_COL_ROOM, nullptr, 150, LVCFMT_LEFT);
}
