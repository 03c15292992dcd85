#include "RoomInfo.h"

#include "ChatLink.h"
#include "MainMessages.h"
#include "ListColumn.h"
#include "NetLib.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "RoomInfoIds.h"
#include "ServiceConfig.h"
#include "SkinnedFrame.h"
#include "TreeOpeners.h"
#include "UrlCoding.h"
#include "rdflib.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <new>

namespace {

const WPARAM kRoomInfoReply = 1510;
// The member id a user command takes, before its domain.
const size_t kIdChars = 199;
const int kContext = IDD_ROOM_INFO;

void SetCell(HWND list, int row, int column, const char* text)
{
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text ? text : "");
    SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// A chat server's invitation URL names the room's information service and
// the room's id; a room a member hosts names neither and has no service.
std::string RoomTextOfInvite(const char* url)
{
    char service[501] = "";
    char room[51] = "";
    if (!ChatLink_GetPPCPValueByKey(url, "infoqueryurl", service, sizeof service) || !*service
        || !ChatLink_GetPPCPValueByKey(url, "roomid", room, sizeof room) || !*room)
        return std::string();
    return std::string(service) + "#" + room;
}

void SetNumber(HWND dialog, int control, const char* value)
{
    SetDlgItemInt(dialog, control, static_cast<UINT>(value ? atoi(value) : 0), FALSE);
}

BOOL OnInit(HWND dialog, const char* roomText)
{
    HWND list = GetDlgItem(dialog, IDC_ROOMINFO_MEMBERS);
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    Util_AddListColumn(list, 0, "ID", 60);
    Util_AddListColumn(list, 1, Util_GetResString(IDS_ROOMINFO_NICK, 1), 105);
    const std::string url = ChatLink_RoomInfoUrl(roomText);
    CRdfRequest* request = url.empty() ? nullptr : new (std::nothrow) CRdfRequest(url.c_str(), 0);
    if (!request) {
        // Nothing would ever fill the dialog: say so instead of waiting.
        char caption[128] = "";
        GetWindowTextA(dialog, caption, sizeof caption);
        MessageBoxA(dialog, Util_GetResString(IDS_ROOMINFO_NO_SERVICE, 1), caption, MB_OK | MB_ICONINFORMATION);
        EndDialog(dialog, 0);
        return TRUE;
    }
    request->SetOwner(dialog, WM_COMMAND, kRoomInfoReply);
    request->SetMode(kNetModeSilent);
    request->Send();
    Look_SkinDialog(dialog);
    return TRUE;
}

// The members, one row each; false when there is none to show.
bool OnReply(HWND dialog, RDF_Resource reply)
{
    RDF_Resource room = reply ? RDF_GetResultList(reply) : nullptr;
    if (!room)
        return false;
    SetDlgItemTextA(dialog, IDC_ROOMINFO_TITLE, RDF_GetProperty(room, "Title") ? RDF_GetProperty(room, "Title") : "");
    SetNumber(dialog, IDC_ROOMINFO_MAX, RDF_GetProperty(room, "MaxMembers"));
    SetNumber(dialog, IDC_ROOMINFO_CURRENT, RDF_GetProperty(room, "CurrentMembers"));
    SetDlgItemTextA(dialog, IDC_ROOMINFO_TYPE,
                    RDF_GetProperty(room, "RoomType") ? RDF_GetProperty(room, "RoomType") : "");
    HWND list = GetDlgItem(dialog, IDC_ROOMINFO_MEMBERS);
    int rows = 0;
    RDF_Cursor children = RDF_GetChildren(room);
    while (RDF_Resource child = children ? RDF_Next(children) : nullptr) {
        const char* id = RDF_GetResourceId(child);
        const char* mark = id ? strchr(id, '#') : nullptr;
        if (!mark)
            continue;
        char member[kIdChars + 64] = "";
        snprintf(member, sizeof member, "%s", mark + 1);
        Config_StripHomeDomain(member);
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = rows;
        item.pszText = member;
        const int row = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        if (row < 0)
            continue;
        SetCell(list, row, 1, RDF_GetProperty(child, "NickName"));
        ++rows;
    }
    if (children)
        RDF_DisposeCursor(children);
    return rows > 0;
}

void RunUserCommand(HWND dialog, int command)
{
    HWND list = GetDlgItem(dialog, IDC_ROOMINFO_MEMBERS);
    const int row = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (row < 0)
        return;
    char id[kIdChars + 1 + 256] = "";
    LVITEMA item = {};
    item.iSubItem = 0;
    item.pszText = id;
    item.cchTextMax = kIdChars + 1;
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    Config_AppendHomeDomain(id, sizeof id);
    Tree_RunUserCommand(dialog, command, id, nullptr, kContext);
}

INT_PTR CALLBACK RoomInfoProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInit(dialog, reinterpret_cast<const char*>(lParam));
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kRoomInfoReply:
            if (!OnReply(dialog, Main_RecordParam<RDF_Resource>(lParam)))
                EndDialog(dialog, 0);
            return TRUE;
        case IDOK:
        case IDCANCEL:
            EndDialog(dialog, 1);
            return TRUE;
        default:
            RunUserCommand(dialog, LOWORD(wParam));
            return TRUE;
        }
    case WM_DESTROY:
        // A reply still on its way has no dialog to go to.
        NetLib_CancelRequests(dialog);
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

}  // namespace

std::string ChatLink_RoomInfoUrl(const char* roomText)
{
    std::string text = roomText ? roomText : "";
    if (text.find('#') == std::string::npos)
        text = RoomTextOfInvite(text.c_str());
    const size_t mark = text.find('#');
    if (mark == std::string::npos || mark == 0)
        return std::string();
    return text.substr(0, mark) + "&roomid=" + Util_UrlEncodeString(text.c_str() + mark + 1) + "&svc=roominfo";
}

int ChatLink_ShowRoomInfo(HINSTANCE resources, HWND owner, const char* roomText)
{
    if (!roomText || !*roomText)
        return 0;
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    const INT_PTR result = DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_ROOM_INFO), owner, RoomInfoProc,
                                           reinterpret_cast<LPARAM>(roomText));
    return result == 1 ? 1 : 0;
}
