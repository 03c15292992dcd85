// The library-wide state of RoomChat: modules, the owner's instance, the
// local address that member-hosted rooms announce, and the open rooms.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <string>
#include <vector>

#include "ServerMessages.h"

class CChatRoom;

HINSTANCE ChatLib_Instance();
// The language-resource module; every text, dialog and bitmap comes from it.
HMODULE ChatLib_Resources();
// Takes the owner's instance and makes the event window the first time:
// 1, CHAT_ENOINSTANCE or CHAT_EEVENTWINDOW.
int ChatLib_StartOwner(HWND owner);
HINSTANCE ChatLib_OwnerInstance();

const std::string& ChatLib_LocalAddress();
void ChatLib_SetLocalAddress(const char* address);

// The open rooms, in order of creation.
std::vector<CChatRoom*>& ChatLib_Rooms();
CChatRoom* ChatLib_FindRoom(HWND window);

// A value of "chatset.ini" in the library's folder: section, key, default.
int ChatLib_GetSettingInt(const char* section, const char* key, int fallback);
// A text of "chatset.ini", cut to size - 1 characters.
std::string ChatLib_GetSettingText(const char* section, const char* key, int size);
// A value of "config.ini" in the library's folder.
int ChatLib_GetConfigInt(const char* section, const char* key, int fallback);
void ChatLib_Attach(HINSTANCE instance);

// What the waiting room offers the rooms, set while it exists: a memo sent
// through the lobby (1 or CHAT_ENOMEMOROOM), the news that a room on a chat
// server closed, and the lobby of a room's channel opened on the room's
// server (false when the waiting room holds no server to open it on).
struct ChatLobbyHooks {
    int (*SendMemo)(const ChatMemo& memo) = nullptr;
    void (*RoomClosed)(const std::string& servId, const std::string& catId) = nullptr;
    bool (*OpenForRoom)(const CChatRoom& room) = nullptr;
};
ChatLobbyHooks& ChatLib_LobbyHooks();
