// The room information dialog: a room's title, size, kind and members,
// asked of the room's information service, with the user menu of the
// chosen member.
#pragma once

#include <windows.h>

#include <string>

// The request for a room text ("<information URL>#<room id>"): the URL, then
// the room id form-coded (it comes from a peer's message and must not add
// parameters of its own) and "svc=roominfo". A chat server room's
// invitation URL stands for its "infoqueryurl" and "roomid". "" for any
// other text: it names no service to ask.
std::string ChatLink_RoomInfoUrl(const char* roomText);

// Runs the modal dialog for the room text; 0 at once for an empty text.
// 1 when the user closed it, 0 when the room had no members, the request
// failed or the text names no service (the user is told so).
int ChatLink_ShowRoomInfo(HINSTANCE resources, HWND owner, const char* roomText);
