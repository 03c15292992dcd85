// The room information dialog: a room's title, size, kind and members,
// asked of the room's information service, with the user menu of the
// chosen member.
#pragma once

#include <windows.h>

#include <string>

// The request for a room text ("<information URL>#<room id>"): the URL, then
// the room id form-coded (it comes from a peer's message and must not add
// parameters of its own) and "svc=roominfo". "" for a text without '#'.
std::string ChatLink_RoomInfoUrl(const char* roomText);

// Runs the modal dialog for the room text; 0 at once for an empty text.
// 1 when the user closed it, 0 when the room had no members or the request
// failed.
int ChatLink_ShowRoomInfo(HINSTANCE resources, HWND owner, const char* roomText);
