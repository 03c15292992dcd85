// The messenger's side of the chat-room library RoomChat.dll: it is loaded
// from the program file's own folder on first use and its exports are bound
// by name. Without the library every call fails quietly.
#pragma once

#include "ChatApi.h"

#include <string>

// The labels of the profile's codes (a code list and a code: the label,
// null for none), which rooms show of the user; without them a coded
// profile value shows empty.
typedef const char* (*CHATLINKLABELPROC)(int list, int code);
void ChatLink_SetCodeLabels(CHATLINKLABELPROC labels);

// The nick the user goes by in a room of the service: the chat settings'
// "Nick" when set, the given one in the community service's rooms and
// when none is set (at most 29 characters).
std::string ChatLink_ChatNick(const char* servId, const char* nick);

// Readies the library before a room or the waiting room opens: the
// emoticons, the skin's chat look once, and unless skipped (a room a member
// hosts) the waiting room with the user's profile once. 1 when ready, else
// the library's failure.
int ChatLink_PrepareChat(int skipWaitingRoom);
// The skin and waiting-room half of it.
int ChatLink_InitChatSkin(int skipWaitingRoom);

// Hands the own address to the library and creates the room; *room is the
// room's window, null when none was made. The library's result.
int ChatLink_CreateRoom(const _CHAT_CS* record, HWND owner, HWND* room);
// Enters the room under the user's chat nick (ChatLink_ChatNick).
int ChatLink_JoinRoom(const _CHAT_JS* record, HWND owner, HWND* room);
// The invitation URL of a room this side hosts; 1 when it fits the buffer.
int ChatLink_GetInviteURL(HWND room, char* url, int size);
// The host and port of a PPCP URL; 1 when found and the host fits.
int ChatLink_GetPPCPAddress(const char* url, char* host, int size, unsigned short* port);
// One key's value of a PPCP URL; 1 when found and it fits.
int ChatLink_GetPPCPValueByKey(const char* url, const char* key, char* value, int size);
// A memo through the open chat connection of its service: 1 queued,
// CHAT_ENOMEMOROOM when there is none (or no library).
int ChatLink_SendMessage(const _CHAT_MESSAGE* memo);
// Enters the secret room of two or more that a member hosts and an
// invitation URL describes: the library's result, 0 when the URL lacks its
// title, member limit, host or port.
int ChatLink_JoinOneToOneFromInvite(const char* url);
// Enters the chat server's room an invitation URL describes, with the
// user's online-search profile: the library's result, 0 when the URL lacks
// a value or one does not fit.
int ChatLink_JoinRoomFromInvite(const char* url);
// Opens the waiting room of a chat channel under the user's chat nick,
// making the library's waiting room first when there is none, with the
// user's online-search profile. The library's result.
int ChatLink_OpenWaitingRoom(const char* address, int port, const char* servId, const char* catId,
                             const char* channel, const char* nickName, const char* infoUrl, int grade, int flag);
// Hands the waiting room a service's channel list; the library copies it.
void ChatLink_SetChannelInfo(const _CHANNELINFO* info);
// Opens the waiting room on the channel server of the room's own category.
void ChatLink_SetChannelAddr(const _CHANNELINFO* info, HWND room);
// Closes every room (logout and exit).
void ChatLink_DestroyAllRooms(int flag);
