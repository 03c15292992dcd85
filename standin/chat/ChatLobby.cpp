// The waiting room of a channel: who waits there, the room lists, and where
// rooms are made.
#include "ChatCall.h"
#include "ChatCodes.h"

namespace {

// Rooms that show in the lists: one-to-one and secret rooms are entered by
// invitation only.
bool Listed(const CChatServer::CRoom& room)
{
    return room.Type == "public" || room.Type == "private";
}

}  // namespace

void CChatServer::OnKavoCheck(CCall& call)
{
    // A community channel is open while anybody waits or talks in it; the
    // first comes in with "createstandby".
    CChannel* channel = FindChannel(call.State->Kavoid);
    const bool open = channel && (!channel->Lobby.empty() || !channel->Rooms.empty());
    Send(call.Link, CWireMessage("kavocheck").Add("result", open ? "success" : "none").Text());
}

int CChatServer::EnterLobby(CCall& call)
{
    CChannel* channel = FindChannel(call.State->Kavoid);
    if (channel == nullptr || !call.State->RoomId.empty())
        return CHATCODE_BAD_REQUEST;
    for (const CWaiting& waiting : channel->Lobby) {
        if (waiting.User.UserId == call.UserId)
            return waiting.Link == call.Link ? 0 : CHATCODE_ALREADY_IN;
    }
    if (channel->Lobby.size() >= m_Settings.LobbyMax)
        return CHATCODE_CHANNEL_FULL;
    CWaiting waiting;
    waiting.User = ReadProfile(*call.Message);
    waiting.Link = call.Link;
    channel->Lobby.push_back(waiting);
    Log("standby", call);
    PushLists(*channel, call.Link);
    return 0;
}

void CChatServer::OnCreateStandby(CCall& call)
{
    const int code = EnterLobby(call);
    CWireMessage reply("createstandby");
    if (code != 0)
        reply.Add("result", "fail").Add("code", code);
    else
        reply.Add("result", "success");
    Send(call.Link, reply.Text());
}

void CChatServer::OnJoinStandby(CCall& call)
{
    const int code = EnterLobby(call);
    CWireMessage reply("joinstandby");
    if (code != 0) {
        Send(call.Link, reply.Add("result", "fail").Add("code", code).Text());
        return;
    }
    // The own entry is in the list; "userid" says so.
    reply.Add("result", "success").Add("userid", call.UserId);
    AddLists(&reply, *FindChannel(call.State->Kavoid));
    Send(call.Link, reply.Text());
}

void CChatServer::OnRoomList(CCall& call)
{
    CChannel* channel = FindChannel(call.State->Kavoid);
    if (channel == nullptr) {
        Notice(call.Link, "error", kChatReasonBadRequest);
        return;
    }
    CWireMessage reply("roomlistres");
    AddLists(&reply, *channel);
    Send(call.Link, reply.Text());
}

void CChatServer::OnWhichChat(CCall& call)
{
    if (FindChannel(call.State->Kavoid) == nullptr) {
        Notice(call.Link, "error", kChatReasonBadRequest);
        return;
    }
    // Every room of the stand-in lives on this one server.
    Send(call.Link, CWireMessage("whichchatres")
                        .Add("ipaddr", m_Settings.HostText)
                        .Add("port", m_Settings.Port)
                        .Text());
}

void CChatServer::OnStandbyExit(CCall& call)
{
    CChannel* channel = FindChannel(call.State->Kavoid);
    if (channel == nullptr)
        return;
    LeaveLobby(channel, call.Link);
    Log("standbyexit", call);
}

void CChatServer::LeaveLobby(CChannel* channel, int link)
{
    for (auto it = channel->Lobby.begin(); it != channel->Lobby.end(); ++it) {
        if (it->Link == link) {
            channel->Lobby.erase(it);
            PushLists(*channel, link);
            return;
        }
    }
}

void CChatServer::PushLists(const CChannel& channel, int except)
{
    CWireMessage lists("roomlistres");
    AddLists(&lists, channel);
    const ChatText text = lists.Text();
    for (const CWaiting& waiting : channel.Lobby) {
        if (waiting.Link != except)
            Send(waiting.Link, text);
    }
}

void CChatServer::AddLists(CWireMessage* reply, const CChannel& channel) const
{
    int rooms = 0;
    for (const auto& room : channel.Rooms)
        rooms += Listed(*room) ? 1 : 0;
    const int waiting = static_cast<int>(channel.Lobby.size());
    reply->Add("cm", waiting).Add("cc", rooms).Add("sc", waiting);
    int i = 0;
    for (const auto& room : channel.Rooms) {
        if (!Listed(*room))
            continue;
        const int members = static_cast<int>(room->Members.size());
        reply->AddIndexed("d", i, room->RoomId)
            .AddIndexed("t", i, room->Title)
            .AddIndexed("y", i, room->Type)
            .AddIndexed("m", i, members)
            .AddIndexed("l", i, room->MaxMembers)
            .AddIndexed("mc", i, members);
        if (!channel.Kv)
            reply->AddIndexed("a", i, m_Settings.HostText).AddIndexed("p", i, m_Settings.Port);
        for (int j = 0; j < members; ++j) {
            const CMember& member = room->Members[static_cast<size_t>(j)];
            const std::string row = "m" + std::to_string(i);
            auto key = [&](const char* letter) { return row + letter + std::to_string(j); };
            reply->Add(key("i").c_str(), member.User.UserId)
                .Add(key("k").c_str(), member.User.Nick)
                .Add(key("n").c_str(), member.User.Name)
                .Add(key("b").c_str(), member.User.Birth)
                .Add(key("g").c_str(), member.User.Gender)
                .Add(key("z").c_str(), member.User.Zone)
                .Add(key("j").c_str(), member.User.Job)
                .Add(key("v").c_str(), member.User.Ava)
                .Add(key("f").c_str(), member.User.ClientInfo)
                .Add(key("a").c_str(), member.Authority);
            if (!channel.Kv)
                reply->Add(key("c").c_str(), member.User.Comment);
        }
        ++i;
    }
    for (int j = 0; j < waiting; ++j) {
        const CUserProfile& user = channel.Lobby[static_cast<size_t>(j)].User;
        reply->AddIndexed("i", j, user.UserId)
            .AddIndexed("k", j, user.Nick)
            .AddIndexed("n", j, user.Name)
            .AddIndexed("b", j, user.Birth)
            .AddIndexed("g", j, user.Gender)
            .AddIndexed("z", j, user.Zone)
            .AddIndexed("j", j, user.Job)
            .AddIndexed("f", j, user.ClientInfo);
        if (!channel.Kv)
            reply->AddIndexed("c", j, user.Comment);
    }
}

void CChatServer::OnMemo(CCall& call)
{
    // A memo goes to the addressee's room on that channel, else to its
    // waiting room; the sender learns when neither holds it.
    const std::string toKavoid = call.Text("tokavoid");
    const std::string toUser = call.Text("touserid");
    int target = 0;
    if (CChannel* channel = FindChannel(toKavoid)) {
        for (const auto& room : channel->Rooms) {
            if (CMember* member = FindMember(room.get(), toUser)) {
                target = member->Link;
                break;
            }
        }
        for (const CWaiting& waiting : channel->Lobby) {
            if (target == 0 && waiting.User.UserId == toUser)
                target = waiting.Link;
        }
    }
    Log("memo", call);
    if (target != 0) {
        Send(target, call.Forward());
        return;
    }
    Send(call.Link, CWireMessage("memo")
                        .Add("result", "fail")
                        .Add("code", CHATCODE_NOT_THERE)
                        .Add("kavoid", toKavoid)
                        .Add("userid", toUser)
                        .Add("nick", call.Text("tonick"))
                        .Text());
}
