// Where one user is on the chat server: in a room, or waiting in a
// channel's waiting room. What the web services read to list a room's users
// and to say where a found user chats.
#pragma once

#include <string>

struct CChatPlace {
    std::string ServId, CatId, Channel;
    // Empty while the user waits in the channel's waiting room.
    std::string RoomId, Title, RoomType;
    int MaxMembers = 0;
    std::string UserId, Nick;
};
