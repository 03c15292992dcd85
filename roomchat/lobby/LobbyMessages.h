// The waiting room's commands to a chat server, built into PPCP messages
// whose item order is the order on the wire. Pure computation: no
// windows.h.
#pragma once

#include "ServerMessages.h"

#include <memory>
#include <string>

// The own profile and the current channel, as the lobby speaks them.
struct LobbyValues {
    std::string ServId, CatId;
    std::string UserId, Name, Nick, Birth, Gender, Zone, Job;
    // Non-KV channels: the chat server reached, the purpose and the channel.
    std::string Host;
    int Port = 0;
    std::string Comment, Channel;
};

// Each gives null when the channel has no service or category.
std::unique_ptr<CPPCPParser> LBY_KavoCheck(const LobbyValues& lobby);
std::unique_ptr<CPPCPParser> LBY_CreateStandby(const LobbyValues& lobby);
std::unique_ptr<CPPCPParser> LBY_JoinStandby(const LobbyValues& lobby);
std::unique_ptr<CPPCPParser> LBY_RoomList(const LobbyValues& lobby);
std::unique_ptr<CPPCPParser> LBY_WhichChat(const LobbyValues& lobby);
std::unique_ptr<CPPCPParser> LBY_StandbyExit(const LobbyValues& lobby);
// Also null when the memo's own service or category is empty.
std::unique_ptr<CPPCPParser> LBY_Memo(const LobbyValues& lobby, const ChatMemo& memo);
