// The chat start dialog: creates a room, either one hosted by the user's
// own machine (from the buddy list or a chat channel's folder) or a chat
// server's room whose record the waiting room prepared, and then invites
// every chosen buddy.
#pragma once

#include "ChatApi.h"

// What the caller's out buffers hold at most, terminator included.
const int kChatStartTitleSize = 100;
const int kChatStartInviteUrlSize = 300;

// Runs the modal dialog: a new room without a record, the record's room
// otherwise. Preset ids go into the recipient edit; a fixed recipient is
// the only one and cannot be changed. The channel values (list URL, name,
// agent URL, room type and chat class) describe a chat channel's folder;
// with the viewers flag the dialog offers a number of viewers. 1 when it
// ended with OK: the out buffers, when given, receive the room title and
// the invitation URL, and the spare text is emptied. Else 0.
int ChatLink_ShowChatStartDialog(HINSTANCE instance, HWND owner, const _CHAT_CS* record, const char* presetIds,
                                 const char* fixedId, const char* channelUrl, char* outTitle, char* outSpare,
                                 char* outInviteUrl, const char* channelName, const char* agentUrl,
                                 const char* roomType, int chatClass, int viewers);
