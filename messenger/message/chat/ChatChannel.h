// A conversation that runs through a chat channel of a service, and the
// command that tells a conversation window so.
#pragma once

#include <windows.h>

// Sent: lParam a CMsgChatChannel (read during the call), or 0 when the
// conversation leaves its chat channel.
const int kMsgWndChatChannel = 40601;

struct CMsgChatChannel {
    const char* ServId;
    const char* CatId;
    const char* NickName;     // the buddy's
    const char* OwnNickName;  // the user's in that channel
};
