#include "MsgMgrPreview.h"

#include "MessageIds.h"
#include "MsgHistory.h"
#include "MsgMgrIds.h"
#include "MsgPage.h"
#include "MsgRecord.h"
#include "MsgRows.h"
#include "MsgStore.h"
#include "MsgTypes.h"
#include "ResString.h"
#include "rdflib.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

RDF_Resource g_Current;

HWND Item(HWND manager, int id)
{
    return GetDlgItem(manager, id);
}

void Show(HWND manager, int id, bool shown)
{
    ShowWindow(Item(manager, id), shown ? SW_SHOW : SW_HIDE);
}

void Enable(HWND manager, int id, bool enabled)
{
    EnableWindow(Item(manager, id), enabled ? TRUE : FALSE);
}

const int kActions[] = {IDC_MGR_ACTION_FIRST, IDC_MGR_ACTION_SECOND};

void SetAction(HWND manager, int which, unsigned labelId, int command, bool enabled)
{
    MsgPage_SetButton(manager, kActions[which], labelId, command, enabled);
}

int FileIcon(HIMAGELIST images, const std::string& name)
{
    // Asked by name only: no file is made for the shell to look at.
    SHFILEINFOA info{};
    if (!SHGetFileInfoA(name.c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof info,
                        SHGFI_ICON | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES) ||
        !info.hIcon)
        return -1;
    const int index = ImageList_AddIcon(images, info.hIcon);
    DestroyIcon(info.hIcon);
    return index;
}

void AddFileRow(HWND files, const char* url, const char* size, bool nameOnly)
{
    const std::string name = MsgPage_OfferedFile(url, nameOnly);
    if (name.empty())
        return;
    HIMAGELIST images = reinterpret_cast<HIMAGELIST>(SendMessageA(files, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE;
    item.iItem = static_cast<int>(SendMessageA(files, LVM_GETITEMCOUNT, 0, 0));
    item.pszText = const_cast<char*>(name.c_str());
    item.iImage = images ? FileIcon(images, name) : -1;
    item.lParam = reinterpret_cast<LPARAM>(_strdup(url));
    const int row = static_cast<int>(SendMessageA(files, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    if (row < 0) {
        free(reinterpret_cast<char*>(item.lParam));
        return;
    }
    LVITEMA sizeText{};
    sizeText.iSubItem = 1;
    sizeText.pszText = const_cast<char*>(size);
    SendMessageA(files, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&sizeText));
    LVITEMA state{};
    state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(files, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
}

void FillFiles(HWND manager, RDF_Resource record, bool sent)
{
    HWND files = Item(manager, IDC_MGR_FILES);
    MsgMgr_ClearFileList(manager);
    const int count = atoi(RDF_GetPropertyText(record, "MFCnt"));
    if (count <= 0) {
        AddFileRow(files, RDF_GetPropertyText(record, "Attach"), RDF_GetPropertyText(record, "FileSize"), !sent);
        return;
    }
    for (int n = 0; n < count; ++n) {
        char nameKey[32], sizeKey[32];
        snprintf(nameKey, sizeof nameKey, "MFName%d", n);
        snprintf(sizeKey, sizeof sizeKey, "MFSize%d", n);
        const char* url = RDF_GetPropertyText(record, nameKey);
        const char* size = RDF_GetPropertyText(record, sizeKey);
        if (*url && *size)
            AddFileRow(files, url, size, !sent);
    }
}

// Step 6 and 7: what the record carries, below its text.
void ShowAttachment(HWND manager, RDF_Resource record, bool sent)
{
    const char* attach = RDF_GetPropertyText(record, "Attach");
    std::string line;
    bool files = false;
    if (*attach) {
        SetDlgItemTextA(manager, IDC_MGR_ATTACH_RAW, attach);
        if (Msg_IsType(record, IDS_MSGTYPE_FILEOFFER)) {
            FillFiles(manager, record, sent);
            files = SendMessageA(Item(manager, IDC_MGR_FILES), LVM_GETITEMCOUNT, 0, 0) > 0;
        } else if (Msg_IsType(record, IDS_MSGTYPE_INVITATION)) {
            line = MsgPage_RoomLine(attach);
        } else if (Msg_IsType(record, IDS_MSGTYPE_MESSAGE)) {
            line = attach;
        }
    }
    SetDlgItemTextA(manager, IDC_MGR_ATTACH, line.c_str());
    Show(manager, IDC_MGR_ATTACH, !line.empty());
    Show(manager, IDC_MGR_FILES, line.empty() && files);
    if (!line.empty())
        MsgPage_EndTextAbove(manager, IDC_MGR_ATTACH, 1);
    else if (files)
        MsgPage_EndTextAbove(manager, IDC_MGR_FILES, 2);
    else
        MsgPage_EndTextAbove(manager, IDCANCEL, 5);
}

std::string PartyName(RDF_Resource record, bool sent, const std::string& id)
{
    if (sent) {
        const std::string nick = Msg_GetContactNickName(id.c_str());
        if (!nick.empty()) {
            RDF_SetProperty(record, "ToNickName", nick.c_str());
            return nick;
        }
        return RDF_GetPropertyText(record, "ToNickName");
    }
    const char* nick = RDF_GetPropertyText(record, "NickName");
    return *nick ? std::string(nick) : Msg_GetContactNickName(id.c_str());
}

// Step 9: the buttons by kind; the header comes from the shared page.
void ShowButtons(HWND manager, RDF_Resource record, bool sent, const std::string& peer)
{
    const bool unused = atoi(RDF_GetPropertyText(record, "Used")) == 0;
    bool userMenu = true;
    if (Msg_IsType(record, IDS_MSGTYPE_SYSTEM) || strcmp(RDF_GetPropertyText(record, "MsgType"), "SetInfo") == 0) {
        userMenu = false;
    } else if (Msg_IsType(record, IDS_MSGTYPE_MAILFROM)) {
        userMenu = false;
        if (!peer.empty())
            SetAction(manager, 1, IDS_MGR_BTN_REPLY, IDM_MGR_OPEN, true);
    } else if (Msg_IsType(record, IDS_MSGTYPE_MAILNOTICE)) {
        userMenu = false;
        SetAction(manager, 1, IDS_MGR_BTN_READ_MAIL, IDM_MGR_READ_MAIL, true);
    } else if (Msg_IsType(record, IDS_MSGTYPE_MESSAGE)) {
        if (*RDF_GetPropertyText(record, "Attach"))
            SetAction(manager, 0, IDS_MGR_BTN_OPEN_LINK, IDM_MGR_OPEN_LINK, true);
        SetAction(manager, 1, IDS_MGR_BTN_REPLY, IDM_MGR_OPEN, true);
    } else if (Msg_IsType(record, IDS_MSGTYPE_CHATREQUEST)) {
        if (!sent)
            SetAction(manager, 0, IDS_MGR_BTN_ACCEPT, IDM_MGR_ACCEPT_CHAT, unused);
        SetAction(manager, 1, IDS_MGR_BTN_REPLY, IDM_MGR_OPEN, true);
    } else if (Msg_IsType(record, IDS_MSGTYPE_INVITATION)) {
        if (!sent)
            SetAction(manager, 0, IDS_MGR_BTN_ACCEPT, IDM_MGR_JOIN_ROOM, unused);
        SetAction(manager, 1, IDS_MGR_BTN_REPLY, IDM_MGR_OPEN, true);
    } else if (Msg_IsType(record, IDS_MSGTYPE_FILEOFFER)) {
        if (!sent)
            SetAction(manager, 0, IDS_MGR_BTN_FETCH, IDM_MGR_DOWNLOAD,
                      SendMessageA(Item(manager, IDC_MGR_FILES), LVM_GETITEMCOUNT, 0, 0) > 0);
        SetAction(manager, 1, IDS_MGR_BTN_REPLY, IDM_MGR_OPEN, true);
    }
    Enable(manager, IDC_MGR_USER_MENU, userMenu);
}

}  // namespace

bool MsgMgr_IsSentTab(HWND manager)
{
    return IsDlgButtonChecked(manager, IDC_MGR_TAB_SENT) == BST_CHECKED;
}

HWND MsgMgr_GetCurrentList(HWND manager)
{
    return Item(manager, MsgMgr_IsSentTab(manager) ? IDC_MSG_SENT_LIST : IDC_MSG_RECEIVED_LIST);
}

RDF_Resource MsgMgr_GetCurrentContainer(HWND manager)
{
    return MsgMgr_IsSentTab(manager) ? MsgStore_GetSent() : MsgStore_GetReceived();
}

RDF_Resource MsgMgr_GetCurrentRecord(HWND manager)
{
    if (g_Current)
        return g_Current;
    HWND list = MsgMgr_GetCurrentList(manager);
    return Msg_GetListItemData(list, Msg_GetFirstSelectedItem(list));
}

void MsgMgr_ForgetCurrentRecord(void)
{
    g_Current = nullptr;
}

std::string MsgMgr_GetPeerId(HWND manager)
{
    RDF_Resource record = MsgMgr_GetCurrentRecord(manager);
    if (!record)
        return std::string();
    const bool sent = MsgMgr_IsSentTab(manager);
    const char* full = RDF_GetPropertyText(record, sent ? "Toid" : "Fromid");
    if (*full && sent)
        return full;
    const char* key = *full ? "Fromid" : (sent ? "To" : "From");
    const char* id = *full ? full : RDF_GetPropertyText(record, key);
    const std::string qualified = Msg_QualifyNumericId(id);
    if (qualified != id)
        RDF_SetProperty(record, sent ? "To" : "From", qualified.c_str());
    return qualified;
}

std::string MsgMgr_GetPeerNickName(HWND manager)
{
    RDF_Resource record = MsgMgr_GetCurrentRecord(manager);
    const char* nick = RDF_GetPropertyText(record, "NickName");
    if (!MsgMgr_IsSentTab(manager) && *nick)
        return nick;
    return Msg_GetContactNickName(MsgMgr_GetPeerId(manager).c_str());
}

std::string MsgMgr_GetCurrentAttach(HWND manager)
{
    return RDF_GetPropertyText(MsgMgr_GetCurrentRecord(manager), "Attach");
}

void MsgMgr_KeepActionButtons(HWND manager, bool keep)
{
    if (keep)
        MsgPage_KeepButtons(manager, kActions, 2);
    else
        MsgPage_ForgetButtons(manager, kActions, 2);
}

void MsgMgr_ClearFileList(HWND manager)
{
    HWND files = Item(manager, IDC_MGR_FILES);
    const int count = static_cast<int>(SendMessageA(files, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        LVITEMA item{};
        item.mask = LVIF_PARAM;
        item.iItem = row;
        if (SendMessageA(files, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
            free(reinterpret_cast<char*>(item.lParam));
    }
    SendMessageA(files, LVM_DELETEALLITEMS, 0, 0);
    if (HIMAGELIST images = reinterpret_cast<HIMAGELIST>(SendMessageA(files, LVM_GETIMAGELIST, LVSIL_SMALL, 0)))
        ImageList_RemoveAll(images);
}

std::string MsgMgr_GetSelectedFileUrl(HWND manager)
{
    HWND files = Item(manager, IDC_MGR_FILES);
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = Msg_GetFirstSelectedItem(files);
    if (item.iItem < 0 || !SendMessageA(files, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) || !item.lParam)
        return std::string();
    return reinterpret_cast<const char*>(item.lParam);
}

int Msg_MarkRowRead(HWND manager, int row)
{
    if (MsgMgr_IsSentTab(manager))
        return 0;
    HWND list = Item(manager, IDC_MSG_RECEIVED_LIST);
    RDF_Resource record = row >= 0 ? Msg_GetListItemData(list, row) : MsgMgr_GetCurrentRecord(manager);
    if (!record)
        return 0;
    Msg_MarkRecordRead(manager, record);
    return 1;
}

int MsgMgr_ShowPreview(HWND manager, int markRead, int row)
{
    HWND list = MsgMgr_GetCurrentList(manager);
    const bool rows = SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) > 0;
    Enable(manager, IDC_MGR_DELETE_ALL, rows);
    Enable(manager, IDC_MGR_EXPORT_ALL, rows);
    g_Current = nullptr;
    SetDlgItemTextA(manager, IDC_MGR_HEADER, "");
    SetDlgItemTextA(manager, IDC_MGR_TEXT, "");
    SetDlgItemTextA(manager, IDC_MGR_ATTACH, "");
    SetDlgItemTextA(manager, IDC_MGR_ATTACH_RAW, "");
    for (int id : {IDC_MGR_USER_MENU, IDC_MGR_TALK_MENU}) {
        Enable(manager, id, rows);
        Show(manager, id, rows);
    }
    MsgPage_ResetButtons(manager, kActions, 2);
    Show(manager, IDC_MGR_ATTACH, false);
    Show(manager, IDC_MGR_FILES, false);
    MsgMgr_ClearFileList(manager);
    const int shown = row >= 0 ? row : Msg_GetFirstSelectedItem(list);
    if (shown < 0) {
        for (int id : {IDC_MGR_DELETE_SELECTED, IDC_MGR_EXPORT_SELECTED, IDC_MGR_USER_MENU, IDC_MGR_TALK_MENU})
            Enable(manager, id, false);
        MsgPage_EndTextAbove(manager, IDCANCEL, 5);
        return 1;
    }
    Enable(manager, IDC_MGR_DELETE_SELECTED, true);
    Enable(manager, IDC_MGR_EXPORT_SELECTED, true);
    RDF_Resource record = Msg_GetListItemData(list, shown);
    if (markRead && record && !MsgMgr_IsSentTab(manager))
        Msg_MarkRecordRead(manager, record);
    MsgPage_EndTextAbove(manager, IDCANCEL, 5);
    g_Current = record;
    if (!record || !*RDF_GetPropertyText(record, "MsgType"))
        return 1;
    const bool sent = MsgMgr_IsSentTab(manager);
    Msg_ShowRecordText(Item(manager, IDC_MGR_TEXT), MsgPage_Text(record), record);
    ShowAttachment(manager, record, sent);
    const char* fullId = RDF_GetPropertyText(record, sent ? "Toid" : "Fromid");
    const std::string id = *fullId ? fullId : RDF_GetPropertyText(record, sent ? "To" : "From");
    SetDlgItemTextA(manager, IDC_MGR_HEADER, MsgPage_Header(record, PartyName(record, sent, id), id).c_str());
    ShowButtons(manager, record, sent, id);
    InvalidateRect(manager, nullptr, TRUE);
    return 1;
}
