// Making rooms, entering them (with the password round trip for private
// rooms), leaving them, and who is host when the host leaves.
#include "ChatCall.h"
#include "ChatCodes.h"

namespace {

bool KnownRoomType(const std::string& type)
{
    return type == "public" || type == "private" || type == "onetoone" || type == "secret";
}

}  // namespace

void CChatServer::JoinFailed(int link, const char* command, int code)
{
    Send(link, CWireMessage(command).Add("result", "fail").Add("code", code).Text());
}

void CChatServer::OnCreateJoin(CCall& call)
{
    CChannel* channel = FindChannel(call.State->Kavoid);
    if (channel == nullptr || !call.State->RoomId.empty()) {
        JoinFailed(call.Link, "createjoin", CHATCODE_BAD_REQUEST);
        return;
    }
    std::unique_ptr<CRoom> room(new CRoom);
    int limit = 0;
    room->Title = call.Text("roomtitle");
    room->Type = call.Text("roomtype");
    room->Wwfset = call.Has("wwfset") ? call.Text("wwfset") : "wbfree";
    const bool complete = call.Has("roomtitle") && call.Has("nick") && Wire_Number(*call.Message, "maxmembers", &limit);
    if (room->Type == "onetoone")
        limit = 2;
    if (!complete || !KnownRoomType(room->Type) || limit < 2 || limit > m_Settings.RoomMemberMax) {
        JoinFailed(call.Link, "createjoin", CHATCODE_BAD_REQUEST);
        return;
    }
    if (room->Type == "private") {
        room->Password = call.Text("passwd");
        if (room->Password.empty()) {
            JoinFailed(call.Link, "createjoin", CHATCODE_CANNOT_CREATE);
            return;
        }
    }
    if (channel->Rooms.size() >= m_Settings.RoomsPerChannelMax) {
        JoinFailed(call.Link, "createjoin", CHATCODE_CANNOT_CREATE);
        return;
    }
    room->MaxMembers = limit;
    Wire_Number(*call.Message, "chatgrade", &room->ChatGrade);
    room->RoomId = std::to_string(m_NextRoomId++);
    CMember host;
    host.User = ReadProfile(*call.Message);
    host.Authority = "host";
    host.Link = call.Link;
    room->Members.push_back(host);
    call.State->RoomId = room->RoomId;
    const std::string roomId = room->RoomId;
    channel->Rooms.push_back(std::move(room));
    Log("createjoin", call);
    Send(call.Link, CWireMessage("createjoin").Add("result", "success").Add("roomid", roomId).Text());
}

void CChatServer::OnJoinRoom(CCall& call)
{
    CChannel* channel = FindChannel(call.State->Kavoid);
    CRoom* room = channel ? FindRoom(channel, call.Text("roomid")) : nullptr;
    if (room == nullptr) {
        JoinFailed(call.Link, "joinroom", CHATCODE_NO_ROOM);
        return;
    }
    if (room->Type == "private" && FindMember(room, call.UserId) == nullptr) {
        // The password never travels in "joinroom"; the client asks its user.
        call.State->AskedRoomId = room->RoomId;
        Log("joinroom asks password", call);
        Send(call.Link, CWireMessage("joinroom").Add("result", "passwd").Text());
        return;
    }
    Enter(call, room);
}

void CChatServer::OnSendPasswd(CCall& call)
{
    CChannel* channel = FindChannel(call.State->Kavoid);
    CRoom* room = channel ? FindRoom(channel, call.Text("roomid")) : nullptr;
    if (room == nullptr) {
        JoinFailed(call.Link, "joinroom", CHATCODE_NO_ROOM);
        return;
    }
    if (room->Type == "private" && call.Text("passwd") != room->Password) {
        Log("sendpasswd wrong", call);
        if (++call.State->WrongPasswords >= m_Settings.PasswordTries)
            JoinFailed(call.Link, "joinroom", CHATCODE_WRONG_PASSWORD);
        else
            Send(call.Link, CWireMessage("joinroom").Add("result", "passwd").Text());
        return;
    }
    Enter(call, room);
}

void CChatServer::Enter(CCall& call, CRoom* room)
{
    int code = 0;
    if (!call.State->RoomId.empty() || !call.Has("nick"))
        code = CHATCODE_BAD_REQUEST;
    else if (room->Expelled.count(call.UserId) != 0)
        code = CHATCODE_EXPELLED;
    else if (FindMember(room, call.UserId) != nullptr)
        code = CHATCODE_ALREADY_IN;
    else if (static_cast<int>(room->Members.size()) >= room->MaxMembers)
        code = CHATCODE_ROOM_FULL;
    if (code != 0) {
        JoinFailed(call.Link, "joinroom", code);
        return;
    }
    CWireMessage reply("joinroom");
    const int count = static_cast<int>(room->Members.size());
    reply.Add("result", "success").Add("roomid", room->RoomId).Add("roomtype", room->Type).Add("count", count);
    for (int i = 0; i < count; ++i) {
        const CMember& member = room->Members[static_cast<size_t>(i)];
        reply.AddIndexed("userid", i, member.User.UserId)
            .AddIndexed("nick", i, member.User.Nick)
            .AddIndexed("authority", i, member.Authority)
            .AddIndexed("ava", i, member.User.Ava)
            .AddIndexed("clientinfo", i, member.User.ClientInfo)
            .AddIndexed("status", i, member.Status)
            .AddIndexed("birth", i, member.User.Birth)
            .AddIndexed("gender", i, member.User.Gender);
    }
    CMember guest;
    guest.User = ReadProfile(*call.Message);
    guest.Authority = "guest";
    guest.Link = call.Link;
    reply.Add("userid", guest.User.UserId)
        .Add("nick", guest.User.Nick)
        .Add("authority", guest.Authority)
        .Add("wwfset", room->Wwfset)
        .Add("wbpage", room->ExtraPages);
    room->Members.push_back(guest);
    call.State->RoomId = room->RoomId;
    call.State->AskedRoomId.clear();
    call.State->WrongPasswords = 0;
    Log("joinroom", call);
    Send(call.Link, reply.Text());
    SendToRoom(*room,
               CWireMessage("userenter")
                   .Add("kavoid", call.State->Kavoid)
                   .Add("roomid", room->RoomId)
                   .Add("userid", guest.User.UserId)
                   .Add("nick", guest.User.Nick)
                   .Add("authority", guest.Authority)
                   .Add("clientinfo", guest.User.ClientInfo)
                   .Add("birth", guest.User.Birth)
                   .Add("gender", guest.User.Gender)
                   .Add("ava", guest.User.Ava)
                   .Text(),
               call.Link);
}

void CChatServer::OnUserExit(CCall& call)
{
    Log("userexit", call);
    RemoveMember(call.Channel, call.Room, call.UserId, "userclose");
}

void CChatServer::RemoveMember(CChannel* channel, CRoom* room, const std::string& userId, const char* kind)
{
    auto it = room->Members.begin();
    while (it != room->Members.end() && it->User.UserId != userId)
        ++it;
    if (it == room->Members.end())
        return;
    const CMember leaver = *it;
    if (kind != nullptr) {
        SendToRoom(*room,
                   CWireMessage("userexit")
                       .Add("kavoid", channel->Kavoid)
                       .Add("roomid", room->RoomId)
                       .Add("userid", leaver.User.UserId)
                       .Add("nick", leaver.User.Nick)
                       .Add("kind", kind)
                       .Text(),
                   leaver.Link);
    }
    room->Members.erase(it);
    auto link = m_Links.find(leaver.Link);
    if (link != m_Links.end())
        link->second.RoomId.clear();
    if (room->Members.empty()) {
        DeleteRoom(channel, room);
        return;
    }
    if (leaver.Authority == "host")
        HandOverHost(channel, room);
    CVote& vote = room->Vote;
    if (!vote.Running)
        return;
    if (vote.ExpelId == userId) {
        // Nobody is left to expel: the vote ends as not carried.
        vote.Voters.clear();
        vote.Agreed.clear();
        EndVoteIfDone(channel, room, true);
        return;
    }
    vote.Voters.erase(userId);
    vote.Answered.erase(userId);
    vote.Agreed.erase(userId);
    EndVoteIfDone(channel, room, false);
}

void CChatServer::HandOverHost(CChannel* channel, CRoom* room)
{
    CMember* next = &room->Members.front();
    for (CMember& member : room->Members) {
        if (member.ReservedHost) {
            next = &member;
            break;
        }
    }
    next->Authority = "host";
    next->ReservedHost = false;
    Record("CHAT hostchanged " + next->User.UserId + " " + channel->Kavoid + "/" + room->RoomId);
    SendToRoom(*room, CWireMessage("hostchanged")
                          .Add("kavoid", channel->Kavoid)
                          .Add("roomid", room->RoomId)
                          .Add("userid", next->User.UserId)
                          .Add("nick", next->User.Nick)
                          .Text());
}

void CChatServer::DeleteRoom(CChannel* channel, CRoom* room)
{
    for (const CMember& member : room->Members) {
        auto link = m_Links.find(member.Link);
        if (link != m_Links.end())
            link->second.RoomId.clear();
    }
    Record("CHAT room gone " + channel->Kavoid + "/" + room->RoomId);
    for (auto it = channel->Rooms.begin(); it != channel->Rooms.end(); ++it) {
        if (it->get() == room) {
            channel->Rooms.erase(it);
            return;
        }
    }
}
