// The waiting-room half of the test owner: opens the lobby of a channel,
// creates the rooms it asks for with what was typed into the owner
// window, sends memos from there and shows the memos that arrive.
#pragma once

#include <winsock2.h>
#include <windows.h>

// Controls of the owner window in lobby mode, for the driver.
enum LobbyOwnerControl {
    kOwnerMemoTarget = 1001,  // user id the memo goes to
    kOwnerMemoText = 1002,
    kOwnerMemoSend = 1003,
    kOwnerRoomTitle = 1004,   // what the create dialog would ask
    kOwnerRoomType = 1005,    // "public" or "private"
    kOwnerRoomPassword = 1006,
    kOwnerBackgroundUrl = 1007,   // an uploaded picture's address for the whiteboard
    kOwnerBackgroundSend = 1008,
};

// Opens the waiting room: CHAT_OK or the library's error.
int LobbyOwner_Open(HWND owner, UINT ownerMessage, const char* userId, const char* nick, const char* server,
                    int port, const char* servId, const char* catId);
// The owner's messages of lobby mode; false when the message is not one.
bool LobbyOwner_Handle(HWND owner, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
// True while a room of this program is open or its lobby shows.
bool LobbyOwner_Alive();
