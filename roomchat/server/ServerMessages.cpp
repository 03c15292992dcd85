#include "ServerMessages.h"

#include <new>

namespace {

const char Version[] = "010424";
const char ClientInfo[] = "buddy";

void Add(CPPCPParser* message, const char* key, const std::string& value)
{
    // Length 0 takes the text's own length, so an empty value is written as
    // an empty value.
    message->AddValue(key, value.c_str(), static_cast<int>(value.size()));
}

void Add(CPPCPParser* message, const char* key, int value)
{
    message->AddValue(key, value);
}

// A message that starts with "kavoid"; null when the room has no key.
std::unique_ptr<CPPCPParser> Start(const char* command, const ServerRoomValues& room)
{
    std::string key;
    if (!SRM_ServiceKey(room.ServId, room.CatId, &key))
        return nullptr;
    std::unique_ptr<CPPCPParser> message(new (std::nothrow) CPPCPParser(command, nullptr, 0));
    if (message)
        Add(message.get(), "kavoid", key);
    return message;
}

std::unique_ptr<CPPCPParser> StartInRoom(const char* command, const ServerRoomValues& room)
{
    std::unique_ptr<CPPCPParser> message = Start(command, room);
    if (message) {
        Add(message.get(), "roomid", room.RoomId);
        Add(message.get(), "userid", room.UserId);
    }
    return message;
}

}  // namespace

std::unique_ptr<CPPCPParser> SRM_RoomMessage(const char* command, const ServerRoomValues& room)
{
    return StartInRoom(command, room);
}

namespace {

// name, nick, birth, gender, zone, job, version and client kind.
void AddProfile(CPPCPParser* message, const ServerRoomValues& room)
{
    Add(message, "name", room.Name);
    Add(message, "nick", room.Nick);
    Add(message, "birth", room.Birth);
    Add(message, "gender", room.Gender);
    Add(message, "zone", room.Zone);
    Add(message, "job", room.Job);
    Add(message, "version", Version);
    Add(message, "clientinfo", ClientInfo);
}

void AddPlace(CPPCPParser* message, const ServerRoomValues& room)
{
    Add(message, "comment", room.Comment);
    Add(message, "channel", room.Channel);
    Add(message, "ipaddr", room.Host);
    Add(message, "port", room.Port);
}

// The tail of "joinroom" and "sendpasswd".
void AddGuestTail(CPPCPParser* message, const ServerRoomValues& room)
{
    AddProfile(message, room);
    Add(message, "roomtitle", room.Title);
    Add(message, "authority", "guest");
    Add(message, "ava", room.Avatar);
    if (SRM_IsKV(room.ServId))
        Add(message, "grade", room.Grade);
    else
        AddPlace(message, room);
}

void AddFont(CPPCPParser* message, const ServerFont& font)
{
    Add(message, "fname", font.Face);
    Add(message, "fsize", font.Size);
    Add(message, "fcolor", font.Color);
    Add(message, "fstyle", font.Style);
}

}  // namespace

bool SRM_IsKV(const std::string& servId)
{
    return servId == "KV";
}

bool SRM_ServiceKey(const std::string& servId, const std::string& catId, std::string* key)
{
    if (servId.empty() || catId.empty())
        return false;
    *key = servId + "_" + catId;
    return true;
}

std::unique_ptr<CPPCPParser> SRM_CreateJoin(const ServerRoomValues& room)
{
    bool isPrivate = room.RoomType == "private";
    if (isPrivate && room.Password.empty())
        return nullptr;
    std::unique_ptr<CPPCPParser> message = Start("createjoin", room);
    if (!message)
        return nullptr;
    CPPCPParser* m = message.get();
    Add(m, "userid", room.UserId);
    AddProfile(m, room);
    Add(m, "roomtitle", room.Title);
    Add(m, "roomtype", room.RoomType);
    Add(m, "maxmembers", room.MaxMembers);
    Add(m, "authority", "host");
    Add(m, "ava", room.Avatar);
    Add(m, "wwfset", room.BrowseMode);
    if (SRM_IsKV(room.ServId)) {
        Add(m, "grade", room.Grade);
        Add(m, "chatgrade", room.ChatGrade);
    } else {
        AddPlace(m, room);
    }
    if (isPrivate)
        Add(m, "passwd", room.Password);
    return message;
}

std::unique_ptr<CPPCPParser> SRM_JoinRoom(const ServerRoomValues& room)
{
    std::unique_ptr<CPPCPParser> message = StartInRoom("joinroom", room);
    if (message)
        AddGuestTail(message.get(), room);
    return message;
}

std::unique_ptr<CPPCPParser> SRM_SendPassword(const ServerRoomValues& room, const std::string& password)
{
    std::unique_ptr<CPPCPParser> message = StartInRoom("sendpasswd", room);
    if (!message)
        return nullptr;
    Add(message.get(), "passwd", password);
    AddGuestTail(message.get(), room);
    return message;
}

std::unique_ptr<CPPCPParser> SRM_UserExit(const ServerRoomValues& room)
{
    std::unique_ptr<CPPCPParser> message = StartInRoom("userexit", room);
    if (message) {
        Add(message.get(), "nick", room.Nick);
        Add(message.get(), "kind", "userclose");
    }
    return message;
}

std::unique_ptr<CPPCPParser> SRM_Message(const ServerRoomValues& room, const ServerFont& font,
                                         const std::string& data)
{
    std::unique_ptr<CPPCPParser> message = StartInRoom("message", room);
    if (message) {
        Add(message.get(), "nick", room.Nick);
        AddFont(message.get(), font);
        Add(message.get(), "data", data);
    }
    return message;
}

std::unique_ptr<CPPCPParser> SRM_MessageTo(const ServerRoomValues& room, const std::string& toUserId,
                                           const std::string& toNick, const ServerFont& font,
                                           const std::string& data)
{
    std::unique_ptr<CPPCPParser> message = StartInRoom("messageto", room);
    if (message) {
        Add(message.get(), "nick", room.Nick);
        Add(message.get(), "touserid", toUserId);
        Add(message.get(), "nickto", toNick);
        AddFont(message.get(), font);
        Add(message.get(), "data", data);
    }
    return message;
}

std::unique_ptr<CPPCPParser> SRM_SharedPage(const ServerRoomValues& room, const std::string& url)
{
    std::unique_ptr<CPPCPParser> message = StartInRoom("wwfmsg", room);
    if (message) {
        Add(message.get(), "nick", room.Nick);
        Add(message.get(), "wwfurl", url);
    }
    return message;
}

std::unique_ptr<CPPCPParser> SRM_Expel(const ServerRoomValues& room, const std::string& expelId,
                                       const std::string& expelNick)
{
    std::unique_ptr<CPPCPParser> message = StartInRoom("expel", room);
    if (message) {
        Add(message.get(), "expelid", expelId);
        Add(message.get(), "expelnick", expelNick);
    }
    return message;
}

std::unique_ptr<CPPCPParser> SRM_ChangeRoomInfo(const ServerRoomValues& room, const ServerRoomSettings& settings)
{
    bool isPrivate = settings.RoomType == "private";
    if (isPrivate && settings.Password.empty())
        return nullptr;
    std::unique_ptr<CPPCPParser> message = StartInRoom("changeroominfo", room);
    if (!message)
        return nullptr;
    CPPCPParser* m = message.get();
    Add(m, "roomtitle", settings.Title);
    Add(m, "maxmembers", settings.MaxMembers);
    Add(m, "roomtype", settings.RoomType);
    Add(m, "wwfset", settings.BrowseMode);
    if (isPrivate)
        Add(m, "passwd", settings.Password);
    if (SRM_IsKV(room.ServId))
        Add(m, "chatgrade", settings.ChatGrade);
    return message;
}

std::unique_ptr<CPPCPParser> SRM_Config(const ServerRoomValues& room, const std::string& nick, int avatar,
                                        const std::string& comment)
{
    std::unique_ptr<CPPCPParser> message = StartInRoom("config", room);
    if (!message)
        return nullptr;
    Add(message.get(), "ava", avatar);
    if (!SRM_IsKV(room.ServId)) {
        Add(message.get(), "nick", nick);
        Add(message.get(), "comment", comment);
    }
    return message;
}

std::unique_ptr<CPPCPParser> SRM_HostReserve(const ServerRoomValues& room, const std::string& hostId,
                                             const std::string& hostNick)
{
    std::unique_ptr<CPPCPParser> message = StartInRoom("hostreserve", room);
    if (message) {
        Add(message.get(), "nick", room.Nick);
        Add(message.get(), "hostid", hostId);
        Add(message.get(), "hostnick", hostNick);
    }
    return message;
}

std::unique_ptr<CPPCPParser> SRM_VoteRequest(const ServerRoomValues& room, const std::string& expelId,
                                             const std::string& expelNick, const std::string& reason)
{
    std::unique_ptr<CPPCPParser> message = StartInRoom("votereq", room);
    if (message) {
        Add(message.get(), "nick", room.Nick);
        Add(message.get(), "expelid", expelId);
        Add(message.get(), "expelnick", expelNick);
        Add(message.get(), "reason", reason);
    }
    return message;
}

std::unique_ptr<CPPCPParser> SRM_VoteOpinion(const ServerRoomValues& room, const std::string& expelId,
                                             const std::string& opinion)
{
    std::unique_ptr<CPPCPParser> message = StartInRoom("voteopinion", room);
    if (message) {
        Add(message.get(), "expelid", expelId);
        Add(message.get(), "opinion", opinion);
    }
    return message;
}

std::unique_ptr<CPPCPParser> SRM_Memo(const ServerRoomValues& room, const ChatMemo& memo)
{
    std::string toKey;
    if (!SRM_ServiceKey(memo.ServId, memo.CatId, &toKey))
        return nullptr;
    std::unique_ptr<CPPCPParser> message = StartInRoom("memo", room);
    if (!message)
        return nullptr;
    CPPCPParser* m = message.get();
    Add(m, "name", room.Name);
    Add(m, "nick", room.Nick);
    Add(m, "birth", room.Birth);
    Add(m, "gender", room.Gender);
    Add(m, "job", room.Job);
    Add(m, "zone", room.Zone);
    Add(m, "tokavoid", toKey);
    Add(m, "touserid", memo.UserId);
    Add(m, "tonick", memo.Nick);
    AddFont(m, memo.Font);
    Add(m, "data", memo.Text);
    return message;
}

std::unique_ptr<CPPCPParser> SRM_UserStatus(const ServerRoomValues& room, int status)
{
    std::unique_ptr<CPPCPParser> message = StartInRoom("userstatus", room);
    if (message) {
        Add(message.get(), "nick", room.Nick);
        Add(message.get(), "status", status);
    }
    return message;
}

std::unique_ptr<CPPCPParser> SRM_PingAnswer(const CPPCPParser& ping)
{
    // The parsed message keeps its own text; a copy made from it is
    // serialised afresh with its item-length field.
    std::unique_ptr<CPPCPParser> answer(new (std::nothrow) CPPCPParser(
        ping.GetCommand(), ping.GetIPAddress(), ping.GetPort()));
    if (!answer)
        return nullptr;
    for (int i = 0; i < ping.GetItemCount(); ++i) {
        const CItemData* item = ping.GetItem(i);
        answer->AddValue(item->GetKey(), item->GetValue(), item->GetLength());
    }
    return answer;
}

std::string SRM_Wire(CPPCPParser& message)
{
    char* text = nullptr;
    int length = 0;
    if (!message.GetURL(&text, &length, 1) || !text)
        return std::string();
    return std::string(text, static_cast<size_t>(length));
}

bool SRM_Text(const CPPCPParser& message, const char* key, std::string* out)
{
    char* value = nullptr;
    int length = 0;
    if (!message.GetValue(key, &value, &length) || !value)
        return false;
    out->assign(value, static_cast<size_t>(length));
    return true;
}

bool SRM_Number(const CPPCPParser& message, const char* key, int* out)
{
    return message.GetValue(key, out) != 0;
}

std::string SRM_Key(const char* key, int index)
{
    return std::string(key) + std::to_string(index);
}

std::string SRM_Key2(const char* key, int first, const char* letter, int second)
{
    return std::string(key) + std::to_string(first) + letter + std::to_string(second);
}

int SRM_CodeText(int code)
{
    if (code >= 2001 && code <= 2013)
        return code - 2001 + 6352;
    if (code == 3001)
        return 6365;
    if (code == 3002)
        return 6366;
    if (code == 5006)
        return 6375;
    return 0;
}

bool SRM_IsNotice(const CPPCPParser& message, std::string* result, std::string* reason)
{
    return SRM_Text(message, "result", result) && SRM_Text(message, "reason", reason);
}

bool SRM_ReadMemo(const CPPCPParser& message, const std::string& ownUserId, const std::string& ownNick,
                  ChatMemo* memo)
{
    std::string sender;
    if (!SRM_Text(message, "userid", &sender) || sender == ownUserId)
        return false;
    *memo = ChatMemo();
    memo->OwnNick = ownNick;
    std::string result = "success";
    SRM_Text(message, "result", &result);
    bool delivered = result == "success";
    std::string key;
    bool complete = SRM_Text(message, "kavoid", &key) && SRM_Text(message, "userid", &memo->UserId) &&
                    SRM_Text(message, "nick", &memo->Nick);
    if (complete && delivered)
        complete = SRM_Text(message, "fname", &memo->Font.Face) &&
                   SRM_Number(message, "fsize", &memo->Font.Size) &&
                   SRM_Number(message, "fcolor", &memo->Font.Color) &&
                   SRM_Number(message, "fstyle", &memo->Font.Style) && SRM_Text(message, "data", &memo->Text);
    size_t split = key.find('_');
    if (!complete || split == std::string::npos) {
        memo->Kind = -1;
        return true;
    }
    memo->ServId = key.substr(0, split);
    memo->CatId = key.substr(split + 1);
    memo->Kind = delivered ? 1 : 4;
    return true;
}
