// The member-hosted room protocol: what the room does with every notice of
// its connections and every command a member sends.
#include "ChatRoom.h"

#include "ChatLibrary.h"
#include "ChatLoadText.h"
#include "PPCPParser.h"
#include "PPClient.h"
#include "PPServer.h"
#include "RoomOptions.h"
#include "RoomProtoIds.h"

#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const COLORREF Green = RGB(0, 128, 0);
const COLORREF Navy = RGB(0, 0, 128);
const COLORREF DarkRed = RGB(128, 0, 0);

// The value of a key as a text; false when it is missing.
bool Text(const CPPCPParser& parser, const char* key, std::string* out)
{
    char* value = nullptr;
    int length = 0;
    if (!parser.GetValue(key, &value, &length) || !value)
        return false;
    out->assign(value, static_cast<size_t>(length));
    return true;
}

bool Number(const CPPCPParser& parser, const char* key, int* out)
{
    return parser.GetValue(key, out) != 0;
}

// Every key of the list present, in order, into values.
bool Texts(const CPPCPParser& parser, std::initializer_list<const char*> keys,
           std::vector<std::string>* values)
{
    values->clear();
    for (const char* key : keys) {
        std::string value;
        if (!Text(parser, key, &value))
            return false;
        values->push_back(value);
    }
    return true;
}

std::string Indexed(const char* key, int index)
{
    return std::string(key) + std::to_string(index);
}

}  // namespace

void CChatRoom::OnServerNotice(WPARAM code, LPARAM lParam)
{
    switch (code) {
    case PPN_MEMBER_JOINED:
        if (m_HostFlag)
            SendMemberList(static_cast<int>(lParam));
        break;
    case PPN_MEMBER_WRITTEN:
        FreeSentBuffer(reinterpret_cast<char*>(lParam));
        break;
    case PPN_MEMBER_CLOSED:
    case PPN_SENDFAILED: {
        auto* child = reinterpret_cast<CPPServerChild*>(lParam);
        std::string member[4];
        bool announced = m_Guard.Find(child, member);
        m_Guard.Forget(child);
        // The host tells the room about a member whose link to it broke,
        // named by what that link announced: many members may share one
        // address. Members that already left are gone from the list.
        if (!m_HostFlag || m_Closing || !announced || FindMember(member[0].c_str()) < 0)
            break;
        CPPCPParser parser("userexit", nullptr, 0);
        parser.AddValue("qpn", member[0].c_str(), 0);
        parser.AddValue("nickname", member[1].c_str(), 0);
        parser.AddValue("ipaddress", member[2].c_str(), 0);
        parser.AddValue("port", member[3].c_str(), 0);
        parser.AddValue("kind", "disconnect", 0);
        if (!SendPpcp(&parser, -1)) {
            Report(IDS_ROOM_SEND_FAILED);
            Destroy();
        }
        break;
    }
    default:
        break;
    }
}

void CChatRoom::OnClientNotice(WPARAM code, LPARAM lParam)
{
    if (IsServerHosted()) {
        OnServerClientNotice(code, lParam);
        return;
    }
    auto* link = reinterpret_cast<CPPClient*>(lParam);
    bool first = !m_Links.empty() && link == m_Links.front();
    switch (code) {
    case PPN_LINE: {
        if (m_Links.empty())
            break;
        std::vector<char> line(static_cast<size_t>(lParam) + 1);
        if (!m_Links.front()->ReadData(line.data(), line.size()) || line[0] == '\0')
            break;
        if (m_View)
            m_View->LogLine(line.data(), 0);
        OnLine(line.data());
        break;
    }
    case PPN_CONNECTED: {
        // The link to this member's own server: its relay knows the owner
        // (who alone speaks for the room when it hosts) by this end.
        CSockAddr local;
        if (link->GetPort() == static_cast<u_short>(atoi(m_OwnPort.c_str())) &&
            m_OwnAddress == link->GetHost() && link->GetLocalAddress(&local) == 0)
            m_Guard.SetOwnerLink(local);
        if (first && m_HostFlag && m_Members.empty()) {
            SendUserEnter("S");
            if (m_CreateDialog) {
                std::string url = GetInviteUrl();
                SendMessageA(m_CreateDialog, static_cast<UINT>(m_OwnerMessage), CHAT_CREATED_MEMBER,
                             reinterpret_cast<LPARAM>(url.c_str()));
            }
        }
        break;
    }
    case PPN_CLOSED:
        if (first)
            TakeOverAsHost();
        else
            for (size_t i = 0; i < m_Links.size(); ++i)
                if (m_Links[i] == link)
                    CloseLink(i);
        break;
    case PPN_REFUSED:
        if (!first)
            break;
        // The host's server is full.
        ShowWindow(m_Window, SW_HIDE);
        Report(IDS_ROOM_FULL, MB_ICONWARNING);
        Destroy();
        break;
    case PPN_NOCONNECTION:
    case PPN_SENDFAILED:
        if (!first) {
            for (size_t i = 0; i < m_Links.size(); ++i)
                if (m_Links[i] == link)
                    CloseLink(i);
            break;
        }
        if (code == PPN_NOCONNECTION) {
            if (m_CreateDialog)
                SendMessageA(m_CreateDialog, static_cast<UINT>(m_OwnerMessage), CHAT_CREATED_MEMBER,
                             0);
            NotifyOwner(CHATNOTIFY_ERROR, IDS_ROOM_CANNOT_ENTER, true);
        } else {
            NotifyOwner(CHATNOTIFY_ERROR, IDS_ROOM_CONNECTION_LOST, true);
        }
        Destroy();
        break;
    default:
        break;
    }
}

void CChatRoom::OnLine(const char* line)
{
    CPPCPParser parser;
    if (!parser.SetURL(line))
        return;
    const char* command = parser.GetCommand();
    if (strcmp(command, "message") == 0)
        OnMessage(parser, false);
    else if (strcmp(command, "messageto") == 0)
        OnMessage(parser, true);
    else if (strcmp(command, "userenter") == 0)
        OnUserEnter(parser);
    else if (strcmp(command, "userexit") == 0)
        OnUserExit(parser);
    else if (strcmp(command, "userinfo") == 0)
        OnUserInfo(parser);
    else if (strcmp(command, "serverchange") == 0)
        OnServerChange(parser);
    else if (strcmp(command, "changenick") == 0)
        OnChangeNick(parser);
    else if (strcmp(command, "changeroominfo") == 0)
        OnChangeRoomInfo(parser);
    else if (strcmp(command, "votereq") == 0)
        OnVoteRequest(parser);
    else if (strcmp(command, "voteopinion") == 0)
        OnVoteOpinion(parser);
    else if (strcmp(command, "voteresult") == 0)
        OnVoteResult(parser);
    else if (strcmp(command, "userstatus") == 0)
        OnUserStatus(parser);
}

void CChatRoom::SendUserEnter(const char* flag)
{
    CPPCPParser parser("userenter", nullptr, 0);
    AddOwnIdentity(&parser);
    parser.AddValue("flag", flag, 0);
    parser.AddValue("iptype", m_IPType);
    SendOrReport(&parser, -1, IDS_ROOM_SEND_FAILED);
}

void CChatRoom::SendMemberList(int child)
{
    if (m_Members.empty())
        return;
    CPPCPParser parser("userinfo", nullptr, 0);
    parser.AddValue("maxmembers", m_MaxMembers);
    parser.AddValue("count", GetMemberCount());
    for (int i = 0; i < GetMemberCount(); ++i) {
        const CChatMember* member = m_Members[static_cast<size_t>(i)].get();
        parser.AddValue(Indexed("qpn", i).c_str(), member->UserId.c_str(), 0);
        parser.AddValue(Indexed("nickname", i).c_str(), member->Nick.c_str(), 0);
        parser.AddValue(Indexed("ipaddress", i).c_str(), member->Address.c_str(), 0);
        parser.AddValue(Indexed("port", i).c_str(), member->Port.c_str(), 0);
        parser.AddValue(Indexed("iptype", i).c_str(), member->IPType);
        parser.AddValue(Indexed("flag", i).c_str(), member->IsHost() ? "S" : "C", 0);
    }
    SendOrReport(&parser, child, IDS_ROOM_SEND_FAILED);
}

void CChatRoom::OnUserInfo(const CPPCPParser& parser)
{
    // The list comes once, from the host, before this member announces
    // itself; a later one is not the host's.
    if (m_HostFlag || m_HaveMemberList)
        return;
    int maxMembers = 0;
    int count = 0;
    if (!Number(parser, "maxmembers", &maxMembers) || !Number(parser, "count", &count) ||
        count < 0) {
        Report(IDS_ROOM_BAD_USERINFO);
        return;
    }
    m_HaveMemberList = true;
    if (count >= maxMembers) {
        // Full: the joiner would otherwise wait for ever.
        ShowWindow(m_Window, SW_HIDE);
        Report(IDS_ROOM_FULL, MB_ICONWARNING);
        Destroy();
        return;
    }
    for (int i = 0; i < count; ++i) {
        std::string userId;
        if (!Text(parser, Indexed("qpn", i).c_str(), &userId)) {
            Report(IDS_ROOM_BAD_USERINFO);
            return;
        }
        if (userId == m_UserId) {
            Report(IDS_ROOM_ALREADY_MEMBER, MB_ICONINFORMATION);
            Destroy();
            return;
        }
    }
    std::string roomId;
    if (Text(parser, "roomid", &roomId))
        m_RoomId = roomId;
    for (int i = 0; i < count; ++i) {
        auto member = std::make_unique<CChatMember>();
        std::string flag;
        int port = 0;
        if (!Text(parser, Indexed("qpn", i).c_str(), &member->UserId) ||
            !Text(parser, Indexed("nickname", i).c_str(), &member->Nick) ||
            !Text(parser, Indexed("ipaddress", i).c_str(), &member->Address) ||
            !Text(parser, Indexed("port", i).c_str(), &member->Port) ||
            !Number(parser, Indexed("port", i).c_str(), &port) ||
            !Number(parser, Indexed("iptype", i).c_str(), &member->IPType) ||
            !Text(parser, Indexed("flag", i).c_str(), &flag)) {
            Report(IDS_ROOM_BAD_USERINFO);
            return;
        }
        if (flag == "S") {
            member->Authority = "host";
            if (!m_Links.empty())
                m_Links.front()->SetIPType(member->IPType);
            if (m_RoomType == ROOM_ONETOONE)
                Notice(IDS_ROOM_ENTERED, member->Nick.c_str(), Green);
        } else {
            member->Authority = "guest";
            if (member->IPType == 0 || member->IPType == m_IPType)
                m_Links.push_back(NewLink(member->Address.c_str(), static_cast<u_short>(port),
                                          member->IPType));
        }
        InsertMemberAt(static_cast<size_t>(i), std::move(member));
    }
    if (m_View)
        m_View->MembersChanged();
    if (m_RoomType == ROOM_ONETOONE)
        RefreshTitle();
    InsertLink(NewLink(m_OwnAddress.c_str(), static_cast<u_short>(atoi(m_OwnPort.c_str())),
                       m_IPType));
    SendUserEnter("C");
}

void CChatRoom::OnUserEnter(const CPPCPParser& parser)
{
    std::vector<std::string> v;
    int iptype = 0;
    if (!Texts(parser, {"qpn", "nickname", "ipaddress", "port", "flag"}, &v) ||
        !Number(parser, "iptype", &iptype)) {
        Report(IDS_ROOM_BAD_USERENTER);
        return;
    }
    for (const auto& row : m_Members) {
        if (row->Address == v[2] && row->Port == v[3])
            return;
    }
    auto member = std::make_unique<CChatMember>();
    member->UserId = v[0];
    member->Nick = v[1];
    member->Address = v[2];
    member->Port = v[3];
    member->IPType = iptype;
    member->Authority = v[4] == "S" ? "host" : "guest";
    InsertMember(std::move(member));
    bool own = v[2] == m_OwnAddress && v[3] == m_OwnPort;
    if (!own && m_IPType != 0 && iptype == 0)
        InsertLink(NewLink(v[2].c_str(), static_cast<u_short>(atoi(v[3].c_str())), 0));
    if (m_View)
        m_View->MembersChanged();
    Notice(IDS_ROOM_ENTERED, v[1].c_str(), Green);
    RefreshTitle();
}

void CChatRoom::OnMessage(const CPPCPParser& parser, bool whisper)
{
    std::string nick, data, face, target;
    if (!Text(parser, "nickname", &nick) || !Text(parser, "data", &data))
        return;
    // Every member's machine receives a whisper: only its target and its
    // sender show it.
    if (whisper && (!Text(parser, "idto", &target) || (target != m_UserId && nick != m_Nick)))
        return;
    if (!Text(parser, "fname", &face) || face.empty() || face == "default")
        face = Chat_LoadText(IDS_ROOM_FONT_FACE);
    int color = 0, size = 10, style = 0;
    Number(parser, "fcolor", &color);
    Number(parser, "fsize", &size);
    Number(parser, "fstyle", &style);
    RoomFont font = {face.c_str(), size, static_cast<COLORREF>(color), style};
    if (m_View)
        m_View->ShowChatLine(nick.c_str(), data.c_str(), font, whisper ? 1 : 0);
}

void CChatRoom::OnUserExit(const CPPCPParser& parser)
{
    std::vector<std::string> v;
    if (!Texts(parser, {"qpn", "nickname", "ipaddress", "port", "kind"}, &v)) {
        Report(IDS_ROOM_BAD_USEREXIT);
        return;
    }
    bool expelled = v[4] == "expel";
    bool lost = v[4] == "disconnect";
    if (v[0] == m_UserId && v[1] == m_Nick && v[2] == m_OwnAddress && v[3] == m_OwnPort) {
        if (expelled) {
            Report(IDS_ROOM_YOU_EXPELLED, MB_ICONINFORMATION);
            Destroy();
        } else if (!lost) {
            Destroy();
        }
        return;
    }
    int row = FindMember(v[0].c_str());
    if (row < 0)
        return;
    if (m_RoomType != ROOM_ONETOONE)
        Notice(expelled ? IDS_ROOM_EXPELLED : lost ? IDS_ROOM_LOST : IDS_ROOM_LEFT, v[1].c_str(),
               Green);
    m_Members.erase(m_Members.begin() + row);
    if (m_View)
        m_View->MembersChanged();
    if (m_RoomType == ROOM_ONETOONE) {
        MessageBoxA(m_Window, Chat_LoadText(IDS_ROOM_PARTNER_GONE),
                    Chat_LoadText(IDS_ROOM_CLOSE_CAPTION), MB_OK | MB_ICONINFORMATION);
        Destroy();
        return;
    }
    RefreshTitle();
}

void CChatRoom::OnChangeNick(const CPPCPParser& parser)
{
    std::vector<std::string> v;
    if (!Texts(parser, {"qpn", "nickname", "ipaddress", "port", "newnickname"}, &v)) {
        Report(IDS_ROOM_BAD_NICK);
        return;
    }
    for (auto& row : m_Members) {
        if (row->Address == v[2] && row->Port == v[3] && row->Nick == v[1]) {
            row->Nick = v[4];
            break;
        }
    }
    if (m_View)
        m_View->MembersChanged();
    Notice2(IDS_ROOM_NICK_CHANGED, v[1].c_str(), v[4].c_str(), Navy);
    if (v[2] == m_OwnAddress && v[3] == m_OwnPort && v[1] == m_Nick)
        m_Nick = v[4];
    RefreshTitle();
}

void CChatRoom::OnChangeRoomInfo(const CPPCPParser& parser)
{
    std::string title;
    int maxMembers = 0;
    if (!Text(parser, "title", &title) || !Number(parser, "maxmembers", &maxMembers)) {
        Report(IDS_ROOM_BAD_ROOMINFO);
        return;
    }
    if (title != m_Title)
        Notice(IDS_ROOM_TITLE_CHANGED, title.c_str(), Navy);
    if (maxMembers != m_MaxMembers)
        Notice(IDS_ROOM_LIMIT_CHANGED, std::to_string(maxMembers).c_str(), Navy);
    m_Title = title;
    m_MaxMembers = maxMembers;
    RefreshTitle();
    if (m_HostFlag && m_Server)
        m_Server->SetMaxMember(maxMembers);
}

void CChatRoom::OnUserStatus(const CPPCPParser& parser)
{
    std::string userId, nick;
    int status = 0;
    if (!Text(parser, "userid", &userId) || !Text(parser, "nick", &nick) ||
        !Number(parser, "status", &status))
        return;
    int row = FindMember(userId.c_str());
    if (row < 0)
        return;
    m_Members[static_cast<size_t>(row)]->Status = status;
    if (m_View)
        m_View->MembersChanged();
}

void CChatRoom::TakeOverAsHost()
{
    CloseLink(0);
    if (m_RoomType == ROOM_ONETOONE) {
        // The partner hosted the room and is gone.
        MessageBoxA(m_Window, Chat_LoadText(IDS_ROOM_PARTNER_GONE),
                    Chat_LoadText(IDS_ROOM_CLOSE_CAPTION), MB_OK | MB_ICONINFORMATION);
        Destroy();
        return;
    }
    if (m_Links.size() != 1) {
        // The next link carries the room now; lines it holds already are
        // read as its notices come.
        if (!m_Links.empty())
            PostMessageA(m_Window, WM_ROOM_CLIENT, PPN_LINE, 0);
        return;
    }
    m_HostFlag = 1;
    TakeOwnAddress();
    // Members announced themselves to the old host; each may speak as
    // itself once on this server.
    for (const auto& member : m_Members) {
        if (member->Address != m_OwnAddress || member->Port != m_OwnPort)
            m_Guard.AddKnownMember(member->UserId.c_str(), member->Nick.c_str(),
                                   member->Address.c_str(), member->Port.c_str());
    }
    if (m_View)
        m_View->HostChanged();
    CPPCPParser parser("serverchange", nullptr, 0);
    parser.AddValue("newurl", GetInviteUrl(false).c_str(), 0);
    parser.AddValue("ipaddress", m_OwnAddress.c_str(), 0);
    parser.AddValue("port", m_OwnPort.c_str(), 0);
    parser.AddValue("iptype", m_IPType);
    SendOrReport(&parser, -1, IDS_ROOM_SEND_HOSTCHANGE);
}

void CChatRoom::OnServerChange(const CPPCPParser& parser)
{
    std::string url, address, port;
    int iptype = 0;
    if (!Text(parser, "newurl", &url) || !Text(parser, "ipaddress", &address) ||
        !Text(parser, "port", &port) || !Number(parser, "iptype", &iptype)) {
        Report(IDS_ROOM_BAD_HOSTCHANGE);
        return;
    }
    if (m_IPType != 0 && iptype != 0) {
        bool removed = false;
        for (size_t i = m_Members.size(); i-- > 0;) {
            if (m_Members[i]->IPType != iptype) {
                m_Members.erase(m_Members.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
        if (removed)
            Notice(IDS_ROOM_UNREACHABLE, "", DarkRed);
    }
    int oldHost = -1;
    CChatMember* newHost = nullptr;
    for (size_t i = 0; i < m_Members.size(); ++i) {
        CChatMember* row = m_Members[i].get();
        if (row->Address == address && row->Port == port) {
            row->Authority = "host";
            newHost = row;
            break;
        }
        if (row->IsHost() && oldHost < 0) {
            oldHost = static_cast<int>(i);
            Notice(IDS_ROOM_HOST_LEFT, row->Nick.c_str(), Green);
        }
    }
    std::string newHostNick = newHost ? newHost->Nick : std::string();
    if (oldHost >= 0)
        m_Members.erase(m_Members.begin() + oldHost);
    if (m_View)
        m_View->MembersChanged();
    if (newHost)
        Notice(IDS_ROOM_NEW_HOST, newHostNick.c_str(), DarkRed);
    RefreshTitle();
}

// -- Commands of the window ------------------------------------------------

int CChatRoom::SendChat(const char* text, const RoomFont& font)
{
    if (!text || !*text)
        return 0;
    if (IsServerHosted())
        return SendServerChat(text, font);
    bool whisper = !m_WhisperId.empty();
    CPPCPParser parser(whisper ? "messageto" : "message", nullptr, 0);
    parser.AddValue("nickname", m_Nick.c_str(), 0);
    if (whisper) {
        parser.AddValue("idto", m_WhisperId.c_str(), 0);
        parser.AddValue("nickto", m_WhisperNick.c_str(), 0);
    }
    parser.AddValue("fname", font.Face ? font.Face : "", 0);
    parser.AddValue("fsize", font.Size);
    parser.AddValue("fcolor", static_cast<int>(font.Color));
    parser.AddValue("fstyle", font.Style);
    parser.AddValue("data", text, 0);
    return SendPpcp(&parser, -1);
}

void CChatRoom::SetWhisperTarget(const char* userId, const char* nick)
{
    m_WhisperId = userId ? userId : "";
    m_WhisperNick = nick ? nick : "";
    // The line goes through the host to every machine of the room.
    if (!m_WhisperId.empty() && !m_WhisperTold) {
        m_WhisperTold = true;
        if (m_View)
            m_View->ShowNotice(Chat_LoadText(IDS_ROOM_WHISPER_OPEN), DarkRed);
    }
}

int CChatRoom::SendNickChange(const char* newNick)
{
    if (!newNick || !*newNick)
        return 0;
    if (IsServerHosted())
        return SendConfig(newNick, m_Avatar, m_Comment.c_str());
    CPPCPParser parser("changenick", nullptr, 0);
    AddOwnIdentity(&parser);
    parser.AddValue("newnickname", newNick, 0);
    return SendOrReport(&parser, -1, IDS_ROOM_SEND_NICK);
}

int CChatRoom::SendStatus(int status)
{
    if (IsServerHosted()) {
        SendServerStatus(status);
        return 1;
    }
    CPPCPParser parser("userstatus", nullptr, 0);
    parser.AddValue("userid", m_UserId.c_str(), 0);
    parser.AddValue("nick", m_Nick.c_str(), 0);
    parser.AddValue("status", status);
    return SendOrReport(&parser, -1, IDS_ROOM_SEND_FAILED);
}

void CChatRoom::RunOptionsDialog()
{
    if (IsServerHosted()) {
        RunServerOptions();
        return;
    }
    RoomOptions options;
    options.MaxMembers = m_MaxMembers;
    options.ViewMaxMembers = m_ViewMaxMembers;
    options.Title = m_Title;
    options.RoomType = m_RoomType;
    options.Password = m_RoomType == ROOM_PRIVATE ? m_Password : std::string();
    options.BrowseMode = m_BrowseMode;
    options.KVRoom = m_ServId == "KV";
    options.KVValue = 0;
    if (RoomOptions_Run(m_Window, IDD_ROOM_OPTIONS, &options, m_View.get()) != 1)
        return;
    // A limit below the members present would shut out nobody and confuse
    // everybody.
    int limit = std::max(options.MaxMembers, GetMemberCount());
    m_RoomType = options.RoomType;
    m_Password = options.Password;
    m_BrowseMode = options.BrowseMode;
    CPPCPParser parser("changeroominfo", nullptr, 0);
    parser.AddValue("title", options.Title.c_str(), 0);
    parser.AddValue("maxmembers", limit);
    SendOrReport(&parser, -1, IDS_ROOM_SEND_ROOMINFO);
}
