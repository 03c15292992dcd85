// Rooms on a chat server: the connection's notices, the commands the room
// sends there and what it does with each command the server sends.
#include "ChatRoom.h"

#include "ChatLibrary.h"
#include "ChatLoadText.h"
#include "PPClient.h"
#include "RoomOptions.h"
#include "RoomProtoIds.h"
#include "ServerRoomIds.h"
#include "SharedBrowsing.h"

#include <shellapi.h>

#include <algorithm>
#include <cstring>

namespace {

const COLORREF Green = RGB(0, 128, 0);
const COLORREF Navy = RGB(0, 0, 128);
const COLORREF DarkRed = RGB(128, 0, 0);
const COLORREF Teal = RGB(0, 128, 128);

const char* const RoomTypeWords[] = {"public", "private", "onetoone", "secret"};
const int RoomTypeTexts[] = {IDS_SROOM_TYPE_PUBLIC, IDS_SROOM_TYPE_PRIVATE, IDS_SROOM_TYPE_ONETOONE,
                             IDS_SROOM_TYPE_SECRET};

int TypeIndex(const std::string& word)
{
    for (int i = 0; i < 4; ++i) {
        if (word == RoomTypeWords[i])
            return i;
    }
    return -1;
}

bool Texts(const CPPCPParser& parser, std::initializer_list<const char*> keys, std::vector<std::string>* values)
{
    values->clear();
    for (const char* key : keys) {
        std::string value;
        if (!SRM_Text(parser, key, &value))
            return false;
        values->push_back(value);
    }
    return true;
}

}  // namespace

ServerRoomValues CChatRoom::ServerValues() const
{
    ServerRoomValues v;
    v.ServId = m_ServId;
    v.CatId = m_CatId;
    v.RoomId = m_RoomId;
    v.UserId = m_UserId;
    v.Name = m_Name;
    v.Nick = m_Nick;
    v.Birth = m_Birth;
    v.Gender = m_Gender;
    v.Zone = m_Zone;
    v.Job = m_Job;
    v.Title = m_Title;
    v.RoomType = m_RoomTypeText;
    v.MaxMembers = m_MaxMembers;
    v.Avatar = m_Avatar;
    v.BrowseMode = m_BrowseMode;
    v.Comment = m_Comment;
    v.Channel = m_Channel;
    v.Host = m_HostAddress;
    v.Port = m_HostPort;
    v.Grade = m_Grade;
    v.ChatGrade = m_ChatGrade;
    v.Password = m_Password;
    return v;
}

int CChatRoom::SendServer(std::unique_ptr<CPPCPParser> message, int failureText)
{
    // A room without its connection cannot send: that is a failure, not a
    // message quietly dropped.
    if (message && !m_Links.empty() && m_Links.front()->IsConnected() && SendPpcp(message.get(), -1))
        return 1;
    if (failureText)
        Report(failureText);
    return 0;
}

void CChatRoom::SendEntry(std::unique_ptr<CPPCPParser> message)
{
    if (!SendServer(std::move(message), IDS_ROOM_SEND_FAILED))
        return;
    m_ReplyPending = true;
    SetTimer(m_Window, ROOM_REPLY_TIMER,
             static_cast<UINT>(std::max(1, ChatLib_GetConfigInt("Chat", "ChatTimeOut", 7000))), nullptr);
}

void CChatRoom::StopReplyTimer()
{
    m_ReplyPending = false;
    KillTimer(m_Window, ROOM_REPLY_TIMER);
}

void CChatRoom::OnReplyTimer()
{
    StopReplyTimer();
    ShowWindow(m_Window, SW_HIDE);
    NotifyOwner(CHATNOTIFY_ERROR, IDS_ROOM_CANNOT_ENTER, true);
    Destroy();
}

void CChatRoom::OnServerClientNotice(WPARAM code, LPARAM)
{
    switch (code) {
    case PPN_LINE: {
        if (m_Links.empty())
            break;
        std::vector<char> line(PPCP_ROOM_MESSAGE_MAX + 1);
        if (!m_Links.front()->ReadData(line.data(), line.size()) || line[0] == '\0')
            break;
        if (m_View)
            m_View->LogLine(line.data(), 0);
        CPPCPParser parser;
        if (parser.SetURL(line.data()))
            OnServerLine(parser);
        break;
    }
    case PPN_CONNECTED:
        SendEntry(m_HostFlag ? SRM_CreateJoin(ServerValues()) : SRM_JoinRoom(ServerValues()));
        // A creator's password travels once, in "createjoin"; a private
        // room's host needs it again only to change the settings, where
        // the dialog asks for it.
        std::fill(m_Password.begin(), m_Password.end(), '\0');
        m_Password.clear();
        break;
    case PPN_CLOSED:
    case PPN_SENDFAILED:
        StopReplyTimer();
        if (!m_Closing) {
            NotifyOwner(CHATNOTIFY_ERROR, IDS_ROOM_CONNECTION_LOST, true);
            Destroy();
        }
        break;
    case PPN_NOCONNECTION:
        StopReplyTimer();
        TellCreateDialog(nullptr);
        NotifyOwner(CHATNOTIFY_ERROR, IDS_ROOM_CANNOT_ENTER, true);
        Destroy();
        break;
    default:
        break;
    }
}

void CChatRoom::OnServerLine(const CPPCPParser& parser)
{
    const std::string command = parser.GetCommand();
    if (command == "createjoin") {
        OnCreateJoinReply(parser);
        return;
    }
    if (command == "joinroom") {
        OnJoinReply(parser);
        return;
    }
    if (command == "memo") {
        OnMemo(parser);
        return;
    }
    static const char* const Known[] = {"message", "messageto", "ping", "wwfmsg", "userenter", "userexit",
                                        "hostchanged", "hostreserve", "config", "changeroominfo", "votereq",
                                        "voteresult", "deleteroom", "userstatus", "svrmsg", "wbmsg"};
    if (std::none_of(std::begin(Known), std::end(Known), [&](const char* known) { return command == known; }))
        return;
    if (ServerNotice(parser))
        return;
    if (command == "message" || command == "messageto")
        OnServerMessage(parser, command == "messageto");
    else if (command == "ping")
        OnPing(parser);
    else if (command == "wwfmsg")
        OnSharedPage(parser);
    else if (command == "userenter")
        OnServerUserEnter(parser);
    else if (command == "userexit")
        OnServerUserExit(parser);
    else if (command == "hostchanged")
        OnHostChanged(parser);
    else if (command == "hostreserve")
        OnHostReserve(parser);
    else if (command == "config")
        OnConfig(parser);
    else if (command == "changeroominfo")
        OnServerRoomInfo(parser);
    else if (command == "votereq")
        OnServerVoteRequest(parser);
    else if (command == "voteresult")
        OnServerVoteResult(parser);
    else if (command == "deleteroom")
        OnDeleteRoom(parser);
    else if (command == "wbmsg")
        OnBoardMessage(parser);
    else if (command == "userstatus")
        OnServerUserStatus(parser);
}

bool CChatRoom::ServerNotice(const CPPCPParser& parser)
{
    std::string result, reason;
    if (!SRM_IsNotice(parser, &result, &reason))
        return false;
    HWND over = m_Window;
    if (result == "fail") {
        over = m_Owner;
        ShowWindow(m_Window, SW_HIDE);
        Destroy();
    }
    if (!reason.empty())
        MessageBoxA(over, reason.c_str(), Chat_LoadText(IDS_ROOM_CAPTION), MB_OK | MB_ICONINFORMATION);
    return true;
}

void CChatRoom::ReportCode(const CPPCPParser& parser)
{
    int code = -1;
    SRM_Number(parser, "code", &code);
    int text = SRM_CodeText(code);
    if (text)
        NotifyOwner(CHATNOTIFY_ERROR, text, true);
}

void CChatRoom::AddServerMember(const std::string& userId, const std::string& nick, const std::string& authority,
                                int avatar, const std::string& birth, const std::string& gender, int messenger,
                                int status)
{
    auto member = std::make_unique<CChatMember>();
    member->UserId = userId;
    member->Nick = nick;
    member->Authority = authority;
    member->Avatar = avatar;
    member->Birth = birth;
    member->Gender = gender;
    member->MessengerClient = messenger;
    member->Status = status;
    m_Members.push_back(std::move(member));
}

void CChatRoom::OnCreateJoinReply(const CPPCPParser& parser)
{
    // A reply without a result is no answer: the reply timer, left
    // running, ends the creation when no real one comes.
    std::string result, roomId;
    if (!SRM_Text(parser, "result", &result))
        return;
    StopReplyTimer();
    if (result != "success") {
        m_Closing = true;
        CloseLink(0);
        ReportCode(parser);
        Destroy();
        return;
    }
    if (!SRM_Text(parser, "roomid", &roomId)) {
        NotifyOwner(CHATNOTIFY_ERROR, IDS_SROOM_NOT_CREATED, true);
        Destroy();
        return;
    }
    m_RoomId = roomId;
    Notice(IDS_ROOM_ENTERED, m_Nick.c_str(), Green);
    m_Members.clear();
    AddServerMember(m_UserId, m_Nick, "host", m_Avatar, m_Birth, m_Gender, 1, 0);
    if (m_CreateDialog) {
        std::string url = GetInviteUrl();
        TellCreateDialog(url.empty() ? nullptr : url.c_str());
    }
    if (m_View)
        m_View->MembersChanged();
    FinishWindow();
}

void CChatRoom::TellCreateDialog(const char* url)
{
    HWND dialog = m_CreateDialog;
    m_CreateDialog = nullptr;
    if (dialog && IsServerHosted())
        SendMessageA(dialog, static_cast<UINT>(m_OwnerMessage), CHAT_CREATED_SERVER, reinterpret_cast<LPARAM>(url));
}

void CChatRoom::AskPassword()
{
    if (!m_View) {
        m_Closing = true;
        Destroy();
        return;
    }
    // The answers come while the dialog is open (the room is busy with this
    // reply, so it stays until the dialog closes). A typed password goes
    // out once and is not kept.
    const int outcome = m_View->AskPassword(
        [this](const std::string& typed) {
            return SendServer(SRM_SendPassword(ServerValues(), typed), IDS_ROOM_SEND_FAILED) != 0;
        },
        std::max(1, ChatLib_GetConfigInt("Chat", "ChatTimeOut", 7000)));
    if (outcome == kPasswordTimedOut)
        NotifyOwner(CHATNOTIFY_ERROR, IDS_ROOM_CANNOT_ENTER, true);
    if (outcome != kPasswordAccepted) {
        // The user gave up or the server did not answer: never entered.
        m_Closing = true;
        Destroy();
    }
}

void CChatRoom::OnJoinReply(const CPPCPParser& parser)
{
    StopReplyTimer();
    // A reply the room cannot be shown from ends it: a hidden room would
    // keep its connection and its place in the channel with no way out.
    auto unreadable = [this] {
        Report(IDS_ROOM_BAD_USERINFO);
        m_Closing = true;
        Destroy();
    };
    std::string result;
    if (!SRM_Text(parser, "result", &result)) {
        unreadable();
        return;
    }
    if (result == "passwd") {
        // A refused password is told by the dialog that is still open.
        if (!m_View || !m_View->PasswordAnswered(kPasswordRefused))
            AskPassword();
        return;
    }
    if (m_View && result == "success")
        m_View->PasswordAnswered(kPasswordRight);
    if (result != "success") {
        m_Closing = true;
        ReportCode(parser);
        Destroy();
        return;
    }
    std::string roomId;
    if (SRM_Text(parser, "roomid", &roomId))
        m_RoomId = roomId;
    if (!m_HostFlag) {
        std::string type;
        int count = 0;
        if (!SRM_Text(parser, "roomtype", &type) || !SRM_Number(parser, "count", &count) || TypeIndex(type) < 0) {
            unreadable();
            return;
        }
        m_RoomType = TypeIndex(type);
        m_RoomTypeText = type;
        if (count == 0 && !m_Invited) {
            m_Closing = true;
            NotifyOwner(CHATNOTIFY_ERROR, IDS_SROOM_EMPTY, true);
            Destroy();
            return;
        }
        m_Members.clear();
        // The count bounds the reading; the list grows only by what is
        // really there.
        for (int i = 0; i < count; ++i) {
            std::string values[6];
            int avatar = 0, status = 0;
            const char* keys[6] = {"userid", "nick", "authority", "clientinfo", "birth", "gender"};
            bool read = SRM_Number(parser, SRM_Key("ava", i).c_str(), &avatar) &&
                        SRM_Number(parser, SRM_Key("status", i).c_str(), &status);
            for (int k = 0; read && k < 6; ++k)
                read = SRM_Text(parser, SRM_Key(keys[k], i).c_str(), &values[k]);
            if (!read) {
                unreadable();
                return;
            }
            if (values[0] == m_UserId)
                continue;
            AddServerMember(values[0], values[1], values[2], avatar, values[4], values[5],
                            values[3] == "buddy" ? 1 : 0, status);
        }
    }
    std::vector<std::string> own;
    int pages = 0;
    if (!Texts(parser, {"userid", "nick", "authority", "wwfset"}, &own) || !SRM_Number(parser, "wbpage", &pages)) {
        unreadable();
        return;
    }
    Notice(IDS_ROOM_ENTERED, own[1].c_str(), Green);
    m_BrowseMode = own[3];
    AddBoardPages(pages);
    AddServerMember(own[0], own[1], own[2], m_Avatar, m_Birth, m_Gender, 1, 0);
    if (m_View)
        m_View->MembersChanged();
    RefreshTitle();
    ShowWindow(m_Window, SW_SHOWNORMAL);
}

void CChatRoom::OnServerUserEnter(const CPPCPParser& parser)
{
    std::vector<std::string> v;
    int avatar = 0;
    if (!Texts(parser, {"userid", "nick", "authority", "clientinfo", "birth", "gender"}, &v) ||
        !SRM_Number(parser, "ava", &avatar)) {
        Report(IDS_ROOM_BAD_USERENTER);
        return;
    }
    int row = FindMember(v[0].c_str());
    if (row >= 0) {
        CChatMember* member = m_Members[static_cast<size_t>(row)].get();
        member->Nick = v[1];
        member->Avatar = avatar;
        member->Birth = v[4];
        member->Gender = v[5];
        member->MessengerClient = v[3] == "buddy" ? 1 : 0;
        member->Status = 0;
    } else {
        AddServerMember(v[0], v[1], v[2], avatar, v[4], v[5], v[3] == "buddy" ? 1 : 0, 0);
        Notice(IDS_ROOM_ENTERED, v[1].c_str(), Green);
        RefreshTitle();
    }
    if (m_View)
        m_View->MembersChanged();
    if (m_HostFlag)
        SendBoardTo(v[0]);
}

void CChatRoom::OnServerUserExit(const CPPCPParser& parser)
{
    std::vector<std::string> v;
    if (!Texts(parser, {"userid", "nick", "kind"}, &v)) {
        Report(IDS_ROOM_BAD_USEREXIT);
        return;
    }
    const std::string& kind = v[2];
    if (v[0] == m_UserId) {
        if (kind == "expel") {
            m_Closing = true;
            NotifyOwner(CHATNOTIFY_ERROR, IDS_SROOM_YOU_EXPELLED, true);
        }
        Destroy();
        return;
    }
    if (v[0] == m_WhisperId)
        SetWhisperTarget(nullptr, nullptr);
    int text = kind == "userclose" ? IDS_ROOM_LEFT : kind == "expel" ? IDS_SROOM_EXPELLED : IDS_ROOM_LOST;
    if (m_RoomType != ROOM_ONETOONE)
        Notice(text, v[1].c_str(), Green);
    int row = FindMember(v[0].c_str());
    if (row >= 0)
        m_Members.erase(m_Members.begin() + row);
    if (m_View)
        m_View->MembersChanged();
    if (m_RoomType == ROOM_ONETOONE) {
        MessageBoxA(m_Window, Chat_LoadText(IDS_ROOM_PARTNER_GONE), Chat_LoadText(IDS_ROOM_CLOSE_CAPTION),
                    MB_OK | MB_ICONINFORMATION);
        LeaveServer();
        return;
    }
    RefreshTitle();
}

void CChatRoom::OnHostChanged(const CPPCPParser& parser)
{
    std::string userId, nick;
    if (!SRM_Text(parser, "userid", &userId) || !SRM_Text(parser, "nick", &nick)) {
        Report(IDS_SROOM_BAD_HOSTCHANGE);
        return;
    }
    if (userId == m_UserId && !m_HostFlag) {
        m_HostFlag = 1;
        if (m_View)
            m_View->HostChanged();
    }
    Notice(IDS_ROOM_NEW_HOST, nick.c_str(), DarkRed);
    // The old host has left the room; its row goes with the change.
    for (size_t i = 0; i < m_Members.size(); ++i) {
        if (m_Members[i]->IsHost()) {
            m_Members.erase(m_Members.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    int row = FindMember(userId.c_str());
    if (row >= 0) {
        m_Members[static_cast<size_t>(row)]->Authority = "host";
        m_Members[static_cast<size_t>(row)]->ReservedHost = 0;
    }
    if (m_View)
        m_View->MembersChanged();
    RefreshTitle();
}

void CChatRoom::OnHostReserve(const CPPCPParser& parser)
{
    std::string userId, hostId;
    if (!SRM_Text(parser, "userid", &userId) || !SRM_Text(parser, "hostid", &hostId)) {
        Report(IDS_SROOM_BAD_RESERVE);
        return;
    }
    std::string nick;
    for (auto& member : m_Members) {
        if (member->UserId == hostId) {
            member->ReservedHost = 1;
            nick = member->Nick;
        }
    }
    if (m_View)
        m_View->MembersChanged();
    Notice(IDS_SROOM_RESERVED, nick.c_str(), DarkRed);
}

void CChatRoom::OnConfig(const CPPCPParser& parser)
{
    bool kv = SRM_IsKV(m_ServId);
    std::string userId, nick;
    int avatar = 0;
    if (!SRM_Text(parser, "userid", &userId) || !SRM_Number(parser, "ava", &avatar) ||
        (!kv && !SRM_Text(parser, "nick", &nick))) {
        Report(IDS_ROOM_BAD_NICK);
        return;
    }
    int row = FindMember(userId.c_str());
    if (row < 0)
        return;
    CChatMember* member = m_Members[static_cast<size_t>(row)].get();
    std::string oldNick = member->Nick;
    if (!kv)
        member->Nick = nick;
    member->Avatar = avatar;
    if (userId == m_UserId) {
        if (!kv)
            m_Nick = nick;
        m_Avatar = avatar;
    }
    if (m_View)
        m_View->MembersChanged();
    if (member->Nick != oldNick)
        Notice2(IDS_ROOM_NICK_CHANGED, oldNick.c_str(), member->Nick.c_str(), Navy);
}

void CChatRoom::OnServerRoomInfo(const CPPCPParser& parser)
{
    std::string title, mode, type, password;
    int limit = 0, shownLimit = 0, grade = 0;
    bool read = SRM_Text(parser, "roomtitle", &title) && SRM_Number(parser, "maxmembers", &limit) &&
                SRM_Text(parser, "wwfset", &mode) && SRM_Text(parser, "roomtype", &type);
    bool havePassword = read && SRM_Text(parser, "passwd", &password);
    if (!read || (type == "private" && !havePassword)) {
        Report(IDS_ROOM_BAD_ROOMINFO);
        return;
    }
    SRM_Number(parser, "viewmaxmembers", &shownLimit);
    SRM_Number(parser, "chatgrade", &grade);
    int index = TypeIndex(type);
    if (type != m_RoomTypeText)
        Notice(IDS_SROOM_TYPE_CHANGED, index >= 0 ? Chat_LoadText(RoomTypeTexts[index]) : type.c_str(), Teal);
    else if (type == "private" && havePassword)
        // The members learn that it changed, never the password itself.
        Notice(IDS_SROOM_PASSWORD_CHANGED, "", Teal);
    if (title != m_Title)
        Notice(IDS_ROOM_TITLE_CHANGED, title.c_str(), Teal);
    if (limit != m_MaxMembers)
        Notice(IDS_ROOM_LIMIT_CHANGED, std::to_string(limit).c_str(), Teal);
    if (shownLimit != m_ViewMaxMembers)
        Notice(IDS_SROOM_SHOWN_LIMIT, std::to_string(shownLimit).c_str(), Teal);
    if (mode != m_BrowseMode)
        Notice(IDS_SROOM_MODE_CHANGED, Chat_LoadText(mode == "wbforce" ? IDS_SROOM_MODE_FORCE : IDS_SROOM_MODE_FREE),
               Teal);
    std::fill(password.begin(), password.end(), '\0');
    m_Title = title;
    m_BrowseMode = mode;
    m_MaxMembers = limit;
    m_ViewMaxMembers = shownLimit;
    m_ChatGrade = grade;
    // A word outside the four keeps the room's kind; the notice names it.
    if (index >= 0) {
        m_RoomType = index;
        m_RoomTypeText = type;
    }
    RefreshTitle();
}

void CChatRoom::OnServerVoteRequest(const CPPCPParser& parser)
{
    std::vector<std::string> v;
    if (!Texts(parser, {"userid", "nick", "expelid", "expelnick", "reason"}, &v)) {
        Report(IDS_ROOM_BAD_VOTEREQ);
        return;
    }
    m_Voting = true;
    const char* opinion = "agree";
    if (v[0] != m_UserId) {
        if (v[2] == m_UserId)
            opinion = "abstention";
        else if (m_View)
            opinion = m_View->AskVote(v[1].c_str(), v[3].c_str(), v[4].c_str()) ? "agree" : "oppose";
    }
    SendVoteOpinion(v[2].c_str(), opinion);
}

void CChatRoom::OnServerVoteResult(const CPPCPParser& parser)
{
    m_Voting = false;
    std::vector<std::string> v;
    int voters = 0, yes = 0;
    if (!Texts(parser, {"expelid", "expelnick", "voteresult"}, &v) || !SRM_Number(parser, "votemembers", &voters) ||
        !SRM_Number(parser, "yescount", &yes)) {
        Report(IDS_ROOM_BAD_RESULT);
        return;
    }
    bool expelled = v[2] == "expell";
    if (m_View)
        m_View->ShowVoteResult(yes, std::max(0, voters - yes), v[1].c_str(), expelled ? 1 : 0);
    if (!expelled)
        return;
    if (v[0] == m_UserId) {
        m_Closing = true;
        ShowWindow(m_Window, SW_HIDE);
        Destroy();
        return;
    }
    int row = FindMember(v[0].c_str());
    if (row >= 0)
        m_Members.erase(m_Members.begin() + row);
    if (m_View)
        m_View->MembersChanged();
    RefreshTitle();
}

void CChatRoom::OnDeleteRoom(const CPPCPParser& parser)
{
    std::string reason;
    if (!SRM_Text(parser, "reason", &reason))
        reason = Chat_LoadText(IDS_SROOM_DELETED);
    m_Closing = true;
    ShowWindow(m_Window, SW_HIDE);
    MessageBoxA(m_Owner, reason.c_str(), Chat_LoadText(IDS_ROOM_CAPTION), MB_OK);
    Destroy();
}

void CChatRoom::OnMemo(const CPPCPParser& parser)
{
    ChatMemo memo;
    if (!SRM_ReadMemo(parser, m_UserId, m_Nick, &memo) || !m_Owner)
        return;
    _CHAT_MESSAGE record = {memo.Kind, memo.OwnNick.c_str(), memo.ServId.c_str(), memo.CatId.c_str(),
                            memo.UserId.c_str(), memo.Nick.c_str(), memo.Font.Face.c_str(), memo.Font.Size,
                            memo.Font.Style, memo.Font.Color, memo.Text.c_str()};
    SendMessageA(m_Owner, WM_COMMAND, CHAT_COMMAND_MEMO, reinterpret_cast<LPARAM>(&record));
}

void CChatRoom::OnServerUserStatus(const CPPCPParser& parser)
{
    std::string userId, nick;
    int status = 0;
    if (!SRM_Text(parser, "userid", &userId) || !SRM_Text(parser, "nick", &nick) ||
        !SRM_Number(parser, "status", &status))
        return;
    int row = FindMember(userId.c_str());
    if (row < 0)
        return;
    m_Members[static_cast<size_t>(row)]->Status = status;
    if (m_View)
        m_View->MembersChanged();
}

void CChatRoom::OnPing(const CPPCPParser& parser)
{
    std::string userId, nick;
    if (!SRM_Text(parser, "userid", &userId) || !SRM_Text(parser, "nick", &nick) || userId != m_UserId)
        return;
    SendServer(SRM_PingAnswer(parser), 0);
}

void CChatRoom::OnSharedPage(const CPPCPParser& parser)
{
    std::string nick, url;
    if (!SRM_Text(parser, "nick", &nick) || !SRM_Text(parser, "wwfurl", &url) || url == m_LastUrl)
        return;
    m_LastUrl = url;
    // Only web addresses are opened: the shell would run anything else.
    bool web = url.compare(0, 7, "http://") == 0 || url.compare(0, 8, "https://") == 0;
    if (web && SharedBrowsing_Opens(m_BrowseMode == "wbforce", m_FollowMode))
        ShellExecuteA(nullptr, "open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (m_ShowSharedPages && m_View)
        m_View->ShowSharedPage(nick.c_str(), url.c_str());
}

void CChatRoom::OnServerMessage(const CPPCPParser& parser, bool whisper)
{
    std::string userId, nick, data, target, face;
    SRM_Text(parser, "userid", &userId);
    int row = FindMember(userId.c_str());
    if (row >= 0) {
        const CChatMember* sender = m_Members[static_cast<size_t>(row)].get();
        if (sender->IgnoreAll || (whisper && sender->IgnoreWhispers))
            return;
    }
    if (!whisper && userId == m_UserId)
        return;
    if (whisper && (!SRM_Text(parser, "touserid", &target) || target != m_UserId))
        return;
    if (!SRM_Text(parser, "nick", &nick) || !SRM_Text(parser, "data", &data) ||
        (whisper && !SRM_Text(parser, "nickto", &target)))
        return;
    if (!SRM_Text(parser, "fname", &face) || face.empty() || face == "default")
        face = Chat_LoadText(IDS_ROOM_FONT_FACE);
    int color = 0, size = 10, style = 0;
    SRM_Number(parser, "fcolor", &color);
    SRM_Number(parser, "fsize", &size);
    SRM_Number(parser, "fstyle", &style);
    RoomFont font = {face.c_str(), size, static_cast<COLORREF>(color), style};
    if (m_View)
        m_View->ShowChatLine(nick.c_str(), data.c_str(), font, whisper ? 1 : 0);
}

// -- Commands of the window ---------------------------------------------

int CChatRoom::SendServerChat(const char* text, const RoomFont& font)
{
    bool whisper = !m_WhisperId.empty();
    // The own line shows first, as a received one would, whatever the
    // send then does.
    if (m_View)
        m_View->ShowChatLine(whisper ? m_WhisperNick.c_str() : m_Nick.c_str(), text, font, whisper ? 1 : 0);
    ServerFont sent = {font.Face ? font.Face : "", font.Size, static_cast<int>(font.Color), font.Style};
    ServerRoomValues values = ServerValues();
    return SendServer(whisper ? SRM_MessageTo(values, m_WhisperId, m_WhisperNick, sent, text)
                              : SRM_Message(values, sent, text),
                      0);
}

void CChatRoom::LeaveServer()
{
    if (!m_Closing) {
        m_Closing = true;
        SendServer(SRM_UserExit(ServerValues()), 0);
    }
    Destroy();
}

void CChatRoom::SendServerStatus(int status)
{
    SendServer(SRM_UserStatus(ServerValues(), status ? 1 : 0), IDS_ROOM_SEND_FAILED);
}

int CChatRoom::SendExpel(int memberIndex)
{
    const CChatMember* member = GetMember(memberIndex);
    if (!IsServerHosted() || !member)
        return 0;
    std::string question = member->Nick + Chat_LoadText(IDS_SROOM_ASK_EXPEL);
    if (MessageBoxA(m_Window, question.c_str(), Chat_LoadText(IDS_ROOM_CAPTION), MB_OKCANCEL | MB_ICONQUESTION) !=
        IDOK)
        return 0;
    return SendServer(SRM_Expel(ServerValues(), member->UserId, member->Nick), IDS_SROOM_SEND_MEMBER);
}

int CChatRoom::SendHostReserve(int memberIndex)
{
    const CChatMember* member = GetMember(memberIndex);
    if (!IsServerHosted() || !member)
        return 0;
    return SendServer(SRM_HostReserve(ServerValues(), member->UserId, member->Nick), IDS_SROOM_SEND_MEMBER);
}

int CChatRoom::SendVoteOpinion(const char* expelId, const char* opinion)
{
    return SendServer(SRM_VoteOpinion(ServerValues(), expelId ? expelId : "", opinion ? opinion : "abstention"),
                      IDS_ROOM_SEND_OPINION);
}

int CChatRoom::SendConfig(const char* nick, int avatar, const char* comment)
{
    const std::string purpose = comment ? comment : "";
    const int sent = SendServer(SRM_Config(ServerValues(), nick ? nick : "", avatar, purpose), IDS_ROOM_SEND_NICK);
    if (sent && !SRM_IsKV(m_ServId))
        m_Comment = purpose;
    return sent;
}

void CChatRoom::SharePage(const char* url)
{
    if (!IsServerHosted() || !url || m_LastUrl == url)
        return;
    if (!SharedBrowsing_Sends(m_BrowseMode == "wbforce", m_HostFlag != 0, m_FollowMode))
        return;
    if (SendServer(SRM_SharedPage(ServerValues(), url), IDS_ROOM_SEND_FAILED))
        m_LastUrl = url;
}

void CChatRoom::OpenWaitingRoom()
{
    const ChatLobbyHooks& lobby = ChatLib_LobbyHooks();
    if (lobby.OpenForRoom && lobby.OpenForRoom(*this))
        return;
    // The same record as the waiting room's own request for a channel list.
    const LONG_PTR record[4] = {reinterpret_cast<LONG_PTR>(m_Window), CHATNOTIFY_CHANNELLIST,
                                reinterpret_cast<LONG_PTR>(m_InfoUrl.c_str()),
                                reinterpret_cast<LONG_PTR>(m_ServId.c_str())};
    NotifyOwner(CHATNOTIFY_ROOMCHANNEL, reinterpret_cast<LPARAM>(record), false);
}

int CChatRoom::SendMemo(const ChatMemo& memo)
{
    if (memo.ServId.empty() || memo.CatId.empty())
        return CHAT_ENOMEMOROOM;
    return SendServer(SRM_Memo(ServerValues(), memo), IDS_ROOM_SEND_FAILED) ? CHAT_OK : CHAT_ENOMEMOROOM;
}

void CChatRoom::RunServerOptions()
{
    if (!m_HostFlag) {
        Report(IDS_SROOM_HOST_ONLY, MB_ICONINFORMATION);
        return;
    }
    RoomOptions options;
    options.MaxMembers = m_MaxMembers;
    options.ViewMaxMembers = m_ViewMaxMembers;
    options.Title = m_Title;
    options.RoomType = m_RoomType;
    options.BrowseMode = m_BrowseMode;
    options.KVRoom = SRM_IsKV(m_ServId);
    options.KVValue = m_ChatGrade;
    if (RoomOptions_Run(m_Window, IDD_SROOM_OPTIONS, &options, m_View.get()) != 1)
        return;
    ServerRoomSettings settings;
    settings.Title = options.Title;
    settings.MaxMembers = std::max(options.MaxMembers, GetMemberCount());
    settings.RoomType = RoomTypeWords[options.RoomType >= 0 && options.RoomType < 4 ? options.RoomType : 0];
    settings.Password = options.Password;
    settings.BrowseMode = options.BrowseMode;
    settings.ChatGrade = options.KVValue;
    SendServer(SRM_ChangeRoomInfo(ServerValues(), settings), IDS_ROOM_SEND_ROOMINFO);
    std::fill(options.Password.begin(), options.Password.end(), '\0');
    std::fill(settings.Password.begin(), settings.Password.end(), '\0');
}
