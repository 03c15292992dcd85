// What the waiting room asks of the main window: the channel lists of a
// service, and the server a waiting-room tree item names.
#pragma once

#include <windows.h>

// The request codes (a room's or the waiting room's record) and the reply
// codes of the lists and items; 1 for each.
LRESULT ChatLink_AskChannelList(WPARAM code, LPARAM record);
LRESULT ChatLink_OnChannelList(WPARAM code, LPARAM reply);
LRESULT ChatLink_OnWaitingRoomItem(WPARAM code, LPARAM reply);

// The internal codes these take.
const WPARAM kChatChannelListReply = 40556;
const WPARAM kChatCommunityRoomItem = 40569;
const WPARAM kChatChannelRoomItem = 40570;
const WPARAM kChatRoomChannelReply = 40571;
