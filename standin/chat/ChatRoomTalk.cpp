// What members say and show in a room: chat lines, whispers, shared pages,
// profiles, status, and the whiteboard.
#include "ChatCall.h"
#include "ChatCodes.h"

namespace {

// The nick a line shows is the one the server knows for its sender.
ChatText WithNick(CPPCPParser* message, const std::string& raw, const std::string& nick)
{
    std::string sent;
    if (Wire_Text(*message, "nick", &sent) && sent == nick)
        return std::make_shared<const std::string>(raw);
    message->SetValue("nick", nick.c_str(), nick.empty() ? 0 : static_cast<int>(nick.size()));
    return Wire_Rebuild(message);
}

}  // namespace

void CChatServer::OnRoomMessage(CCall& call)
{
    // The sender hears its own line too: its client drops it, and the echo
    // tells it that the line went round.
    SendToRoom(*call.Room, WithNick(call.Message, call.Raw, call.Self->User.Nick));
}

void CChatServer::OnRoomMessageTo(CCall& call)
{
    CMember* target = FindMember(call.Room, call.Text("touserid"));
    if (target == nullptr)
        return;
    Send(target->Link, WithNick(call.Message, call.Raw, call.Self->User.Nick));
}

void CChatServer::OnWwfMsg(CCall& call)
{
    if (call.Room->Wwfset == "wbforce" && !HostOnly(call))
        return;
    SendToRoom(*call.Room, call.Forward(), call.Link);
}

void CChatServer::OnConfig(CCall& call)
{
    CMember* self = call.Self;
    int ava = 0;
    if (!Wire_Number(*call.Message, "ava", &ava))
        return;
    self->User.Ava = ava;
    CWireMessage notice("config");
    notice.Add("kavoid", call.Channel->Kavoid).Add("roomid", call.Room->RoomId).Add("userid", call.UserId).Add("ava", ava);
    // Nicks of community channels are the community's, not the room's.
    if (!call.Channel->Kv) {
        std::string nick;
        if (Wire_Text(*call.Message, "nick", &nick) && !nick.empty())
            self->User.Nick = nick;
        if (call.Has("comment"))
            self->User.Comment = call.Text("comment");
        notice.Add("nick", self->User.Nick);
    }
    Log("config", call);
    SendToRoom(*call.Room, notice.Text());
}

void CChatServer::OnUserStatus(CCall& call)
{
    int status = 0;
    if (!Wire_Number(*call.Message, "status", &status))
        return;
    call.Self->Status = status;
    SendToRoom(*call.Room, WithNick(call.Message, call.Raw, call.Self->User.Nick));
}

void CChatServer::OnWbMsg(CCall& call)
{
    const std::string work = call.Text("wbwork");
    if (work.empty())
        return;
    if (work == "createpage")
        ++call.Room->ExtraPages;
    std::string to;
    if (Wire_Text(*call.Message, "idto", &to)) {
        // The host's pages and objects for a newcomer go to it alone.
        if (CMember* target = FindMember(call.Room, to))
            Send(target->Link, call.Forward());
        return;
    }
    // A background image is also loaded by the member that sent it.
    SendToRoom(*call.Room, call.Forward(), work == "wbimgdown" ? 0 : call.Link);
}
