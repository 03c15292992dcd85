// The waiting room's protocol: opening a channel, the connection's
// notices, every reply of the chat server, leaving a channel, and creating
// and entering rooms from the lobby.
#include "WaitingRoom.h"

#include "ChatFolders.h"
#include "ChatLibrary.h"
#include "ChatLoadText.h"
#include "ChatRoom.h"
#include "PPClient.h"
#include "RoomProtoIds.h"
#include "ServerRoomIds.h"
#include "WaitingRoomIds.h"

#include <algorithm>

namespace {

const UINT WM_WAIT_LINK = 4025;
const UINT_PTR WaitReplyTimer = 1;

}  // namespace

CWaitingRoom::CWaitingRoom() = default;

CWaitingRoom::~CWaitingRoom()
{
    for (Link& link : m_Links) {
        link.Client->Close();
        delete link.Client;
    }
    m_Links.clear();
    if (m_Window)
        DestroyWindow(m_Window);
    if (m_Font)
        DeleteObject(m_Font);
}

int CWaitingRoom::FindLink(const std::string& servId, const std::string& catId) const
{
    for (size_t i = 0; i < m_Links.size(); ++i) {
        const LobbyValues& v = m_Links[i].Channel.Values;
        if (v.ServId == servId && v.CatId == catId)
            return static_cast<int>(i);
    }
    return -1;
}

CPPClient* CWaitingRoom::CurrentClient() const
{
    return m_Current >= 0 && m_Current < static_cast<int>(m_Links.size()) ? m_Links[static_cast<size_t>(m_Current)].Client
                                                                          : nullptr;
}

void CWaitingRoom::DropLink(size_t index)
{
    if (index >= m_Links.size())
        return;
    CPPClient* client = m_Links[index].Client;
    m_Links.erase(m_Links.begin() + static_cast<std::ptrdiff_t>(index));
    client->Close();
    delete client;
    if (m_Current == static_cast<int>(index))
        m_Current = -1;
    else if (m_Current > static_cast<int>(index))
        --m_Current;
}

bool CWaitingRoom::RoomOpenFor(const std::string& servId, const std::string& catId) const
{
    for (CChatRoom* room : ChatLib_Rooms()) {
        if (room->IsServerHosted() && !room->IsClosing() && room->GetServId() == servId && room->GetCatId() == catId)
            return true;
    }
    return false;
}

void CWaitingRoom::Report(int textId)
{
    MessageBoxA(m_Window, Chat_LoadText(textId), Chat_LoadText(IDS_ROOM_CAPTION), MB_OK | MB_ICONERROR);
}

int CWaitingRoom::SendLobby(std::unique_ptr<CPPCPParser> message, CPPClient* on)
{
    CPPClient* client = on ? on : CurrentClient();
    if (message && client && client->IsConnected()) {
        char* text = nullptr;
        int length = 0;
        if (message->GetAllocURL(&text, &length, 1) && text) {
            int result = client->SendData(text, static_cast<size_t>(length));
            if (result == WSAEWOULDBLOCK) {
                // The client hands the buffer back when it is written.
                CChatRoom::KeepSentBuffer(text);
                return 1;
            }
            free(text);
            if (result == 0)
                return 1;
        }
    }
    Report(IDS_ROOM_SEND_FAILED);
    return 0;
}

void CWaitingRoom::StartTimer(int which)
{
    m_TimerRunning = true;
    SetTimer(m_Window, WaitReplyTimer, static_cast<UINT>(std::max(1, Chat_GetTimeOut(which))), nullptr);
}

void CWaitingRoom::StopTimer()
{
    m_TimerRunning = false;
    KillTimer(m_Window, WaitReplyTimer);
}

void CWaitingRoom::OnReplyTimer()
{
    StopTimer();
    ShowWindow(m_Window, SW_HIDE);
    if (m_Owner)
        PostMessageA(m_Owner, static_cast<UINT>(m_OwnerMessage), CHATNOTIFY_ERROR, IDS_WAIT_NO_SERVER);
    m_CheckPending = false;
    Leave(false);
}

void CWaitingRoom::Connect(const WaitingChannel& channel)
{
    Link link;
    link.Channel = channel;
    link.Client = new CPPClient(channel.Values.Host.c_str(), static_cast<u_short>(channel.Values.Port), m_IPType,
                                m_Window, WM_WAIT_LINK, ChatLib_OwnerInstance(), 0, nullptr);
    // A room list is the longest line a chat server sends.
    link.Client->SetMaxMessage(PPCP_LOBBY_MESSAGE_MAX);
    m_Links.push_back(link);
    m_Current = static_cast<int>(m_Links.size()) - 1;
    m_Channel = channel;
}

int CWaitingRoom::Open(const char* server, int port, const char* servId, const char* catId, const char* channel,
                       const char* nick, const char* listUrl, int grade, bool fromRoom)
{
    if (m_CheckPending)
        return 0;
    WaitingChannel wanted;
    wanted.Values = m_Own;
    wanted.Values.ServId = servId ? servId : "";
    wanted.Values.CatId = catId ? catId : "";
    wanted.Values.Channel = channel ? channel : "";
    wanted.Values.Nick = nick ? nick : "";
    wanted.Values.Host = server ? server : "";
    wanted.Values.Port = port;
    std::string purpose = ChatLib_GetSettingText("ChatInitSet", "Intend", 100);
    wanted.Values.Comment = purpose.empty() ? Chat_LoadText(IDS_SROOM_DEFAULT_PURPOSE) : purpose;
    wanted.ListUrl = listUrl ? listUrl : "";
    wanted.Grade = grade;
    m_FromRoom = fromRoom;
    int existing = FindLink(wanted.Values.ServId, wanted.Values.CatId);
    if (existing >= 0 && existing == m_Current) {
        // A lobby hidden while a room of its channel is open comes back
        // with fresh lists too.
        if (CurrentClient()->IsConnected())
            SendLobby(LBY_RoomList(m_Channel.Values));
        ShowWindow(m_Window, SW_SHOWNORMAL);
        return 1;
    }
    if (existing >= 0) {
        if (m_Current >= 0)
            Leave(true);
        existing = FindLink(wanted.Values.ServId, wanted.Values.CatId);
        m_Current = existing;
        m_Links[static_cast<size_t>(existing)].Client->Enable(1);
        m_Channel = m_Links[static_cast<size_t>(existing)].Channel;
        SendLobby(LBY_RoomList(m_Channel.Values));
    } else {
        if (m_Current >= 0)
            Leave(true);
        Connect(wanted);
    }
    m_Lists = LobbyLists();
    m_ShownRoom = -1;
    FillLists();
    if (!SRM_IsKV(m_Channel.Values.ServId) && !FindChannelList(m_Channel.Values.ServId) && m_Owner) {
        const LONG_PTR record[4] = {reinterpret_cast<LONG_PTR>(m_Window), CHATNOTIFY_CHANNELLIST,
                                    reinterpret_cast<LONG_PTR>(m_Channel.ListUrl.c_str()),
                                    reinterpret_cast<LONG_PTR>(m_Channel.Values.ServId.c_str())};
        SendMessageA(m_Owner, static_cast<UINT>(m_OwnerMessage), CHATNOTIFY_CHANNELLIST,
                     reinterpret_cast<LPARAM>(record));
    }
    Layout();
    ShowChannelName();
    m_Shown = true;
    ShowWindow(m_Window, SW_SHOWNORMAL);
    return 1;
}

void CWaitingRoom::Leave(bool sayGoodbye)
{
    CPPClient* client = CurrentClient();
    if (client)
        client->Enable(0);
    m_Shown = false;
    ShowWindow(m_Window, SW_HIDE);
    if (!client)
        return;
    if (RoomOpenFor(m_Channel.Values.ServId, m_Channel.Values.CatId)) {
        // A room of this channel still uses the connection.
        m_Current = -1;
        return;
    }
    if (client->IsConnected() && sayGoodbye)
        SendLobby(LBY_StandbyExit(m_Channel.Values), client);
    DropLink(static_cast<size_t>(m_Current));
}

bool CWaitingRoom::Close()
{
    if (m_Current >= 0 && RoomOpenFor(m_Channel.Values.ServId, m_Channel.Values.CatId)) {
        CurrentClient()->Enable(0);
        m_Current = -1;
        m_Shown = false;
        ShowWindow(m_Window, SW_HIDE);
        return false;
    }
    Leave(true);
    return m_Links.empty();
}

void CWaitingRoom::RoomClosed(const std::string& servId, const std::string& catId)
{
    if (RoomOpenFor(servId, catId))
        return;
    int index = FindLink(servId, catId);
    if (index < 0)
        return;
    if (index == m_Current) {
        SendLobby(LBY_StandbyExit(m_Channel.Values));
        SendLobby(LBY_JoinStandby(m_Channel.Values));
        return;
    }
    Link& link = m_Links[static_cast<size_t>(index)];
    if (link.Client->IsConnected())
        SendLobby(LBY_StandbyExit(link.Channel.Values), link.Client);
    DropLink(static_cast<size_t>(index));
}

void CWaitingRoom::OnLinkNotice(WPARAM code, LPARAM lParam)
{
    switch (code) {
    case PPN_LINE: {
        CPPClient* client = CurrentClient();
        if (!client)
            break;
        // A room list runs to megabytes: it moves from the connection to
        // the message, and to the lists that show it, without a copy, and
        // its buffer serves a later line. The message holds the line while
        // it is handled: a line handled below may bring the next one here.
        client->TakeLine(&m_Line);
        if (m_Line.empty())
            break;
        CPPCPParser message;
        if (message.TakeURL(&m_Line))
            OnLine(message);
        // The lists may keep this line; then the one they held comes back.
        message.ReturnText(&m_Line);
        m_Lists.Store.TakeSpare(&m_Line);
        break;
    }
    case PPN_WRITTEN:
        CChatRoom::FreeSentBuffer(reinterpret_cast<char*>(lParam));
        break;
    case PPN_CONNECTED:
        if (reinterpret_cast<CPPClient*>(lParam) != CurrentClient())
            break;
        if (SRM_IsKV(m_Channel.Values.ServId)) {
            if (SendLobby(LBY_KavoCheck(m_Channel.Values))) {
                m_CheckPending = true;
                StartTimer(1);
            }
        } else if (m_FromRoom) {
            SendLobby(LBY_RoomList(m_Channel.Values));
        } else if (SendLobby(LBY_JoinStandby(m_Channel.Values))) {
            StartTimer(0);
        }
        break;
    case PPN_NOCONNECTION:
    case PPN_SENDFAILED:
    case PPN_CLOSED: {
        if (reinterpret_cast<CPPClient*>(lParam) != CurrentClient()) {
            // A channel kept for an open room lost its server: drop it.
            for (size_t i = 0; i < m_Links.size(); ++i) {
                if (m_Links[i].Client == reinterpret_cast<CPPClient*>(lParam))
                    DropLink(i);
            }
            break;
        }
        StopTimer();
        m_CheckPending = false;
        Leave(false);
        Report(code == PPN_NOCONNECTION ? IDS_WAIT_NO_SERVER : IDS_WAIT_CONNECTION);
        break;
    }
    default:
        break;
    }
}

void CWaitingRoom::OnLine(const CPPCPParser& message)
{
    const std::string command = message.GetCommand();
    if (command == "kavocheck")
        OnKavoCheck(message);
    else if (command == "createstandby")
        OnCreateStandby(message);
    else if (command == "joinstandby" || command == "standbyresult")
        OnStandbyReply(message, true);
    else if (command == "roomlistres") {
        if (!Notice(message))
            ReadLists(message, false);
    } else if (command == "whichstandby")
        OnWhichStandby(message);
    else if (command == "whichchatres") {
        if (!Notice(message))
            OnWhichChat(message);
    } else if (command == "memo")
        OnMemo(message);
    else if (command == "svrmsg")
        Notice(message);
}

bool CWaitingRoom::Notice(const CPPCPParser& message)
{
    std::string result, reason;
    if (!SRM_IsNotice(message, &result, &reason))
        return false;
    HWND over = m_Window;
    if (result == "fail") {
        over = m_Owner;
        Leave(false);
    }
    if (!reason.empty())
        MessageBoxA(over, reason.c_str(), Chat_LoadText(IDS_ROOM_CAPTION), MB_OK | MB_ICONINFORMATION);
    return true;
}

void CWaitingRoom::ReportCode(const CPPCPParser& message)
{
    int code = -1;
    SRM_Number(message, "code", &code);
    int text = SRM_CodeText(code);
    if (text && m_Owner)
        PostMessageA(m_Owner, static_cast<UINT>(m_OwnerMessage), CHATNOTIFY_ERROR, text);
}

void CWaitingRoom::OnKavoCheck(const CPPCPParser& message)
{
    m_CheckPending = false;
    StopTimer();
    std::string result;
    if (!SRM_Text(message, "result", &result))
        return;
    if (SendLobby(result == "success" ? LBY_JoinStandby(m_Channel.Values) : LBY_CreateStandby(m_Channel.Values)))
        StartTimer(0);
}

void CWaitingRoom::OnCreateStandby(const CPPCPParser& message)
{
    StopTimer();
    std::string result;
    if (!SRM_Text(message, "result", &result))
        return;
    if (result != "success") {
        Leave(false);
        ReportCode(message);
        return;
    }
    m_Lists = LobbyLists();
    m_Lists.Waiting.push_back(OwnEntry());
    m_Lists.LobbyCount = 1;
    m_ShownRoom = -1;
    FillLists();
    m_Shown = true;
    ShowWindow(m_Window, SW_SHOWNORMAL);
}

void CWaitingRoom::OnStandbyReply(const CPPCPParser& message, bool)
{
    StopTimer();
    std::string result, userId;
    if (!SRM_Text(message, "result", &result))
        return;
    if (result != "success") {
        Leave(false);
        ReportCode(message);
        return;
    }
    ReadLists(message, !SRM_Text(message, "userid", &userId));
}

LobbyMember CWaitingRoom::OwnEntry()
{
    CLobbyStore& store = m_Lists.Store;
    LobbyMember own;
    own.UserId = store.Keep(m_Own.UserId);
    own.Nick = store.Keep(m_Channel.Values.Nick);
    own.Name = store.Keep(m_Own.Name);
    own.Birth = store.Keep(m_Own.Birth);
    own.Gender = store.Keep(m_Own.Gender);
    own.Zone = store.Keep(m_Own.Zone);
    own.Job = store.Keep(m_Own.Job);
    own.ClientInfo = store.Keep("buddy");
    own.Comment = store.Keep(SRM_IsKV(m_Channel.Values.ServId) ? "novalue" : m_Channel.Values.Comment);
    return own;
}

void CWaitingRoom::ReadLists(const CPPCPParser& message, bool appendOwn)
{
    const ListChoice choice = TakeChoice();
    m_ShownRoom = -1;
    if (!LBY_ReadLists(message, SRM_IsKV(m_Channel.Values.ServId), &m_Lists)) {
        // What was read stays, but is not shown.
        Report(IDS_WAIT_BAD_LIST);
        return;
    }
    if (appendOwn) {
        m_Lists.Waiting.push_back(OwnEntry());
        ++m_Lists.LobbyCount;
    }
    FillLists();
    RestoreChoice(choice);
    m_Shown = true;
    ShowWindow(m_Window, SW_SHOWNORMAL);
}

void CWaitingRoom::OnWhichStandby(const CPPCPParser& message)
{
    m_CheckPending = false;
    StopTimer();
    std::string result, host;
    int port = 0;
    if (SRM_Text(message, "result", &result) && result != "success") {
        Leave(false);
        ReportCode(message);
        return;
    }
    if (!SRM_Text(message, "ipaddr", &host) || !SRM_Number(message, "port", &port) || port <= 0 || port > 65535)
        return;
    WaitingChannel moved = m_Channel;
    moved.Values.Host = host;
    moved.Values.Port = port;
    if (m_Current >= 0)
        DropLink(static_cast<size_t>(m_Current));
    Connect(moved);
}

void CWaitingRoom::OnWhichChat(const CPPCPParser& message)
{
    std::string host;
    int port = 0;
    if (!SRM_Text(message, "ipaddr", &host) || !SRM_Number(message, "port", &port) || port <= 0 || port > 65535)
        return;
    CreateRoom(host, port);
}

void CWaitingRoom::OnMemo(const CPPCPParser& message)
{
    ChatMemo memo;
    if (!SRM_ReadMemo(message, m_Own.UserId, m_Channel.Values.Nick, &memo) || !m_Owner)
        return;
    _CHAT_MESSAGE record = {memo.Kind, memo.OwnNick.c_str(), memo.ServId.c_str(), memo.CatId.c_str(),
                            memo.UserId.c_str(), memo.Nick.c_str(), memo.Font.Face.c_str(), memo.Font.Size,
                            memo.Font.Style, memo.Font.Color, memo.Text.c_str()};
    SendMessageA(m_Owner, WM_COMMAND, CHAT_COMMAND_MEMO, reinterpret_cast<LPARAM>(&record));
}

int CWaitingRoom::SendMemo(const ChatMemo& memo)
{
    if (!m_Shown || memo.ServId != m_Channel.Values.ServId)
        return CHAT_ENOMEMOROOM;
    return SendLobby(LBY_Memo(m_Channel.Values, memo)) ? CHAT_OK : CHAT_ENOMEMOROOM;
}

void CWaitingRoom::CreateRoom(const std::string& host, int port)
{
    if (!m_Owner)
        return;
    const LobbyValues& v = m_Channel.Values;
    bool kv = SRM_IsKV(v.ServId);
    _CHAT_CS record = {};
    record.P2P = 0;
    record.ServId = v.ServId.c_str();
    record.CatId = v.CatId.c_str();
    record.Channel = v.Channel.c_str();
    record.UserId = m_Own.UserId.c_str();
    record.Name = m_Own.Name.c_str();
    record.Birth = m_Own.Birth.c_str();
    record.Gender = m_Own.Gender.c_str();
    record.Zone = m_Own.Zone.c_str();
    record.Job = m_Own.Job.c_str();
    record.Nick = v.Nick.c_str();
    record.Grade = kv ? m_Channel.Grade : 0;
    record.Host = host.c_str();
    record.Port = static_cast<unsigned short>(port);
    record.InfoQueryUrl = m_Channel.ListUrl.c_str();
    record.Owner = m_Owner;
    record.OwnerMessage = m_OwnerMessage;
    EnableWindow(m_Window, FALSE);
    LRESULT created = SendMessageA(m_Owner, static_cast<UINT>(m_OwnerMessage), CHATNOTIFY_CREATEDIALOG,
                                   reinterpret_cast<LPARAM>(&record));
    EnableWindow(m_Window, TRUE);
    if (created)
        Leave(true);
}

void CWaitingRoom::EnterSelectedRoom()
{
    HWND rooms = GetDlgItem(m_Window, kWaitRooms);
    int index = static_cast<int>(SendMessageA(rooms, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (index < 0 || index >= static_cast<int>(m_Lists.Rooms.size()))
        return;
    const LobbyRoom& room = m_Lists.Rooms[static_cast<size_t>(index)];
    const LobbyValues& v = m_Channel.Values;
    bool kv = SRM_IsKV(v.ServId);
    _CHAT_JS record = {};
    record.P2P = 0;
    record.ServId = v.ServId.c_str();
    record.CatId = v.CatId.c_str();
    record.Host = kv ? v.Host.c_str() : room.Host.c_str();
    record.Port = static_cast<unsigned short>(kv ? v.Port : room.Port);
    record.RoomId = room.RoomId.c_str();
    record.Channel = v.Channel.c_str();
    record.Title = room.Title.c_str();
    record.MaxMembers = room.MemberLimit;
    record.RoomType = room.RoomType.c_str();
    record.UserId = m_Own.UserId.c_str();
    record.Name = m_Own.Name.c_str();
    record.Nick = v.Nick.c_str();
    record.Birth = m_Own.Birth.c_str();
    record.Gender = m_Own.Gender.c_str();
    record.Zone = m_Own.Zone.c_str();
    record.Job = m_Own.Job.c_str();
    record.Grade = kv ? m_Channel.Grade : 0;
    record.InfoQueryUrl = m_Channel.ListUrl.c_str();
    record.Owner = m_Owner;
    record.OwnerMessage = m_OwnerMessage;
    HWND window = nullptr;
    if (Chat_JoinRoom(&record, m_Owner, &window) == CHAT_OK)
        Leave(true);
}

void CWaitingRoom::AddChannelList(const _CHANNELINFO& info)
{
    if (info.Count <= 0 || !info.CatIds || !info.Servers || !info.Ports || !info.Channels)
        return;
    WaitingChannelList list;
    list.ServId = m_Channel.Values.ServId;
    list.ListUrl = m_Channel.ListUrl;
    bool kv = SRM_IsKV(list.ServId);
    for (int i = 0; i < info.Count; ++i) {
        if (!info.CatIds[i] || !info.Servers[i] || !info.Channels[i])
            continue;
        WaitingChannelList::Entry entry;
        entry.CatId = info.CatIds[i];
        entry.Server = info.Servers[i];
        entry.Port = info.Ports[i];
        entry.Channel = info.Channels[i];
        entry.Nick = kv && info.Nicks && info.Nicks[i] ? info.Nicks[i] : m_Channel.Values.Nick;
        entry.Grade = kv && info.Grades ? info.Grades[i] : 5;
        list.Channels.push_back(entry);
    }
    m_ChannelLists.erase(std::remove_if(m_ChannelLists.begin(), m_ChannelLists.end(),
                                        [&](const WaitingChannelList& old) { return old.ServId == list.ServId; }),
                         m_ChannelLists.end());
    m_ChannelLists.push_back(list);
    FillChannelBox();
}

const WaitingChannelList* CWaitingRoom::FindChannelList(const std::string& servId) const
{
    for (const WaitingChannelList& list : m_ChannelLists) {
        if (list.ServId == servId)
            return &list;
    }
    return nullptr;
}
