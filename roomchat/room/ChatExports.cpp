// The room exports of RoomChat.dll.
#include "ChatApi.h"
#include "ChatLibrary.h"
#include "ChatRoom.h"
#include "PPCPParser.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

// The steps shared by creating and joining once the room is filled.
int OpenRoom(std::unique_ptr<CChatRoom> filled, HWND* roomWindow)
{
    if (!CChatRoom::RegisterRoomClass(ChatLib_Instance()))
        return CHAT_EWINDOW;
    // From here the window owns the room: destroying it deletes the room.
    CChatRoom* room = filled.release();
    HWND window = CChatRoom::CreateRoomWindow(room, ChatLib_Instance());
    if (!window)
        return CHAT_EWINDOW;
    if (room->IsServerHosted()) {
        // One connection to the chat server; the window shows when the
        // server lets the user in.
        room->Connect(ChatLib_OwnerInstance());
        if (roomWindow)
            *roomWindow = window;
        return CHAT_OK;
    }
    if (!room->MakeServer(ChatLib_LocalAddress().c_str())) {
        DestroyWindow(window);
        return CHAT_ESERVER;
    }
    if (!room->TakeOwnAddress()) {
        DestroyWindow(window);
        return CHAT_EADDRESS;
    }
    if (!room->Connect(ChatLib_OwnerInstance())) {
        DestroyWindow(window);
        return CHAT_ECLIENT;
    }
    room->FinishWindow();
    if (room->GetRoomType() == ROOM_ONETOONE)
        room->NotifyOwner(CHATNOTIFY_PRIVATEOPENED, 0, true);
    else if (room->GetRoomType() == ROOM_SECRET)
        room->NotifyOwner(CHATNOTIFY_PRIVATEOPENED, 1, true);
    if (roomWindow)
        *roomWindow = window;
    return CHAT_OK;
}

}  // namespace

CHATAPI int Chat_CreateRoom(const _CHAT_CS* record, HWND owner, HWND* roomWindow)
{
    int started = ChatLib_StartOwner(owner);
    if (started != CHAT_OK)
        return started;
    std::unique_ptr<CChatRoom> room(new (std::nothrow) CChatRoom);
    if (!room)
        return CHAT_ENOMEMORY;
    if (!room->FillFromCreate(record))
        return CHAT_EBADRECORD;
    return OpenRoom(std::move(room), roomWindow);
}

CHATAPI int Chat_JoinRoom(const _CHAT_JS* record, HWND owner, HWND* roomWindow)
{
    int started = ChatLib_StartOwner(owner);
    if (started != CHAT_OK)
        return started;
    std::unique_ptr<CChatRoom> room(new (std::nothrow) CChatRoom);
    if (!room)
        return CHAT_ENOMEMORY;
    if (!room->FillFromJoin(record))
        return CHAT_EBADRECORD;
    if (room->IsServerHosted()) {
        // A room of a chat server is entered once: the open one comes to
        // the front instead.
        for (CChatRoom* open : ChatLib_Rooms()) {
            if (open->IsServerHosted() && open->GetRoomId() == room->GetRoomId()) {
                HWND window = open->GetWindow();
                SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
                SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
                return CHAT_EOPEN;
            }
        }
    }
    return OpenRoom(std::move(room), roomWindow);
}

CHATAPI int Chat_DestroyAllRoom(int wParam)
{
    // Rooms leave the list as their windows close.
    std::vector<CChatRoom*> rooms = ChatLib_Rooms();
    for (CChatRoom* room : rooms) {
        if (ChatLib_FindRoom(room->GetWindow()) == room)
            SendMessageA(room->GetWindow(), WM_CLOSE, static_cast<WPARAM>(wParam), 0);
    }
    return 1;
}

CHATAPI int Chat_GetInviteURLEx(HWND roomWindow, char* url, int size)
{
    CChatRoom* room = ChatLib_FindRoom(roomWindow);
    if (!room || !url || size <= 0)
        return 0;
    std::string text = room->GetInviteUrl();
    url[0] = '\0';
    if (text.empty())
        return 0;
    if (text.size() + 1 > static_cast<size_t>(size))
        return CHAT_ESMALLBUFFER;
    memcpy(url, text.c_str(), text.size() + 1);
    return 1;
}

CHATAPI void Chat_GetInviteURL(HWND roomWindow, char* url)
{
    // The caller's buffer is unsized: an invitation is a few hundred bytes,
    // and a room's title is capped well below this.
    Chat_GetInviteURLEx(roomWindow, url, 1024);
}

CHATAPI int Chat_GetPPCPAddressEx(const char* ppcp, char* host, int size, unsigned short* port)
{
    if (!ppcp || !host || size <= 0)
        return 0;
    CPPCPParser parser;
    if (!parser.SetURL(ppcp))
        return 0;
    if (port)
        *port = parser.GetPort();
    const char* address = parser.GetIPAddress();
    if (!address)
        return 0;
    if (strlen(address) + 1 > static_cast<size_t>(size)) {
        host[0] = '\0';
        return CHAT_ESMALLBUFFER;
    }
    strcpy(host, address);
    return 1;
}

CHATAPI int Chat_GetPPCPAddress(const char* ppcp, char* host, unsigned short* port)
{
    // Unsized: hosts are names of at most 255 characters.
    return Chat_GetPPCPAddressEx(ppcp, host, 256, port) == 1 ? 1 : 0;
}

CHATAPI int Chat_GetPPCPValueByKey(const char* ppcp, const char* key, char* value, int size)
{
    if (!ppcp || !key || !value || size <= 0)
        return 0;
    CPPCPParser parser;
    if (!parser.SetURL(ppcp))
        return 0;
    char* found = nullptr;
    int length = 0;
    if (!parser.GetValue(key, &found, &length) || !found || length + 1 > size)
        return 0;
    memcpy(value, found, static_cast<size_t>(length));
    value[length] = '\0';
    return 1;
}

CHATAPI int Chat_SetLocalHostAddress(const char* address)
{
    ChatLib_SetLocalAddress(address);
    return address ? 1 : 0;
}

CHATAPI int Chat_SendMessage(const _CHAT_MESSAGE* record)
{
    if (!record || !record->ServId)
        return CHAT_ENOMEMOROOM;
    ChatMemo memo;
    memo.Kind = record->Kind;
    memo.ServId = record->ServId;
    memo.CatId = record->CatId ? record->CatId : "";
    memo.UserId = record->UserId ? record->UserId : "";
    memo.Nick = record->Nick ? record->Nick : "";
    memo.Font.Face = record->FontFace ? record->FontFace : "";
    memo.Font.Size = record->Size;
    memo.Font.Style = record->Style;
    memo.Font.Color = record->Color;
    memo.Text = record->Text ? record->Text : "";
    for (CChatRoom* room : ChatLib_Rooms()) {
        if (room->IsServerHosted() && room->GetServId() == memo.ServId)
            return room->SendMemo(memo);
    }
    if (ChatLib_LobbyHooks().SendMemo)
        return ChatLib_LobbyHooks().SendMemo(memo);
    return CHAT_ENOMEMOROOM;
}
