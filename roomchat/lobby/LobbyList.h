// The room and lobby lists a chat server sends with "roomlistres" and the
// successful standby replies. Pure computation: no windows.h.
#pragma once

#include "PPCPParser.h"

#include <string>
#include <vector>

struct LobbyMember {
    std::string UserId, Nick, Name, Birth, Gender, Zone, Job;
    std::string ClientInfo;  // "buddy" for the messenger's own users
    std::string Comment;
    // Room members only.
    int Avatar = 0;
    bool Host = false;
};

struct LobbyRoom {
    std::string RoomId, Title, RoomType;
    int MemberCount = 0;
    int MemberLimit = 0;
    // Non-KV channels: the chat server that hosts the room.
    std::string Host;
    int Port = 0;
    std::vector<LobbyMember> Members;
};

struct LobbyLists {
    int LobbyCount = 0;  // "cm": users in the lobby, as the server counts them
    std::vector<LobbyRoom> Rooms;
    std::vector<LobbyMember> Waiting;
};

// Reads both lists. Every key is required: at the first missing one the
// reading stops with false, and what was read before stays in lists. The
// counts in the message bound the loops only; they never size memory.
bool LBY_ReadLists(const CPPCPParser& message, bool kv, LobbyLists* lists);

// The age column of a member row: a birth text of at most 2 characters as
// it stands; one of exactly 10 ("YYYYMMDD..") as the age on the given day,
// counted the Korean way (this year minus the birth year plus 1) or in
// completed years; anything else empty. "novalue" shows empty.
std::string LBY_AgeText(const std::string& birth, bool korean, int year, int month, int day);
// A lobby user's image: 2 when the gender is unknown ("novalue"), 0 when
// the gender text contains the female word, else 1.
int LBY_GenderImage(const std::string& gender, const std::string& female);
