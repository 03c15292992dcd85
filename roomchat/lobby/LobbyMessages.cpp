#include "LobbyMessages.h"

#include <new>

namespace {

void Add(CPPCPParser* message, const char* key, const std::string& value)
{
    message->AddValue(key, value.c_str(), static_cast<int>(value.size()));
}

std::unique_ptr<CPPCPParser> Start(const char* command, const LobbyValues& lobby)
{
    std::string key;
    if (!SRM_ServiceKey(lobby.ServId, lobby.CatId, &key))
        return nullptr;
    std::unique_ptr<CPPCPParser> message(new (std::nothrow) CPPCPParser(command, nullptr, 0));
    if (message)
        Add(message.get(), "kavoid", key);
    return message;
}

std::unique_ptr<CPPCPParser> StartStandby(const char* command, const LobbyValues& lobby)
{
    std::unique_ptr<CPPCPParser> message = Start(command, lobby);
    if (!message)
        return nullptr;
    CPPCPParser* m = message.get();
    Add(m, "userid", lobby.UserId);
    Add(m, "name", lobby.Name);
    Add(m, "nick", lobby.Nick);
    Add(m, "birth", lobby.Birth);
    Add(m, "gender", lobby.Gender);
    Add(m, "zone", lobby.Zone);
    Add(m, "job", lobby.Job);
    Add(m, "version", "010424");
    Add(m, "clientinfo", "buddy");
    return message;
}

std::unique_ptr<CPPCPParser> StartWithNick(const char* command, const LobbyValues& lobby)
{
    std::unique_ptr<CPPCPParser> message = Start(command, lobby);
    if (message) {
        Add(message.get(), "userid", lobby.UserId);
        Add(message.get(), "nick", lobby.Nick);
    }
    return message;
}

}  // namespace

std::unique_ptr<CPPCPParser> LBY_KavoCheck(const LobbyValues& lobby)
{
    return Start("kavocheck", lobby);
}

std::unique_ptr<CPPCPParser> LBY_CreateStandby(const LobbyValues& lobby)
{
    return StartStandby("createstandby", lobby);
}

std::unique_ptr<CPPCPParser> LBY_JoinStandby(const LobbyValues& lobby)
{
    std::unique_ptr<CPPCPParser> message = StartStandby("joinstandby", lobby);
    if (message && !SRM_IsKV(lobby.ServId)) {
        Add(message.get(), "ipaddr", lobby.Host);
        message->AddValue("port", lobby.Port);
        Add(message.get(), "comment", lobby.Comment);
        Add(message.get(), "channel", lobby.Channel);
    }
    return message;
}

std::unique_ptr<CPPCPParser> LBY_RoomList(const LobbyValues& lobby)
{
    return StartWithNick("roomlist", lobby);
}

std::unique_ptr<CPPCPParser> LBY_WhichChat(const LobbyValues& lobby)
{
    std::unique_ptr<CPPCPParser> message = Start("whichchat", lobby);
    if (message)
        Add(message.get(), "userid", lobby.UserId);
    return message;
}

std::unique_ptr<CPPCPParser> LBY_StandbyExit(const LobbyValues& lobby)
{
    return StartWithNick("standbyexit", lobby);
}

std::unique_ptr<CPPCPParser> LBY_Memo(const LobbyValues& lobby, const ChatMemo& memo)
{
    std::string toKey;
    if (!SRM_ServiceKey(memo.ServId, memo.CatId, &toKey))
        return nullptr;
    std::unique_ptr<CPPCPParser> message = Start("memo", lobby);
    if (!message)
        return nullptr;
    CPPCPParser* m = message.get();
    Add(m, "roomid", "novalue");
    Add(m, "userid", lobby.UserId);
    Add(m, "name", lobby.Name);
    Add(m, "nick", lobby.Nick);
    Add(m, "birth", lobby.Birth);
    Add(m, "gender", lobby.Gender);
    Add(m, "job", lobby.Job);
    Add(m, "tokavoid", toKey);
    Add(m, "touserid", memo.UserId);
    Add(m, "tonick", memo.Nick);
    Add(m, "fname", memo.Font.Face);
    m->AddValue("fsize", memo.Font.Size);
    m->AddValue("fcolor", memo.Font.Color);
    m->AddValue("fstyle", memo.Font.Style);
    Add(m, "data", memo.Text);
    return message;
}
