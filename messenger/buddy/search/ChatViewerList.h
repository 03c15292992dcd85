// The chat viewer list: a small modeless window beside a chat room that
// lists the users of that room, with the commands of a user under its
// right button.
#pragma once

#include <windows.h>

// What a chat room passes with main command 40503; read only while the
// list is made.
struct ChatViewerListStruct {
    HWND Owner;
    WPARAM Reserved1;
    LPARAM Reserved2;
    const char* RoomId;
};

// Width of the list beside its room.
const int kChatViewerWidth = 250;

// Makes the list (hidden) owned by the record's window and asks the service
// for the room's users; null without an owner or room id.
HWND Search_CreateChatViewerList(HINSTANCE resources, const ChatViewerListStruct* record);
// The list's place beside its owner: left of it when the work area has
// room there, else right of it; as tall as the owner.
RECT Search_ChatViewerPlace(const RECT& owner, const RECT& workArea);
INT_PTR CALLBACK ChatViewerListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
