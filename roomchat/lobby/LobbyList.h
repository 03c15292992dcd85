// The room and lobby lists a chat server sends with "roomlistres" and the
// successful standby replies. Pure computation: no windows.h.
#pragma once

#include "PPCPParser.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A text of the lists: it points into the received line the lists hold,
// into their own store or at a constant, so a list of ten thousand members
// costs no allocation per text. NUL-terminated.
struct LobbyText {
    const char* Text = "";
    uint32_t Length = 0;

    const char* c_str() const { return Text; }
    size_t size() const { return Length; }
    bool empty() const { return Length == 0; }
    std::string str() const { return std::string(Text, Length); }
    operator std::string() const { return str(); }
};

bool operator==(const LobbyText& a, const char* b);
bool operator==(const LobbyText& a, const std::string& b);
inline bool operator==(const char* a, const LobbyText& b) { return b == a; }
inline bool operator==(const std::string& a, const LobbyText& b) { return b == a; }
inline bool operator!=(const LobbyText& a, const char* b) { return !(a == b); }

// Where the texts of the lists live: in the received line itself, which
// the store holds, or in blocks of its own that never move while the lists
// live.
class CLobbyStore {
public:
    // Empties the store for a reading of message. A message read in place
    // lends its line; else texts are copied, about size bytes, and the first
    // block stays when it is large enough, its pages already touched.
    void Reset(const CPPCPParser& message, size_t size);
    // A value of the message read.
    LobbyText Value(const CItemData& item);
    LobbyText Keep(const char* text, size_t length);
    LobbyText Keep(const std::string& text) { return Keep(text.data(), text.size()); }
    // The buffer of the line held before, which nobody reads any more, for
    // the next line to be received into.
    void TakeSpare(std::string* buffer);

private:
    std::shared_ptr<std::string> m_Line;
    std::string m_Spare;
    std::vector<std::unique_ptr<char[]>> m_Blocks;
    size_t m_FirstSize = 0;
    char* m_Next = nullptr;
    size_t m_Free = 0;
};

struct LobbyMember {
    LobbyText UserId, Nick, Name, Birth, Gender, Zone, Job;
    LobbyText ClientInfo;  // "buddy" for the messenger's own users
    LobbyText Comment;
    // Room members only.
    int Avatar = 0;
    bool Host = false;
};

struct LobbyRoom {
    LobbyText RoomId, Title, RoomType;
    int MemberCount = 0;
    int MemberLimit = 0;
    // Non-KV channels: the chat server that hosts the room.
    LobbyText Host;
    int Port = 0;
    std::vector<LobbyMember> Members;
};

// Moved, never copied: the entries point into the store.
struct LobbyLists {
    int LobbyCount = 0;  // "cm": users in the lobby, as the server counts them
    std::vector<LobbyRoom> Rooms;
    std::vector<LobbyMember> Waiting;
    CLobbyStore Store;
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
