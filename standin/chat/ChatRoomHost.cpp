// Commands only the host may give, and votes on expelling a member.
#include "ChatCall.h"
#include "ChatCodes.h"

bool CChatServer::HostOnly(CCall& call)
{
    if (call.Self->Authority == "host")
        return true;
    Log("refused host command " + std::string(call.Message->GetCommand()) + " from", call);
    Notice(call.Link, "error", kChatReasonHostOnly);
    return false;
}

void CChatServer::OnExpel(CCall& call)
{
    if (!HostOnly(call))
        return;
    CMember* target = FindMember(call.Room, call.Text("expelid"));
    if (target == nullptr || target == call.Self) {
        Notice(call.Link, "error", kChatReasonBadRequest);
        return;
    }
    const std::string id = target->User.UserId;
    Log("expel " + id + " by", call);
    call.Room->Expelled.insert(id);
    // The expelled member hears it too, and closes its room.
    SendToRoom(*call.Room, CWireMessage("userexit")
                               .Add("kavoid", call.Channel->Kavoid)
                               .Add("roomid", call.Room->RoomId)
                               .Add("userid", id)
                               .Add("nick", target->User.Nick)
                               .Add("kind", "expel")
                               .Text());
    RemoveMember(call.Channel, call.Room, id, nullptr);
}

void CChatServer::OnChangeRoomInfo(CCall& call)
{
    if (!HostOnly(call))
        return;
    CRoom* room = call.Room;
    int limit = 0;
    const std::string type = call.Text("roomtype");
    const std::string password = call.Text("passwd");
    const bool known = type == "public" || type == "private" || type == "onetoone" || type == "secret";
    if (!call.Has("roomtitle") || !call.Has("wwfset") || !Wire_Number(*call.Message, "maxmembers", &limit) || !known ||
        limit < static_cast<int>(room->Members.size()) || limit < 2 || limit > m_Settings.RoomMemberMax ||
        (type == "private" && password.empty())) {
        Notice(call.Link, "error", kChatReasonBadRequest);
        return;
    }
    room->Title = call.Text("roomtitle");
    room->Type = type;
    room->MaxMembers = limit;
    room->Wwfset = call.Text("wwfset");
    room->Password = type == "private" ? password : std::string();
    if (call.Channel->Kv) {
        room->ChatGrade = 0;
        Wire_Number(*call.Message, "chatgrade", &room->ChatGrade);
    }
    Log("changeroominfo", call);
    CWireMessage notice("changeroominfo");
    notice.Add("kavoid", call.Channel->Kavoid)
        .Add("roomid", room->RoomId)
        .Add("userid", call.UserId)
        .Add("roomtitle", room->Title)
        .Add("maxmembers", room->MaxMembers)
        .Add("roomtype", room->Type)
        .Add("wwfset", room->Wwfset);
    // Members' clients keep the password of a private room with its settings.
    if (type == "private")
        notice.Add("passwd", room->Password);
    if (call.Channel->Kv)
        notice.Add("chatgrade", room->ChatGrade);
    SendToRoom(*room, notice.Text());
}

void CChatServer::OnHostReserve(CCall& call)
{
    if (!HostOnly(call))
        return;
    CMember* next = FindMember(call.Room, call.Text("hostid"));
    if (next == nullptr || next == call.Self) {
        Notice(call.Link, "error", kChatReasonBadRequest);
        return;
    }
    for (CMember& member : call.Room->Members)
        member.ReservedHost = false;
    next->ReservedHost = true;
    Log("hostreserve " + next->User.UserId + " by", call);
    SendToRoom(*call.Room, call.Forward());
}

void CChatServer::OnDeleteRoom(CCall& call)
{
    if (!HostOnly(call))
        return;
    Log("deleteroom", call);
    CWireMessage notice("deleteroom");
    notice.Add("kavoid", call.Channel->Kavoid).Add("roomid", call.Room->RoomId);
    std::string reason;
    if (Wire_Text(*call.Message, "reason", &reason) && !reason.empty())
        notice.Add("reason", reason);
    SendToRoom(*call.Room, notice.Text());
    DeleteRoom(call.Channel, call.Room);
}

void CChatServer::OnVoteReq(CCall& call)
{
    CRoom* room = call.Room;
    CMember* target = FindMember(room, call.Text("expelid"));
    if (room->Vote.Running || target == nullptr || !call.Has("reason")) {
        Notice(call.Link, "error", kChatReasonBadRequest);
        return;
    }
    CVote& vote = room->Vote;
    vote = CVote();
    vote.Running = true;
    vote.ExpelId = target->User.UserId;
    vote.ExpelNick = target->User.Nick;
    vote.EndsAt = m_Now + m_Settings.VoteTimeoutMs;
    for (const CMember& member : room->Members)
        vote.Voters.insert(member.User.UserId);
    Log("votereq " + vote.ExpelId + " by", call);
    SendToRoom(*room, call.Forward());
}

void CChatServer::OnVoteOpinion(CCall& call)
{
    CVote& vote = call.Room->Vote;
    if (!vote.Running || call.Text("expelid") != vote.ExpelId || vote.Voters.count(call.UserId) == 0 ||
        !vote.Answered.insert(call.UserId).second)
        return;
    if (call.Text("opinion") == "agree")
        vote.Agreed.insert(call.UserId);
    EndVoteIfDone(call.Channel, call.Room, false);
}

void CChatServer::EndVoteIfDone(CChannel* channel, CRoom* room, bool timeUp)
{
    CVote& vote = room->Vote;
    if (!vote.Running)
        return;
    if (!timeUp) {
        for (const std::string& voter : vote.Voters) {
            if (vote.Answered.count(voter) == 0)
                return;
        }
    }
    vote.Running = false;
    const int members = static_cast<int>(vote.Voters.size());
    // A member is expelled by more than half of the votes.
    const int yes = static_cast<int>(vote.Agreed.size());
    const bool carried = members > 0 && yes * 2 > members;
    Record("CHAT voteresult " + vote.ExpelId + (carried ? " expelled " : " stays ") + channel->Kavoid + "/" +
                  room->RoomId);
    SendToRoom(*room, CWireMessage("voteresult")
                          .Add("kavoid", channel->Kavoid)
                          .Add("roomid", room->RoomId)
                          .Add("expelid", vote.ExpelId)
                          .Add("expelnick", vote.ExpelNick)
                          .Add("votemembers", members)
                          .Add("yescount", yes)
                          .Add("voteresult", carried ? "expell" : "reject")
                          .Text());
    if (!carried)
        return;
    room->Expelled.insert(vote.ExpelId);
    RemoveMember(channel, room, vote.ExpelId, nullptr);
}
