#include "ChatServer.h"

#include "ChatCall.h"
#include "ChatCodes.h"

const CChatServer::CRoute CChatServer::kRoutes[] = {
    {"kavocheck", &CChatServer::OnKavoCheck, false},
    {"createstandby", &CChatServer::OnCreateStandby, false},
    {"joinstandby", &CChatServer::OnJoinStandby, false},
    {"roomlist", &CChatServer::OnRoomList, false},
    {"whichchat", &CChatServer::OnWhichChat, false},
    {"standbyexit", &CChatServer::OnStandbyExit, false},
    {"memo", &CChatServer::OnMemo, false},
    {"createjoin", &CChatServer::OnCreateJoin, false},
    {"joinroom", &CChatServer::OnJoinRoom, false},
    {"sendpasswd", &CChatServer::OnSendPasswd, false},
    {"userexit", &CChatServer::OnUserExit, true},
    {"message", &CChatServer::OnRoomMessage, true},
    {"messageto", &CChatServer::OnRoomMessageTo, true},
    {"wwfmsg", &CChatServer::OnWwfMsg, true},
    {"config", &CChatServer::OnConfig, true},
    {"userstatus", &CChatServer::OnUserStatus, true},
    {"ping", &CChatServer::OnPing, true},
    {"wbmsg", &CChatServer::OnWbMsg, true},
    {"expel", &CChatServer::OnExpel, true},
    {"changeroominfo", &CChatServer::OnChangeRoomInfo, true},
    {"hostreserve", &CChatServer::OnHostReserve, true},
    {"deleteroom", &CChatServer::OnDeleteRoom, true},
    {"votereq", &CChatServer::OnVoteReq, true},
    {"voteopinion", &CChatServer::OnVoteOpinion, true},
};

CChatServer::CChatServer(const CChatSettings& settings, const std::vector<CChatChannelSetup>& channels,
                         CChatOutput* output)
    : m_Settings(settings), m_Output(output)
{
    for (const CChatChannelSetup& setup : channels) {
        std::unique_ptr<CChannel> channel(new CChannel);
        channel->Setup = setup;
        channel->Kavoid = setup.ServId + "_" + setup.CatId;
        channel->Kv = setup.ServId == "KV";
        m_Channels.push_back(std::move(channel));
    }
}

CChatServer::~CChatServer() = default;

void CChatServer::OnOpen(int link)
{
    m_Links[link] = CLink();
}

void CChatServer::OnMessage(int link, const std::string& message)
{
    auto found = m_Links.find(link);
    if (found == m_Links.end())
        return;
    CPPCPParser parsed;
    if (!parsed.SetURL(message.c_str()))
        return;
    const CRoute* route = nullptr;
    for (const CRoute& r : kRoutes) {
        if (r.Command == std::string(parsed.GetCommand())) {
            route = &r;
            break;
        }
    }
    if (route == nullptr)
        return;
    CCall call(link, &found->second, &parsed, message);
    if (!TieLink(call))
        return;
    if (route->InRoom) {
        // A room that has gone (deleted, or the member expelled) leaves late
        // messages of its members with nothing to act on.
        call.Channel = FindChannel(call.State->Kavoid);
        call.Room = call.Channel ? FindRoom(call.Channel, call.State->RoomId) : nullptr;
        call.Self = call.Room ? FindMember(call.Room, call.UserId) : nullptr;
        if (call.Self == nullptr)
            return;
        std::string roomId;
        if (!Wire_Text(parsed, "roomid", &roomId) || roomId != call.Room->RoomId) {
            Refuse(link, "a room it is not in");
            return;
        }
    }
    (this->*route->Handler)(call);
}

bool CChatServer::TieLink(CCall& call)
{
    // Every command names its sender and its channel; the first ones the
    // link names are the only ones it may name afterwards.
    std::string kavoid;
    if (!Wire_Text(*call.Message, "userid", &call.UserId) || call.UserId.empty() ||
        !Wire_Text(*call.Message, "kavoid", &kavoid) || kavoid.empty())
        return false;
    CLink* state = call.State;
    if (state->UserId.empty()) {
        state->UserId = call.UserId;
        state->Kavoid = kavoid;
        return true;
    }
    if (state->UserId != call.UserId) {
        Refuse(call.Link, "user id " + call.UserId + " on the link of " + state->UserId);
        return false;
    }
    if (state->Kavoid != kavoid) {
        Refuse(call.Link, "channel " + kavoid + " on a link of " + state->Kavoid);
        return false;
    }
    return true;
}

void CChatServer::Refuse(int link, const std::string& why)
{
    auto found = m_Links.find(link);
    if (found == m_Links.end())
        return;
    Record("CHAT refused " + why);
    Notice(link, "fail", kChatReasonForeign);
    m_Output->Close(link);
    OnClosed(link);
}

void CChatServer::Notice(int link, const char* result, const std::string& reason)
{
    Send(link, CWireMessage("svrmsg").Add("result", result).Add("reason", reason).Text());
}

void CChatServer::Send(int link, const ChatText& message)
{
    m_Output->Send(link, message);
}

void CChatServer::SendToRoom(const CRoom& room, const ChatText& message, int exceptLink)
{
    for (const CMember& member : room.Members) {
        if (member.Link != exceptLink)
            m_Output->Send(member.Link, message);
    }
}

void CChatServer::Log(const std::string& what, const CCall& call)
{
    std::string line = "CHAT " + what + " " + call.UserId + " " + call.State->Kavoid;
    if (!call.State->RoomId.empty())
        line += "/" + call.State->RoomId;
    Record(line);
}

void CChatServer::Record(const std::string& line)
{
    std::string printable = line;
    for (char& c : printable) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    }
    m_Output->Log(printable);
}

void CChatServer::OnClosed(int link)
{
    auto found = m_Links.find(link);
    if (found == m_Links.end())
        return;
    const CLink state = found->second;
    m_Links.erase(found);
    CChannel* channel = FindChannel(state.Kavoid);
    if (channel == nullptr)
        return;
    LeaveLobby(channel, link);
    CRoom* room = FindRoom(channel, state.RoomId);
    CMember* member = room ? FindMember(room, state.UserId) : nullptr;
    if (member != nullptr && member->Link == link)
        RemoveMember(channel, room, state.UserId, "disconnected");
}

void CChatServer::OnTick(long long nowMs)
{
    m_Now = nowMs;
    for (const auto& channel : m_Channels) {
        // Ending a vote may remove a member and with it the room.
        for (size_t i = 0; i < channel->Rooms.size(); ++i) {
            CRoom* room = channel->Rooms[i].get();
            const size_t before = channel->Rooms.size();
            if (room->Vote.Running && nowMs >= room->Vote.EndsAt)
                EndVoteIfDone(channel.get(), room, true);
            if (channel->Rooms.size() < before)
                --i;
        }
    }
    if (m_Settings.PingPeriodMs <= 0 || nowMs < m_NextPing)
        return;
    m_NextPing = nowMs + m_Settings.PingPeriodMs;
    std::vector<int> silent;
    for (const auto& channel : m_Channels) {
        for (const auto& room : channel->Rooms) {
            for (CMember& member : room->Members) {
                if (member.AwaitingPing) {
                    silent.push_back(member.Link);
                    continue;
                }
                member.AwaitingPing = true;
                Send(member.Link, CWireMessage("ping")
                                      .Add("kavoid", channel->Kavoid)
                                      .Add("roomid", room->RoomId)
                                      .Add("userid", member.User.UserId)
                                      .Add("nick", member.User.Nick)
                                      .Text());
            }
        }
    }
    for (int link : silent) {
        auto found = m_Links.find(link);
        if (found == m_Links.end())
            continue;
        Record("CHAT no answer to ping from " + found->second.UserId);
        m_Output->Close(link);
        OnClosed(link);
    }
}

void CChatServer::OnPing(CCall& call)
{
    call.Self->AwaitingPing = false;
}

CChatServer::CChannel* CChatServer::FindChannel(const std::string& kavoid)
{
    for (const auto& channel : m_Channels) {
        if (channel->Kavoid == kavoid)
            return channel.get();
    }
    return nullptr;
}

CChatServer::CRoom* CChatServer::FindRoom(CChannel* channel, const std::string& roomId)
{
    if (roomId.empty())
        return nullptr;
    for (const auto& room : channel->Rooms) {
        if (room->RoomId == roomId)
            return room.get();
    }
    return nullptr;
}

CChatServer::CMember* CChatServer::FindMember(CRoom* room, const std::string& userId)
{
    for (CMember& member : room->Members) {
        if (member.User.UserId == userId)
            return &member;
    }
    return nullptr;
}

CChatServer::CUserProfile CChatServer::ReadProfile(const CPPCPParser& message)
{
    CUserProfile user;
    user.UserId = Wire_TextOr(message, "userid");
    user.Nick = Wire_TextOr(message, "nick");
    user.Name = Wire_TextOr(message, "name");
    user.Birth = Wire_TextOr(message, "birth");
    user.Gender = Wire_TextOr(message, "gender");
    user.Zone = Wire_TextOr(message, "zone");
    user.Job = Wire_TextOr(message, "job");
    user.ClientInfo = Wire_TextOr(message, "clientinfo");
    user.Comment = Wire_TextOr(message, "comment");
    Wire_Number(message, "ava", &user.Ava);
    return user;
}

size_t CChatServer::RoomCount() const
{
    size_t count = 0;
    for (const auto& channel : m_Channels)
        count += channel->Rooms.size();
    return count;
}

std::vector<CChatPlace> CChatServer::Places() const
{
    std::vector<CChatPlace> places;
    for (const auto& channel : m_Channels) {
        CChatPlace place;
        place.ServId = channel->Setup.ServId;
        place.CatId = channel->Setup.CatId;
        place.Channel = channel->Setup.Name;
        for (const auto& room : channel->Rooms) {
            for (const CMember& member : room->Members) {
                CChatPlace inRoom = place;
                inRoom.RoomId = room->RoomId;
                inRoom.Title = room->Title;
                inRoom.RoomType = room->Type;
                inRoom.MaxMembers = room->MaxMembers;
                inRoom.UserId = member.User.UserId;
                inRoom.Nick = member.User.Nick;
                places.push_back(inRoom);
            }
        }
        for (const CWaiting& waiting : channel->Lobby) {
            CChatPlace inLobby = place;
            inLobby.UserId = waiting.User.UserId;
            inLobby.Nick = waiting.User.Nick;
            places.push_back(inLobby);
        }
    }
    return places;
}

size_t CChatServer::LobbyCount(const std::string& kavoid) const
{
    for (const auto& channel : m_Channels) {
        if (channel->Kavoid == kavoid)
            return channel->Lobby.size();
    }
    return 0;
}
