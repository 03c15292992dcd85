// Joining the rooms of found chat users: a user waiting in a channel's
// waiting room is met there, a user in a room of a chat server in that
// room. The program installs the chat link's two entries; without them the
// join button says that chat rooms come later.
#pragma once

#include <windows.h>

#include "rdf.h"

#include <string>

struct SEARCHCHATLINK {
    int (*OpenWaitingRoom)(const char* address, int port, const char* servId, const char* catId, const char* channel,
                           const char* nickName, const char* infoUrl, int grade, int flag);
    int (*JoinRoomFromInvite)(const char* roomUrl);
};

// Null removes the link.
void Search_SetChatLink(const SEARCHCHATLINK* link);

enum { SEARCH_ROOM_NONE = 0, SEARCH_ROOM_WAITING = 1, SEARCH_ROOM_SERVER = 2 };

// Where a chat-user row leads. A waiting room gives its address, port,
// service, category, decoded channel and information URL; a server room its
// ppcp:// URL. A row missing a value leads nowhere.
struct SearchRoomTarget {
    int Kind = SEARCH_ROOM_NONE;
    std::string Address;
    int Port = 0;
    std::string ServId;
    std::string CatId;
    std::string Channel;
    std::string InfoUrl;
    std::string RoomUrl;
};

SearchRoomTarget Search_RoomOfRow(RDF_Resource row);

// Command 40165 of the find-users dialog: every selected row of the list.
void Search_JoinSelectedRooms(HWND dialog, HWND list);
