// The waiting room's exports of RoomChat.dll.
#include "ChatApi.h"
#include "ChatLibrary.h"
#include "ChatRoom.h"
#include "ChatSkinStore.h"
#include "WaitingRoom.h"

#include <memory>
#include <new>
#include <utility>

namespace {

std::unique_ptr<CWaitingRoom>& Waiting()
{
    static std::unique_ptr<CWaitingRoom> waiting;
    return waiting;
}

int LobbyMemo(const ChatMemo& memo)
{
    CWaitingRoom* waiting = WaitingRoom_Get();
    return waiting ? waiting->SendMemo(memo) : CHAT_ENOMEMOROOM;
}

void LobbyRoomClosed(const std::string& servId, const std::string& catId)
{
    CWaitingRoom* waiting = WaitingRoom_Get();
    if (!waiting)
        return;
    waiting->RoomClosed(servId, catId);
    if (!waiting->HasConnections())
        Chat_FinishWaitingRoom(ChatLib_Rooms().empty() ? 1 : 0);
}

// The room's lobby button: the lobby of its channel comes to the front
// when it is open, and opens on the room's server.
bool LobbyOpenForRoom(const CChatRoom& room)
{
    CWaitingRoom* waiting = WaitingRoom_Get();
    if (!waiting || !waiting->HasConnections())
        return false;
    if (waiting->HoldsChannel(room.GetServId(), room.GetCatId()))
        SetForegroundWindow(waiting->GetWindow());
    Chat_OpenWaitingRoom(room.GetHostAddress().c_str(), room.GetHostPort(), room.GetServId().c_str(),
                         room.GetCatId().c_str(), room.GetChannel().c_str(), room.GetNick().c_str(),
                         room.GetInfoUrl().c_str(), room.GetGrade(), 0, 1);
    return true;
}

}  // namespace

CWaitingRoom* WaitingRoom_Get()
{
    return Waiting().get();
}

CHATAPI int Chat_InitWaitingRoom(HWND owner, int ownerMessage, const char* userId, const char* name,
                                 const char* birth, const char* gender, const char* zone, const char* job,
                                 int ipType)
{
    int started = ChatLib_StartOwner(owner);
    if (started != CHAT_OK)
        return started;
    if (Waiting())
        return CHAT_EWAITEXISTS;
    // A refused profile or a window that cannot be made leaves no waiting
    // room behind, so that a later call may make one.
    if (!userId || !name || !birth || !gender || !zone || !job)
        return CHAT_EBADRECORD;
    std::unique_ptr<CWaitingRoom> waiting(new (std::nothrow) CWaitingRoom);
    if (!waiting)
        return CHAT_ENOMEMORY;
    if (!waiting->Init(owner, ownerMessage, userId, name, birth, gender, zone, job, ipType))
        return CHAT_EWAITWINDOW;
    Waiting() = std::move(waiting);
    ChatLib_LobbyHooks().SendMemo = LobbyMemo;
    ChatLib_LobbyHooks().RoomClosed = LobbyRoomClosed;
    ChatLib_LobbyHooks().OpenForRoom = LobbyOpenForRoom;
    return CHAT_OK;
}

CHATAPI int Chat_OpenWaitingRoom(const char* server, int port, const char* servId, const char* catId,
                                 const char* channel, const char* nick, const char* listUrl, int grade, int,
                                 int fromRoom)
{
    CWaitingRoom* waiting = WaitingRoom_Get();
    if (!waiting || !waiting->GetWindow() || !server || !servId || !catId || port <= 0 || port > 65535)
        return 0;
    return waiting->Open(server, port, servId, catId, channel, nick, listUrl, grade, fromRoom != 0);
}

CHATAPI int Chat_CloseWaitingRoom(void)
{
    CWaitingRoom* waiting = WaitingRoom_Get();
    if (!waiting)
        return 0;
    if (waiting->Close() || !waiting->HasConnections())
        Chat_FinishWaitingRoom(ChatLib_Rooms().empty() ? 1 : 0);
    return 1;
}

CHATAPI int Chat_FinishWaitingRoom(int alsoSkin)
{
    if (!Waiting())
        return 1;
    ChatLib_LobbyHooks() = ChatLobbyHooks();
    // Its connections close and its window goes with it.
    Waiting().reset();
    if (alsoSkin)
        ChatSkin_Release();
    return 1;
}

CHATAPI int Chat_CheckWaitingRoomInitialized(void)
{
    return Waiting() ? 1 : 0;
}

CHATAPI void Chat_SetChannelInfo(const _CHANNELINFO* info)
{
    CWaitingRoom* waiting = WaitingRoom_Get();
    if (info && waiting)
        waiting->AddChannelList(*info);
}

CHATAPI void Chat_SetChannelAddr(const _CHANNELINFO* info, HWND roomWindow)
{
    CWaitingRoom* waiting = WaitingRoom_Get();
    CChatRoom* room = ChatLib_FindRoom(roomWindow);
    if (!info || !waiting || !room || !info->CatIds || !info->Servers || !info->Ports)
        return;
    for (int i = 0; i < info->Count; ++i) {
        if (!info->CatIds[i] || room->GetCatId() != info->CatIds[i] || !info->Servers[i])
            continue;
        std::string url = room->GetInfoUrl();
        waiting->Open(info->Servers[i], info->Ports[i], room->GetServId().c_str(), room->GetCatId().c_str(),
                      room->GetChannel().c_str(), room->GetNick().c_str(), url.c_str(), room->GetGrade(), true);
        return;
    }
}
