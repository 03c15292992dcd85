// The commands a room on a chat server sends, built from the room's values
// into PPCP messages whose item order is the order on the wire, and the
// helpers the room and the waiting room share for what the server sends
// back. Pure computation: no windows.h.
#pragma once

#include "PPCPParser.h"

#include <memory>
#include <string>

// What a server-hosted room knows about itself and its user.
struct ServerRoomValues {
    std::string ServId, CatId, RoomId;
    std::string UserId, Name, Nick, Birth, Gender, Zone, Job;
    std::string Title, RoomType;  // "public", "private", "onetoone", "secret"
    int MaxMembers = 0;
    int Avatar = 0;
    std::string BrowseMode = "wbfree";
    // Non-KV rooms: the purpose, the channel and the chat server reached.
    std::string Comment, Channel, Host;
    int Port = 0;
    // KV rooms.
    int Grade = 0;
    int ChatGrade = 0;
    std::string Password;
};

// The font a chat line or memo travels with: face, size in points, colour
// (a COLORREF as a number) and effect bits (1 bold, 2 italic, 4 underline,
// 8 strike-out).
struct ServerFont {
    std::string Face;
    int Size = 10;
    int Color = 0;
    int Style = 0;
};

// A memo on its way out or in (the owner's _CHAT_MESSAGE record as values).
// Kind 1 delivered, 4 not delivered, -1 unreadable.
struct ChatMemo {
    int Kind = 0;
    std::string OwnNick, ServId, CatId, UserId, Nick;
    ServerFont Font;
    std::string Text;
};

// The room settings the host saves.
struct ServerRoomSettings {
    std::string Title;
    int MaxMembers = 0;
    std::string RoomType;
    std::string Password;
    std::string BrowseMode;
    int ChatGrade = 0;
};

// A room whose service is "KV" (exact case) speaks the community dialect.
bool SRM_IsKV(const std::string& servId);
// "servid_catid"; false when either is empty.
bool SRM_ServiceKey(const std::string& servId, const std::string& catId, std::string* key);

// Each builder gives null when the message cannot be made (an empty service
// or category, a private room without a password).
std::unique_ptr<CPPCPParser> SRM_CreateJoin(const ServerRoomValues& room);
std::unique_ptr<CPPCPParser> SRM_JoinRoom(const ServerRoomValues& room);
std::unique_ptr<CPPCPParser> SRM_SendPassword(const ServerRoomValues& room, const std::string& password);
std::unique_ptr<CPPCPParser> SRM_UserExit(const ServerRoomValues& room);
std::unique_ptr<CPPCPParser> SRM_Message(const ServerRoomValues& room, const ServerFont& font,
                                         const std::string& data);
std::unique_ptr<CPPCPParser> SRM_MessageTo(const ServerRoomValues& room, const std::string& toUserId,
                                           const std::string& toNick, const ServerFont& font,
                                           const std::string& data);
std::unique_ptr<CPPCPParser> SRM_SharedPage(const ServerRoomValues& room, const std::string& url);
std::unique_ptr<CPPCPParser> SRM_Expel(const ServerRoomValues& room, const std::string& expelId,
                                       const std::string& expelNick);
std::unique_ptr<CPPCPParser> SRM_ChangeRoomInfo(const ServerRoomValues& room, const ServerRoomSettings& settings);
std::unique_ptr<CPPCPParser> SRM_Config(const ServerRoomValues& room, const std::string& nick, int avatar,
                                        const std::string& comment);
std::unique_ptr<CPPCPParser> SRM_HostReserve(const ServerRoomValues& room, const std::string& hostId,
                                             const std::string& hostNick);
std::unique_ptr<CPPCPParser> SRM_VoteRequest(const ServerRoomValues& room, const std::string& expelId,
                                             const std::string& expelNick, const std::string& reason);
std::unique_ptr<CPPCPParser> SRM_VoteOpinion(const ServerRoomValues& room, const std::string& expelId,
                                             const std::string& opinion);
std::unique_ptr<CPPCPParser> SRM_Memo(const ServerRoomValues& room, const ChatMemo& memo);
std::unique_ptr<CPPCPParser> SRM_UserStatus(const ServerRoomValues& room, int status);
// The answer to the server's "ping": the received message itself, anew.
std::unique_ptr<CPPCPParser> SRM_PingAnswer(const CPPCPParser& ping);

// A message that starts with "kavoid", "roomid" and "userid"; null when
// the room has no service key.
std::unique_ptr<CPPCPParser> SRM_RoomMessage(const char* command, const ServerRoomValues& room);

// The wire text with its item-length field, as a chat server expects it.
std::string SRM_Wire(CPPCPParser& message);

// -- What comes back --------------------------------------------------------

// The value of a key as a text; false when it is missing.
bool SRM_Text(const CPPCPParser& message, const char* key, std::string* out);
bool SRM_Number(const CPPCPParser& message, const char* key, int* out);
// key followed by the decimal index ("userid0"), and the two-index form
// ("m0i3").
std::string SRM_Key(const char* key, int index);
std::string SRM_Key2(const char* key, int first, const char* letter, int second);
// The text shown for a server's result code; 0 for a code outside the table.
int SRM_CodeText(int code);
// A server notice carries both "result" and "reason".
bool SRM_IsNotice(const CPPCPParser& message, std::string* result, std::string* reason);
// A received memo for this user: false when the memo is not to be handled
// (no sender, or sent by the user itself); else the record, kind -1 when a
// required key is missing.
bool SRM_ReadMemo(const CPPCPParser& message, const std::string& ownUserId, const std::string& ownNick,
                  ChatMemo* memo);
