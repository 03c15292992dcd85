#include "MsgMgrWindow.h"

#include "MsgMgrColumns.h"
#include "MsgMgrExport.h"
#include "MsgMgrPreview.h"
#include "MsgMgrSound.h"
#include "MsgReader.h"

#include "ConversationWindow.h"
#include "LangResIds.h"
#include "LayoutManager.h"
#include "MainMessages.h"
#include "ListColumn.h"
#include "MessageIds.h"
#include "MsgCoreLink.h"
#include "MsgFontIds.h"
#include "MsgHistory.h"
#include "MsgMgrIds.h"
#include "MsgPage.h"
#include "MsgRows.h"
#include "MsgStore.h"
#include "MsgTypes.h"
#include "MsgWindow.h"
#include "OneToOneChat.h"
#include "OptionStore.h"
#include "ProgramIni.h"
#include "RecordKinds.h"
#include "ResString.h"
#include "SendDialog.h"
#include "ServiceLink.h"
#include "SpamReport.h"
#include "BuddyTree.h"
#include "SkinBrandImages.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"
#include "TreeOpeners.h"
#include "UrlOpener.h"
#include "WebMail.h"
#include "rdflib.h"

#include <commctrl.h>
#include <richedit.h>

#include <cstring>
#include <string>

namespace {

const int kImageIds[] = {IDI_MSGKIND_OTHER, IDI_MSGKIND_MESSAGE, IDI_MSGKIND_CHAT,     IDI_MSGKIND_INVITE,
                         IDI_MSGKIND_FILE,  IDI_MSGKIND_MAIL,    IDI_MSGKIND_SENT,     IDI_MSGKIND_READ,
                         IDI_MSGKIND_MAILFROM, IDI_MSGKIND_SYSTEM, IDI_MSGKIND_LOVE_MATCH, IDI_MSGKIND_LOVE_ASK,
                         IDI_MSGKIND_STAR};
// Talk-menu positions greyed: 0, 2, 4 and 5 for mail, 1, 2, 4 and 5 for
// a notice of the service.
const unsigned kTalkMaskMail = 53;
const unsigned kTalkMaskSystem = 54;
// The user menu of a received message, with its spam report.
const int kSpamUserMenu = 5;

// One manager per login.
struct ManagerState {
    HWND Window = nullptr;
    HIMAGELIST Images = nullptr;
    int SortColumn[2] = {4, 3};
    int Ascending[2] = {0, 0};
    // Cleared while the manager selects a row itself, so that its own
    // selection does not mark the message read.
    int FirstSelection = 1;
    CLayoutManager* Layout = nullptr;
};

ManagerState g_Manager;

std::string Text(unsigned id, int slot = 0)
{
    return Util_GetResString(id, slot);
}

int Ask(HWND manager, unsigned textId)
{
    return MessageBoxA(manager, Text(textId).c_str(), Text(IDS_BOX_CAPTION, 1).c_str(), MB_YESNO | MB_ICONQUESTION);
}

void Tell(HWND manager, unsigned textId)
{
    MessageBoxA(manager, Text(textId).c_str(), Text(IDS_BOX_CAPTION, 1).c_str(), MB_OK | MB_ICONINFORMATION);
}

int ListIndex(int listId)
{
    return listId == IDC_MSG_SENT_LIST ? 1 : 0;
}

int CALLBACK CompareRows(LPARAM a, LPARAM b, LPARAM key, bool sent)
{
    const std::vector<MsgMgrColumn>& columns = MsgMgr_GetColumns(sent);
    const size_t column = static_cast<size_t>(LOWORD(key));
    const char* property = column < columns.size() ? columns[column].Property : "Time";
    return MsgList_CompareRecords(reinterpret_cast<RDF_Resource>(a), reinterpret_cast<RDF_Resource>(b), property,
                                  HIWORD(key) != 0);
}

int CALLBACK CompareReceived(LPARAM a, LPARAM b, LPARAM key)
{
    return CompareRows(a, b, key, false);
}

int CALLBACK CompareSent(LPARAM a, LPARAM b, LPARAM key)
{
    return CompareRows(a, b, key, true);
}

void SetColumnTitle(HWND list, int column, const std::string& title)
{
    LVCOLUMNA entry{};
    entry.mask = LVCF_TEXT;
    entry.pszText = const_cast<char*>(title.c_str());
    SendMessageA(list, LVM_SETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&entry));
}

void MarkSortColumn(HWND list, bool sent, int column, int oldColumn, int ascending)
{
    const std::vector<MsgMgrColumn>& columns = MsgMgr_GetColumns(sent);
    if (oldColumn >= 0 && oldColumn != column && static_cast<size_t>(oldColumn) < columns.size())
        SetColumnTitle(list, oldColumn, columns[static_cast<size_t>(oldColumn)].Title);
    if (column > 0 && static_cast<size_t>(column) < columns.size())
        SetColumnTitle(list, column, columns[static_cast<size_t>(column)].Title +
                                         Text(ascending ? IDS_MSG_SORT_UP : IDS_MSG_SORT_DOWN));
}

void SortList(HWND manager, int listId, int column)
{
    const int which = ListIndex(listId);
    const int old = g_Manager.SortColumn[which];
    g_Manager.Ascending[which] = column == old ? !g_Manager.Ascending[which] : 1;
    g_Manager.SortColumn[which] = column;
    HWND list = GetDlgItem(manager, listId);
    const LPARAM key = MAKELPARAM(column, g_Manager.Ascending[which]);
    SendMessageA(list, LVM_SORTITEMS, static_cast<WPARAM>(key),
                 reinterpret_cast<LPARAM>(which ? CompareSent : CompareReceived));
    MarkSortColumn(list, which == 1, column, old, g_Manager.Ascending[which]);
}

void SelectOnly(HWND list, int row)
{
    LVITEMA clear{};
    clear.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&clear));
    if (row < 0)
        return;
    LVITEMA select{};
    select.stateMask = select.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&select));
    SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

// The manager's own selection of a list's first row marks nothing read.
void SelectFirstRow(HWND manager, int listId)
{
    HWND list = GetDlgItem(manager, listId);
    if (SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) <= 0)
        return;
    g_Manager.FirstSelection = 0;
    SelectOnly(list, 0);
    g_Manager.FirstSelection = 1;
}

void SelectTab(HWND manager, bool sent)
{
    CheckDlgButton(manager, IDC_MGR_TAB_RECEIVED, sent ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(manager, IDC_MGR_TAB_SENT, sent ? BST_CHECKED : BST_UNCHECKED);
    ShowWindow(GetDlgItem(manager, IDC_MSG_RECEIVED_LIST), sent ? SW_HIDE : SW_SHOW);
    ShowWindow(GetDlgItem(manager, IDC_MSG_SENT_LIST), sent ? SW_SHOW : SW_HIDE);
    MsgMgr_ShowPreview(manager, 0, -1);
}

void SaveCurrentStore(HWND manager)
{
    if (MsgMgr_IsSentTab(manager))
        MsgStore_SaveSent(manager);
    else
        MsgStore_SaveReceived(manager);
}

void DeleteAll(HWND manager)
{
    if (Ask(manager, IDS_MGR_DELETE_ALL) != IDYES)
        return;
    RDF_RemoveChildren(MsgMgr_GetCurrentContainer(manager));
    MsgMgr_ForgetCurrentRecord();
    SendMessageA(MsgMgr_GetCurrentList(manager), LVM_DELETEALLITEMS, 0, 0);
    SaveCurrentStore(manager);
    MsgMgr_ShowPreview(manager, 0, -1);
}

void DeleteSelected(HWND manager)
{
    HWND list = MsgMgr_GetCurrentList(manager);
    if (Msg_GetFirstSelectedItem(list) < 0)
        return;
    int lowest = -1;
    if (Ask(manager, IDS_MGR_DELETE_SELECTED) == IDYES) {
        RDF_Resource container = MsgMgr_GetCurrentContainer(manager);
        MsgMgr_ForgetCurrentRecord();
        for (int row = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)) - 1; row >= 0; --row) {
            if (!(SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) & LVIS_SELECTED))
                continue;
            RDF_RemoveChild(container, Msg_GetListItemData(list, row));
            SendMessageA(list, LVM_DELETEITEM, static_cast<WPARAM>(row), 0);
            lowest = row;
        }
    }
    const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    int next = lowest < 0 ? 0 : lowest;
    if (next >= count)
        next = count - 1;
    SelectOnly(list, next);
    SaveCurrentStore(manager);
    MsgMgr_ShowPreview(manager, 1, -1);
}

void ShowNormally(HWND manager)
{
    if (IsIconic(manager))
        ShowWindow(manager, SW_RESTORE);
    ShowWindow(manager, SW_SHOWNORMAL);
    SetWindowPos(manager, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(manager, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Opt_ApplyTopWindow();
}

// After the core listed a batch: tell the user, select the newest row
// without marking it, and show the received list.
void AfterBatch(HWND manager, const CMsgBatchOutcome& outcome)
{
    if (!outcome.Listed)
        return;
    if (!outcome.Opened && Opt_GetPopupMsgMan() == 1)
        ShowNormally(manager);
    MsgMgr_PlayArrivalSound(outcome.Mail != 0);
    SelectFirstRow(manager, IDC_MSG_RECEIVED_LIST);
    PostMessageA(manager, WM_COMMAND, IDC_MGR_TAB_RECEIVED, 0);
}

void AfterSentEcho(HWND manager)
{
    SelectFirstRow(manager, IDC_MSG_SENT_LIST);
    MsgMgr_ShowPreview(manager, 0, -1);
}

void AcceptChat(HWND manager)
{
    RDF_Resource record = MsgMgr_GetCurrentRecord(manager);
    EnableWindow(GetDlgItem(manager, IDM_MGR_ACCEPT_CHAT), FALSE);
    if (!record)
        return;
    RDF_SetProperty(record, "Used", "1");
    const std::string peer = MsgMgr_GetPeerId(manager);
    const MSGCORELINK& core = MsgCore_Get();
    MsgPeerInfo info;
    if (!core.ResolveRecipient || core.ResolveRecipient(manager, peer.c_str(), &info) != 2)
        return;  // the status reply comes as 50001
    if (!info.Online)
        Tell(manager, IDS_MGR_NOT_ONLINE);
    else if (core.StartOneToOneChat)
        core.StartOneToOneChat(peer.c_str());
}

// A chat server's room names its room id in the invitation.
void ShowRoomInfo(HWND manager)
{
    RDF_Resource record = MsgMgr_GetCurrentRecord(manager);
    const char* attach = record ? RDF_GetPropertyText(record, "Attach") : "";
    if (strstr(attach, "roomid") && MsgCore_Get().ShowRoomInfo)
        MsgCore_Get().ShowRoomInfo(manager, "", attach);
}

void JoinRoom(HWND manager)
{
    RDF_Resource record = MsgMgr_GetCurrentRecord(manager);
    EnableWindow(GetDlgItem(manager, IDM_MGR_JOIN_ROOM), FALSE);
    if (!record)
        return;
    char room[301] = "";
    GetDlgItemTextA(manager, IDC_MGR_ATTACH_RAW, room, sizeof room);
    if (!*RDF_GetPropertyText(record, "Attach")) {
        Tell(manager, IDS_MSG_NO_ROOM);
        return;
    }
    if (MsgCore_Get().JoinRoom)
        MsgCore_Get().JoinRoom(room);
    RDF_SetProperty(record, "Used", "1");
}

void Download(HWND manager)
{
    const std::string url = MsgMgr_GetSelectedFileUrl(manager);
    if (url.empty()) {
        Tell(manager, IDS_MSG_NO_FILE);
        return;
    }
    if (MsgCore_Get().OpenDownload)
        MsgCore_Get().OpenDownload(url.c_str(), MsgMgr_GetPeerId(manager).c_str());
}

// A web address a peer sent opens only as http or https, untouched.
void OpenAttachedLink(HWND manager)
{
    std::string url = MsgMgr_GetCurrentAttach(manager);
    std::string lower = url;
    for (char& ch : lower)
        ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
    if (lower.find("://") == std::string::npos)
        url = "http://" + url;
    MsgHist_OpenPeerUrl(url.c_str());
}

void ReadMail(HWND manager)
{
    RDF_Resource record = MsgMgr_GetCurrentRecord(manager);
    const char* kind = RDF_GetPropertyText(record, "EtcType");
    const char* msgid = RDF_GetPropertyText(record, "msgid");
    if (strcmp(kind, "DaduRidu") == 0)
        SvcUrl_OpenMailRead(msgid);
    else if (strcmp(kind, "WebMail") != 0 || !SvcUrl_OpenWebMailRead(msgid))
        Cmd_RunMailClient();
}

void Open(HWND manager)
{
    RDF_Resource record = MsgMgr_GetCurrentRecord(manager);
    if (!record)
        return;
    const char* etc = RDF_GetPropertyText(record, "EtcType");
    if (strcmp(etc, "DaduRidu") == 0 || strcmp(etc, "WebMail") == 0) {
        PostMessageA(manager, WM_COMMAND, IDM_MGR_READ_MAIL, 0);
        return;
    }
    Msg_MarkRowRead(manager, -1);
    MsgWnd_OpenForRecord(record, MsgMgr_IsSentTab(manager) ? 1 : 0, 1, 0);
    ShowWindow(manager, SW_HIDE);
}

void Forward(HWND manager)
{
    HWND view = GetDlgItem(manager, IDC_MGR_TEXT);
    const int length = GetWindowTextLengthA(view);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetWindowTextA(view, &text[0], length + 1);
    text.resize(strlen(text.c_str()));
    Msg_OpenSendDialog(manager, "", nullptr, SENDDLG_MESSAGE, text.c_str());
}

void TalkMenu(HWND manager)
{
    RDF_Resource record = MsgMgr_GetCurrentRecord(manager);
    unsigned mask = 0;
    if (Msg_IsType(record, IDS_MSGTYPE_MAILNOTICE) || Msg_IsType(record, IDS_MSGTYPE_MAILFROM))
        mask = kTalkMaskMail;
    else if (Msg_IsType(record, IDS_MSGTYPE_SYSTEM))
        mask = kTalkMaskSystem;
    Tree_ShowUserTalkMenu(manager, IDC_MGR_TALK_MENU, MsgMgr_GetPeerId(manager).c_str(), 1, mask, 0);
}

// The shown received record's text, reported as a message of its sender.
void ReportSpam(HWND manager)
{
    RDF_Resource record = MsgMgr_GetCurrentRecord(manager);
    const std::string content = record && !MsgMgr_IsSentTab(manager) ? Msg_DecodeContent(record, false) : "";
    if (content.empty())
        return;
    const std::string peer = MsgMgr_GetPeerId(manager);
    std::string name = Msg_GetContactNickName(peer.c_str());
    if (name.empty())
        name = RDF_GetPropertyText(record, "NickName");
    if (name.empty())
        name = peer;
    Msg_ReportSpamMessage(GetResourceHandle(), manager, peer.c_str(), name.c_str(), content.c_str(), SPAM_MESSAGE);
}

bool OnCommand(HWND manager, WPARAM wParam, LPARAM lParam)
{
    CMsgBatchOutcome outcome;
    const int command = LOWORD(wParam);
    if (MsgWindow_OnCommand(manager, wParam, lParam, &outcome)) {
        if (command == kMsgCmdSentEcho)
            AfterSentEcho(manager);
        else
            AfterBatch(manager, outcome);
        return true;
    }
    // Marked read first, for the commands that act on the shown record.
    switch (command) {
    case IDM_MGR_PROFILE: case IDM_MGR_ROOM_INFO: case IDM_MGR_OPEN_LINK: case IDM_MGR_READ_MAIL:
    case IDM_MGR_ACCEPT_CHAT: case IDM_MGR_JOIN_ROOM: case IDM_MGR_DOWNLOAD: case IDM_MGR_WRITE_MAIL:
    case IDM_MGR_CHAT_REQUEST:
        Msg_MarkRowRead(manager, -1);
        break;
    default:
        break;
    }
    switch (command) {
    case IDCANCEL:
        ShowWindow(manager, SW_HIDE);
        return true;
    case IDC_MGR_TAB_RECEIVED:
    case IDC_MGR_TAB_SENT:
        SelectTab(manager, command == IDC_MGR_TAB_SENT);
        return true;
    case IDC_MGR_DELETE_ALL:
        DeleteAll(manager);
        return true;
    case IDC_MGR_DELETE_SELECTED:
        DeleteSelected(manager);
        return true;
    case IDC_MGR_EXPORT_SELECTED:
    case IDC_MGR_EXPORT_ALL:
        MsgMgr_ExportText(manager, command == IDC_MGR_EXPORT_SELECTED);
        return true;
    case IDM_MGR_DELETE:
        PostMessageA(manager, WM_COMMAND, IDC_MGR_DELETE_SELECTED, 0);
        return true;
    case IDM_MGR_LIST_READER:
        Msg_ShowListReader(manager, MsgMgr_GetCurrentContainer(manager));
        return true;
    case IDC_MGR_USER_MENU:
        Tree_ShowUserMenu(manager, IDC_MGR_USER_MENU, MsgMgr_GetPeerId(manager).c_str(),
                          !MsgMgr_IsSentTab(manager) && Msg_IsSpamReportEnabled() ? kSpamUserMenu : 0, 0);
        return true;
    case IDM_MSG_SPAM_REPORT:
        ReportSpam(manager);
        return true;
    case IDC_MGR_TALK_MENU:
        TalkMenu(manager);
        return true;
    case IDM_MGR_ADD_BUDDY:
        Tree_AddBuddyToChosenGroup(manager, MsgMgr_GetPeerId(manager).c_str(), MsgMgr_GetPeerNickName(manager).c_str());
        return true;
    case IDM_MGR_PROFILE:
        Tree_OpenProfile(MsgMgr_GetPeerId(manager).c_str(), manager);
        return true;
    case IDM_MGR_OPEN_LINK:
        OpenAttachedLink(manager);
        return true;
    case IDM_MGR_READ_MAIL:
        ReadMail(manager);
        return true;
    case IDM_MGR_OPEN:
        Open(manager);
        return true;
    case IDM_MGR_ACCEPT_CHAT:
        AcceptChat(manager);
        return true;
    case IDM_MGR_JOIN_ROOM:
        JoinRoom(manager);
        return true;
    case IDM_MGR_ROOM_INFO:
        ShowRoomInfo(manager);
        return true;
    case IDM_MGR_DOWNLOAD:
        Download(manager);
        return true;
    case IDM_MGR_WRITE_MAIL:
        Cmd_WriteMailTo(MsgMgr_GetPeerId(manager).c_str());
        return true;
    case IDM_MGR_CHAT_REQUEST:
        Tree_OpenChatRequestDialog(MsgMgr_GetPeerId(manager).c_str(), MsgMgr_GetPeerNickName(manager).c_str(), manager);
        return true;
    case IDM_MSG_FORWARD:
    case IDM_MGR_FORWARD:
        Forward(manager);
        return true;
    case IDM_MGR_STATUS_REPLY:
        Msg_StartChatFromReply(manager, MsgMgr_GetPeerId(manager).c_str(), Main_RecordParam<RDF_Resource>(lParam));
        return true;
    default:
        break;
    }
    // A menu choice of the peer's menus.
    if (HIWORD(wParam) == 0 && lParam == 0)
        return Tree_RunUserCommand(manager, command, MsgMgr_GetPeerId(manager).c_str(),
                                   MsgMgr_GetCurrentRecord(manager), 0) != 0;
    return false;
}

void OnNotify(HWND manager, const NMHDR* header)
{
    if (header->idFrom == IDC_MGR_FILES) {
        if (header->code == NM_DBLCLK && !MsgMgr_IsSentTab(manager))
            PostMessageA(manager, WM_COMMAND, IDM_MGR_DOWNLOAD, 0);
        return;
    }
    if (header->hwndFrom != MsgMgr_GetCurrentList(manager))
        return;
    HWND list = header->hwndFrom;
    switch (header->code) {
    case LVN_COLUMNCLICK:
        SortList(manager, static_cast<int>(header->idFrom), reinterpret_cast<const NMLISTVIEW*>(header)->iSubItem);
        break;
    case LVN_ITEMCHANGED: {
        const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(header);
        if (!(change->uChanged & LVIF_STATE) || !(change->uNewState & LVIS_SELECTED) ||
            (change->uOldState & LVIS_SELECTED))
            break;
        MsgMgr_ShowPreview(manager, 0, change->iItem);
        if (g_Manager.FirstSelection)
            Msg_MarkRowRead(manager, change->iItem);
        g_Manager.FirstSelection = 1;
        break;
    }
    case NM_DBLCLK:
        PostMessageA(manager, WM_COMMAND, IDM_MGR_OPEN, 0);
        break;
    case NM_RCLICK: {
        LVHITTESTINFO hit{};
        GetCursorPos(&hit.pt);
        ScreenToClient(list, &hit.pt);
        const int row = static_cast<int>(SendMessageA(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
        if (row >= 0) {
            MsgMgr_ShowPreview(manager, 1, row);
            MsgStore_SaveReceived(manager);
        }
        break;
    }
    default:
        break;
    }
}

HIMAGELIST KindImages()
{
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 14, 0);
    for (int id : kImageIds) {
        const int resource = id == IDI_MSGKIND_MESSAGE && Config_IsOwnEdition() ? IDI_MSGKIND_MESSAGE_OWN : id;
        HICON icon = Skin_LoadIcon(resource);
        if (!icon)
            icon = Skin_LoadIcon(IDI_MSGKIND_OTHER);
        // Every kind keeps its place in the list, drawn or not.
        if (!icon || ImageList_AddIcon(images, icon) < 0)
            ImageList_SetImageCount(images, static_cast<UINT>(ImageList_GetImageCount(images) + 1));
        if (icon)
            DestroyIcon(icon);
    }
    return images;
}

void InsertColumns(HWND list, bool sent)
{
    const std::vector<MsgMgrColumn>& columns = MsgMgr_GetColumns(sent);
    for (size_t n = 0; n < columns.size(); ++n)
        Util_AddListColumn(list, static_cast<int>(n), n ? columns[n].Title : nullptr, columns[n].Width);
}

void InitFileList(HWND manager)
{
    HWND files = GetDlgItem(manager, IDC_MGR_FILES);
    RECT client{};
    GetClientRect(files, &client);
    const int width = client.right - client.left;
    Util_AddListColumn(files, 0, Text(IDS_MGR_COL_FILE).c_str(), width * 2 / 3);
    Util_AddListColumn(files, 1, Text(IDS_MGR_COL_SIZE).c_str(), width / 3 - 30, LVCFMT_RIGHT);
    SendMessageA(files, LVM_SETIMAGELIST, LVSIL_SMALL,
                 reinterpret_cast<LPARAM>(ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 4)));
}

void InitLayout(HWND manager)
{
    g_Manager.Layout = new CLayoutManager("MsgMgr");
    CLayoutManager& layout = *g_Manager.Layout;
    layout.Init(manager, 390, 337, 0, 22);
    layout.AddItem(IDC_MSG_RECEIVED_LIST, LAYOUT_STRETCH_X | LAYOUT_ABOVE_SPLITTER, 2);
    layout.AddItem(IDC_MSG_SENT_LIST, LAYOUT_STRETCH_X | LAYOUT_ABOVE_SPLITTER, 2);
    for (int id : {IDC_MGR_TAB_RECEIVED, IDC_MGR_TAB_SENT, IDC_MGR_EXPORT_SELECTED, IDC_MGR_EXPORT_ALL,
                   IDC_MGR_DELETE_SELECTED, IDC_MGR_DELETE_ALL})
        layout.AddItem(id, LAYOUT_MOVE_X, -1);
    layout.AddItem(IDC_MGR_HEADER, LAYOUT_STRETCH_X | LAYOUT_BELOW_SPLITTER, 2);
    layout.AddItem(IDC_MGR_TEXT, LAYOUT_STRETCH_X | LAYOUT_STRETCH_Y | LAYOUT_BELOW_SPLITTER, 24);
    layout.AddItem(IDC_MGR_ATTACH, LAYOUT_MOVE_Y | LAYOUT_STRETCH_X, -1);
    layout.AddItem(IDC_MGR_FILES, LAYOUT_MOVE_Y | LAYOUT_STRETCH_X, -1);
    // The splitter starts at its lowest top: never above the template's
    // place, which keeps the buttons beside the lists in view.
    RECT window{}, splitter{};
    GetWindowRect(manager, &window);
    GetWindowRect(GetDlgItem(manager, IDC_MGR_SPLITTER), &splitter);
    const int templateTop = static_cast<int>(splitter.top - window.top);
    layout.SetSplitter(IDC_MGR_SPLITTER, LAYOUT_MOVE_Y | LAYOUT_STRETCH_X, templateTop > 153 ? templateTop : 153, 1);
    for (int id : {IDCANCEL, IDC_MGR_ACTION_SECOND, IDC_MGR_ACTION_FIRST})
        layout.AddItem(id, LAYOUT_MOVE_X | LAYOUT_MOVE_Y, -1);
    for (int id : {IDC_MGR_USER_MENU, IDC_MGR_TALK_MENU})
        layout.AddItem(id, LAYOUT_MOVE_Y, -1);
    layout.RestorePosition(0);
}

void OnInit(HWND manager)
{
    if (GetModuleHandleA("RICHED20.DLL"))
        EnumChildWindows(manager, Look_FixDlgChild, 0);
    MsgHist_Subclass(GetDlgItem(manager, IDC_MGR_TEXT));
    SendDlgItemMessageA(manager, IDC_MGR_TEXT, EM_SETBKGNDCOLOR, 0, RGB(255, 255, 255));
    Look_SkinFrameWindow(manager);
    MsgMgr_InitColumnTitles();
    g_Manager.Window = manager;
    MsgMgr_KeepActionButtons(manager, true);
    SetWindowPos(GetDlgItem(manager, IDC_MGR_ATTACH_RAW), nullptr, -100, -100, 10, 10, SWP_NOZORDER | SWP_NOACTIVATE);
    CheckDlgButton(manager, IDC_MGR_TAB_RECEIVED, BST_CHECKED);
    CheckDlgButton(manager, IDC_MGR_TAB_SENT, BST_UNCHECKED);
    ShowWindow(GetDlgItem(manager, IDC_MSG_RECEIVED_LIST), SW_SHOW);
    ShowWindow(GetDlgItem(manager, IDC_MSG_SENT_LIST), SW_HIDE);
    g_Manager.Images = KindImages();
    for (int id : {IDC_MSG_RECEIVED_LIST, IDC_MSG_SENT_LIST}) {
        HWND list = GetDlgItem(manager, id);
        SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(g_Manager.Images));
        InsertColumns(list, id == IDC_MSG_SENT_LIST);
    }
    InitFileList(manager);
    for (int id : {IDC_MGR_ACTION_SECOND, IDC_MGR_ACTION_FIRST, IDC_MGR_ATTACH})
        ShowWindow(GetDlgItem(manager, id), SW_HIDE);
    SetDlgItemTextA(manager, IDC_MGR_HEADER, "");
    for (int id : {IDC_MSG_RECEIVED_LIST, IDC_MSG_SENT_LIST, IDC_MGR_FILES})
        SendDlgItemMessageA(manager, id, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    InitLayout(manager);
    MsgMgr_ShowPreview(manager, 0, -1);
}

// The columns' widths as the user left them, into the program ini.
void SaveColumnWidths(HWND manager)
{
    const struct {
        int List;
        bool Sent;
        const char* Section;
    } lists[] = {{IDC_MSG_RECEIVED_LIST, false, "MsgMgrRcvHeaderWidth"}, {IDC_MSG_SENT_LIST, true, "MsgMgrSntHeaderWidth"}};
    for (const auto& list : lists) {
        const std::vector<MsgMgrColumn>& columns = MsgMgr_GetColumns(list.Sent);
        for (size_t i = 0; i < columns.size(); ++i)
            Util_WriteIniInt(list.Section, columns[i].Property,
                             static_cast<int>(SendDlgItemMessageA(manager, list.List, LVM_GETCOLUMNWIDTH, i, 0)));
    }
}

void OnDestroy(HWND manager)
{
    SaveColumnWidths(manager);
    MsgMgr_ClearFileList(manager);
    if (HIMAGELIST files = reinterpret_cast<HIMAGELIST>(SendDlgItemMessageA(manager, IDC_MGR_FILES, LVM_GETIMAGELIST,
                                                                              LVSIL_SMALL, 0)))
        ImageList_Destroy(files);
    if (g_Manager.Images)
        ImageList_Destroy(g_Manager.Images);
    if (g_Manager.Layout) {
        g_Manager.Layout->SavePosition();
        delete g_Manager.Layout;
    }
    MsgMgr_KeepActionButtons(manager, false);
    MsgMgr_ForgetCurrentRecord();
    g_Manager = ManagerState();
}

INT_PTR CALLBACK ManagerProc(HWND manager, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        OnInit(manager);
        return FALSE;
    case WM_COMMAND:
        if (OnCommand(manager, wParam, lParam))
            return TRUE;
        break;
    case WM_NOTIFY:
        OnNotify(manager, reinterpret_cast<const NMHDR*>(lParam));
        return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
        if (id == IDC_MGR_TAB_RECEIVED || id == IDC_MGR_TAB_SENT) {
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return reinterpret_cast<INT_PTR>(GetStockObject(HOLLOW_BRUSH));
        }
        break;
    }
    case WM_SIZING:
        if (g_Manager.Layout)
            g_Manager.Layout->OnSizing(static_cast<int>(wParam), reinterpret_cast<RECT*>(lParam));
        return TRUE;
    case WM_SIZE:
        if (g_Manager.Layout)
            g_Manager.Layout->OnSize(LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_TIMER:
        if (wParam != kMsgMgrFlashTimer)
            break;
        MsgMgr_OnFlashTimer(manager);
        return TRUE;
    case WM_DESTROY:
        OnDestroy(manager);
        return FALSE;
    default:
        break;
    }
    return Look_DefDlgProc(manager, message, wParam, lParam);
}

}  // namespace

HWND MsgMgr_CreateDialog(HWND owner)
{
    if (g_Manager.Window && IsWindow(g_Manager.Window))
        return g_Manager.Window;
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    MsgPage_LoadRichEdit();
    return CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_MSG_MANAGER), owner, ManagerProc, 0);
}

void MsgMgr_Show(HWND owner)
{
    HWND manager = MsgMgr_GetWindow();
    if (!manager)
        manager = MsgMgr_Create(owner);
    if (!manager)
        return;
    RDF_Resource record = MsgMgr_GetCurrentRecord(manager);
    const MSGCORELINK& core = MsgCore_Get();
    if (core.IsNewMessageFlashing && core.IsNewMessageFlashing() && Opt_GetDefaultMsgViewer() == 2 && record &&
        Msg_IsConversationType(RDF_GetProperty(record, "MsgType"))) {
        MsgWnd_OpenForRecord(record, MsgMgr_IsSentTab(manager) ? 1 : 0, 1, 0);
        return;
    }
    ShowNormally(manager);
}
