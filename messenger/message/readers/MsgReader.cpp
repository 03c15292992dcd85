#include "MsgReader.h"

#include "Contact.h"
#include "LangResIds.h"
#include "MainMessages.h"
#include "MessageIds.h"
#include "MsgCoreLink.h"
#include "MsgHistory.h"
#include "MsgPage.h"
#include "MsgReaderIds.h"
#include "MsgRows.h"
#include "MsgStore.h"
#include "MsgTypes.h"
#include "MsgWindow.h"
#include "OneToOneChat.h"
#include "ResString.h"
#include "SendDialog.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"
#include "TreeOpeners.h"
#include "UrlOpener.h"
#include "WebMail.h"
#include "rdflib.h"

#include <richedit.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kButtons[] = {IDC_MGR_ACTION_SECOND, IDC_MGR_ACTION_FIRST, IDC_READER_ACTION_LINK, IDC_READER_ACTION_ROOM,
                        IDC_READER_ACTION_USER};

// One reader at a time: the dialogs are modal.
struct ReaderState {
    bool Running = false;
    bool List = false;
    // The records as they stood when the reader opened, in page order.
    std::vector<RDF_Resource> Records;
    int Position = 0;
    int Shown = 0;
};

ReaderState g_Reader;

std::string Text(unsigned id, int slot = 0)
{
    return Util_GetResString(id, slot);
}

void Tell(HWND reader, unsigned textId)
{
    MessageBoxA(reader, Text(textId).c_str(), Text(IDS_BOX_CAPTION, 1).c_str(), MB_OK | MB_ICONINFORMATION);
}

std::vector<RDF_Resource> Children(RDF_Resource container, bool unreadOnly)
{
    std::vector<RDF_Resource> records;
    RDF_Cursor children = container ? RDF_GetChildren(container) : nullptr;
    while (RDF_Resource child = children ? RDF_Next(children) : nullptr)
        if (!unreadOnly || Msg_GetReadState(child) == 0)
            records.push_back(child);
    if (children)
        RDF_DisposeCursor(children);
    return records;
}

RDF_Resource Current()
{
    const size_t position = static_cast<size_t>(g_Reader.Position);
    return position < g_Reader.Records.size() ? g_Reader.Records[position] : nullptr;
}

std::string SenderId(RDF_Resource record)
{
    const char* full = RDF_GetPropertyText(record, "Fromid");
    return *full ? full : RDF_GetPropertyText(record, "From");
}

std::string NickName(RDF_Resource record)
{
    const char* nick = RDF_GetPropertyText(record, "NickName");
    return *nick ? std::string(nick) : Msg_GetContactNickName(SenderId(record).c_str());
}

bool Reachable(const std::string& id)
{
    CContact* contact = id.empty() ? nullptr : Contact_FindById(id.c_str());
    return contact && contact->IsReachable(1);
}

std::string Header(RDF_Resource record)
{
    bool withParty = false;
    const unsigned labelId = MsgPage_LabelId(record, &withParty);
    if (!labelId)
        return std::string();
    const char* title = RDF_GetPropertyText(record, "MsgTitle");
    std::string header = "<< " + (labelId == IDS_MGR_LABEL_MESSAGE && *title ? std::string(title) : Text(labelId)) +
                         " >>   ";
    const std::string sender = SenderId(record);
    if (withParty && g_Reader.List && Msg_IsType(record, IDS_MSGTYPE_MAILFROM)) {
        header += NickName(record);
        if (!sender.empty())
            header += "(" + sender + ") ";
        header += " ";
    } else if (withParty && !sender.empty()) {
        header += " " + sender + "  ";
    }
    return header + RDF_GetPropertyText(record, "Time");
}

// The attachment line: an offered file's name (and size), a message's
// attachment text, an invitation's room. "" for none.
std::string AttachmentLine(RDF_Resource record)
{
    const char* attach = RDF_GetPropertyText(record, "Attach");
    if (!*attach)
        return std::string();
    if (Msg_IsType(record, IDS_MSGTYPE_FILEOFFER)) {
        const std::string name = MsgPage_OfferedFile(attach, true);
        const char* size = RDF_GetPropertyText(record, "FileSize");
        return name.empty() || !*size ? name : name + "(" + size + ")";
    }
    if (Msg_IsType(record, IDS_MSGTYPE_MESSAGE))
        return attach;
    if (Msg_IsType(record, IDS_MSGTYPE_INVITATION))
        return MsgPage_RoomLine(attach);
    return std::string();
}

void ShowButtons(HWND dialog, RDF_Resource record, bool fileShown)
{
    const std::string sender = SenderId(record);
    const bool unused = atoi(RDF_GetPropertyText(record, "Used")) == 0;
    if (Msg_IsType(record, IDS_MSGTYPE_MAILFROM)) {
        if (!sender.empty())
            MsgPage_SetButton(dialog, IDC_MGR_ACTION_SECOND, IDS_MGR_BTN_WRITE_MAIL, IDM_MGR_WRITE_MAIL, true);
    } else if (Msg_IsType(record, IDS_MSGTYPE_MAILNOTICE)) {
        MsgPage_SetButton(dialog, IDC_MGR_ACTION_SECOND, IDS_MGR_BTN_READ_MAIL, IDM_MGR_READ_MAIL, true);
    } else if (Msg_IsType(record, IDS_MSGTYPE_MESSAGE)) {
        if (*RDF_GetPropertyText(record, "Attach"))
            MsgPage_SetButton(dialog, IDC_READER_ACTION_LINK, IDS_MGR_BTN_OPEN_LINK, IDM_MGR_OPEN_LINK, true);
        MsgPage_SetButton(dialog, IDC_READER_ACTION_USER, IDS_MGR_BTN_PROFILE, IDM_MGR_PROFILE, true);
        if (Reachable(sender)) {
            MsgPage_SetButton(dialog, IDC_MGR_ACTION_FIRST, IDS_MGR_BTN_REPLY, IDM_MGR_OPEN, true);
            MsgPage_SetButton(dialog, IDC_MGR_ACTION_SECOND, IDS_MGR_BTN_CHAT, IDM_MGR_CHAT_REQUEST, true);
        } else {
            MsgPage_SetButton(dialog, IDC_MGR_ACTION_SECOND, IDS_MGR_BTN_REPLY, IDM_MGR_OPEN, true);
        }
    } else if (Msg_IsType(record, IDS_MSGTYPE_CHATREQUEST) || Msg_IsType(record, IDS_MSGTYPE_INVITATION) ||
               Msg_IsType(record, IDS_MSGTYPE_FILEOFFER)) {
        MsgPage_SetButton(dialog, IDC_READER_ACTION_USER, IDS_MGR_BTN_PROFILE, IDM_MGR_PROFILE, true);
        if (Msg_IsType(record, IDS_MSGTYPE_CHATREQUEST))
            MsgPage_SetButton(dialog, IDC_MGR_ACTION_FIRST, IDS_MGR_BTN_ACCEPT, IDM_MGR_ACCEPT_CHAT, unused);
        else if (Msg_IsType(record, IDS_MSGTYPE_INVITATION))
            MsgPage_SetButton(dialog, IDC_MGR_ACTION_FIRST, IDS_MGR_BTN_ACCEPT, IDM_MGR_JOIN_ROOM, unused);
        else
            MsgPage_SetButton(dialog, IDC_MGR_ACTION_FIRST, IDS_MGR_BTN_DOWNLOAD, IDM_MGR_DOWNLOAD, fileShown);
        if (Msg_IsType(record, IDS_MSGTYPE_INVITATION))
            MsgPage_SetButton(dialog, IDC_READER_ACTION_ROOM, IDS_MGR_BTN_ROOM_INFO, IDM_MGR_ROOM_INFO, true);
        MsgPage_SetButton(dialog, IDC_MGR_ACTION_SECOND, IDS_MGR_BTN_REPLY, IDM_MGR_OPEN, true);
    } else if (strcmp(RDF_GetPropertyText(record, "MsgType"), "SetInfo") == 0) {
        MsgPage_SetButton(dialog, IDC_READER_ACTION_USER, IDS_MGR_BTN_PROFILE, IDM_MGR_PROFILE, true);
        MsgPage_SetButton(dialog, IDC_MGR_ACTION_SECOND, IDS_MGR_LABEL_MESSAGE, IDM_MGR_OPEN, true);
    }
}

void ShowRecord(HWND dialog)
{
    if (g_Reader.Position >= g_Reader.Shown)
        g_Reader.Shown = g_Reader.Position + 1;
    for (int id : {IDC_MGR_HEADER, IDC_MGR_TEXT, IDC_MGR_ATTACH, IDC_MGR_ATTACH_RAW})
        SetDlgItemTextA(dialog, id, "");
    ShowWindow(GetDlgItem(dialog, IDC_MGR_ATTACH), SW_HIDE);
    MsgPage_ResetButtons(dialog, kButtons, sizeof kButtons / sizeof kButtons[0]);
    MsgPage_EndTextAbove(dialog, IDCANCEL, 5);
    RDF_Resource record = Current();
    if (!record || !*RDF_GetPropertyText(record, "MsgType"))
        return;
    Msg_ShowRecordText(GetDlgItem(dialog, IDC_MGR_TEXT), MsgPage_Text(record), record);
    SetDlgItemTextA(dialog, IDC_MGR_ATTACH_RAW, RDF_GetPropertyText(record, "Attach"));
    const std::string line = AttachmentLine(record);
    if (!line.empty()) {
        SetDlgItemTextA(dialog, IDC_MGR_ATTACH, line.c_str());
        ShowWindow(GetDlgItem(dialog, IDC_MGR_ATTACH), SW_SHOW);
        MsgPage_EndTextAbove(dialog, IDC_MGR_ATTACH, 1);
    }
    SetDlgItemTextA(dialog, IDC_MGR_HEADER, Header(record).c_str());
    ShowButtons(dialog, record, Msg_IsType(record, IDS_MSGTYPE_FILEOFFER) && !line.empty());
    InvalidateRect(dialog, nullptr, TRUE);
}

void ShowPlace(HWND dialog)
{
    const int total = static_cast<int>(g_Reader.Records.size());
    EnableWindow(GetDlgItem(dialog, IDC_READER_PREVIOUS), g_Reader.Position > 0);
    EnableWindow(GetDlgItem(dialog, IDC_READER_NEXT), g_Reader.Position < total - 1);
    char title[256];
    snprintf(title, sizeof title, Text(IDS_READER_TITLE).c_str(), g_Reader.Position + 1, total);
    SetWindowTextA(dialog, title);
}

void Move(HWND dialog, int step)
{
    const int last = static_cast<int>(g_Reader.Records.size()) - 1;
    int position = g_Reader.Position + step;
    if (position > last)
        position = last;
    if (position < 0)
        position = 0;
    g_Reader.Position = position;
    ShowRecord(dialog);
    ShowPlace(dialog);
}

void AcceptChat(HWND dialog, RDF_Resource record)
{
    EnableWindow(GetDlgItem(dialog, IDM_MGR_ACCEPT_CHAT), FALSE);
    RDF_SetProperty(record, "Used", "1");
    const std::string sender = SenderId(record);
    const MSGCORELINK& core = MsgCore_Get();
    MsgPeerInfo info;
    if (!core.ResolveRecipient || core.ResolveRecipient(dialog, sender.c_str(), &info) != 2)
        return;  // the status reply comes as 50001
    if (!info.Online)
        Tell(dialog, IDS_MGR_NOT_ONLINE);
    else if (core.StartOneToOneChat)
        core.StartOneToOneChat(sender.c_str());
}

void JoinRoom(HWND dialog, RDF_Resource record)
{
    EnableWindow(GetDlgItem(dialog, IDM_MGR_JOIN_ROOM), FALSE);
    if (!*RDF_GetPropertyText(record, "Attach")) {
        Tell(dialog, IDS_MSG_NO_ROOM);
        return;
    }
    char room[301] = "";
    GetDlgItemTextA(dialog, IDC_MGR_ATTACH_RAW, room, sizeof room);
    if (MsgCore_Get().JoinRoom)
        MsgCore_Get().JoinRoom(room);
    RDF_SetProperty(record, "Used", "1");
}

void ShowRoomInfo(HWND dialog, RDF_Resource record)
{
    char room[301] = "";
    GetDlgItemTextA(dialog, IDC_MGR_ATTACH_RAW, room, sizeof room);
    if (MsgCore_Get().ShowRoomInfo)
        MsgCore_Get().ShowRoomInfo(dialog, RDF_GetPropertyText(record, "ChatRoomID"), room);
}

void OpenLink(RDF_Resource record)
{
    std::string url = RDF_GetPropertyText(record, "Attach");
    if (url.find("://") == std::string::npos)
        url = "http://" + url;
    MsgHist_OpenPeerUrl(url.c_str());
}

bool OnCommand(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    RDF_Resource record = Current();
    const int command = LOWORD(wParam);
    switch (command) {
    case IDCANCEL:
        EndDialog(dialog, IDCANCEL);
        return true;
    case IDC_READER_PREVIOUS:
        Move(dialog, -1);
        return true;
    case IDC_READER_NEXT:
        Move(dialog, 1);
        return true;
    case IDM_MGR_STATUS_REPLY:
        if (record)
            Msg_StartChatFromReply(dialog, SenderId(record).c_str(), Main_RecordParam<RDF_Resource>(lParam));
        return true;
    default:
        break;
    }
    if (!record)
        return false;
    const std::string sender = SenderId(record);
    switch (command) {
    case IDM_MGR_OPEN: {
        const std::string nick = NickName(record);
        Msg_OpenSendDialog(dialog, sender.c_str(), nick.empty() ? nullptr : nick.c_str(), SENDDLG_MESSAGE, "");
        return true;
    }
    case IDM_MGR_PROFILE:
        Tree_OpenProfile(sender.c_str(), dialog);
        return true;
    case IDM_MGR_OPEN_LINK:
        OpenLink(record);
        return true;
    case IDM_MGR_READ_MAIL:
        SvcUrl_OpenMailRead(RDF_GetPropertyText(record, "msgid"));
        return true;
    case IDM_MGR_ACCEPT_CHAT:
        AcceptChat(dialog, record);
        return true;
    case IDM_MGR_JOIN_ROOM:
        JoinRoom(dialog, record);
        return true;
    case IDM_MGR_ROOM_INFO:
        ShowRoomInfo(dialog, record);
        return true;
    case IDM_MGR_DOWNLOAD:
        if (MsgCore_Get().OpenDownload)
            MsgCore_Get().OpenDownload(RDF_GetPropertyText(record, "Attach"), sender.c_str());
        return true;
    case IDM_MGR_WRITE_MAIL:
        Cmd_WriteMailTo(sender.c_str());
        return true;
    case IDM_MGR_CHAT_REQUEST:
        Tree_OpenChatRequestDialog(sender.c_str(), NickName(record).c_str(), dialog);
        return true;
    default:
        return false;
    }
}

INT_PTR CALLBACK ReaderProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        if (GetModuleHandleA("RICHED20.DLL"))
            EnumChildWindows(dialog, Look_FixDlgChild, 0);
        SendDlgItemMessageA(dialog, IDC_MGR_TEXT, EM_SETBKGNDCOLOR, 0, RGB(255, 255, 255));
        MsgPage_KeepButtons(dialog, kButtons, sizeof kButtons / sizeof kButtons[0]);
        Move(dialog, 0);
        Look_SkinDialog(dialog);
        return TRUE;
    case WM_COMMAND:
        if (OnCommand(dialog, wParam, lParam))
            return TRUE;
        break;
    case WM_DESTROY:
        MsgPage_ForgetButtons(dialog, kButtons, sizeof kButtons / sizeof kButtons[0]);
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

void ClearFlash()
{
    if (MsgCore_Get().ClearNewMessageFlash)
        MsgCore_Get().ClearNewMessageFlash();
}

// Runs the reader over the records and marks read the received ones among
// those it showed: the same records, however many arrived meanwhile.
void Run(HWND owner, int dialogId, std::vector<RDF_Resource> records, bool list)
{
    g_Reader = ReaderState();
    g_Reader.Running = true;
    g_Reader.List = list;
    g_Reader.Records = std::move(records);
    MsgPage_LoadRichEdit();
    DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(dialogId), owner, ReaderProc, 0);
    RDF_Resource received = MsgStore_GetReceived();
    const size_t shown = static_cast<size_t>(g_Reader.Shown);
    for (size_t n = 0; n < shown && n < g_Reader.Records.size(); ++n) {
        // A sent record's state says whether it was delivered: it stays.
        if (RDF_FindChild(received, g_Reader.Records[n]))
            Msg_MarkRecordRead(MsgMgr_GetWindow(), g_Reader.Records[n]);
    }
    MsgStore_SaveReceived(MsgMgr_GetWindow());
    g_Reader = ReaderState();
}

}  // namespace

int MsgStore_CountUnread(void)
{
    return static_cast<int>(Children(MsgStore_GetReceived(), true).size());
}

RDF_Resource MsgStore_GetUnread(int n)
{
    const std::vector<RDF_Resource> unread = Children(MsgStore_GetReceived(), true);
    return n >= 0 && static_cast<size_t>(n) < unread.size() ? unread[static_cast<size_t>(n)] : nullptr;
}

void Msg_ShowUnreadReader(HWND owner)
{
    if (g_Reader.Running)
        return;
    ClearFlash();
    std::vector<RDF_Resource> unread = Children(MsgStore_GetReceived(), true);
    if (unread.empty()) {
        Tell(owner, IDS_READER_NONE_UNREAD);
        return;
    }
    Run(owner, IDD_MSG_UNREAD_READER, std::move(unread), false);
}

void Msg_ShowListReader(HWND owner, RDF_Resource container)
{
    if (g_Reader.Running)
        return;
    ClearFlash();
    std::vector<RDF_Resource> records = Children(container, false);
    if (records.empty()) {
        Tell(owner, IDS_READER_EMPTY_LIST);
        return;
    }
    Run(owner, IDD_MSG_LIST_READER, std::move(records), true);
}
