#include "ChatLink.h"

#include "MainMessages.h"
#include "MainState.h"
#include "Session.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

HMODULE g_Library;

// The library's folder, with its settings file; "" when unknown.
std::string LibraryFolder()
{
    char path[MAX_PATH + 16];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (!length || length >= MAX_PATH)
        return std::string();
    char* slash = strrchr(path, '\\');
    if (!slash)
        return std::string();
    slash[1] = '\0';
    return path;
}

HMODULE Library()
{
    if (g_Library)
        return g_Library;
    // By full path: a RoomChat.dll in the current folder is never taken.
    const std::string folder = LibraryFolder();
    if (folder.empty())
        return nullptr;
    g_Library = LoadLibraryA((folder + "RoomChat.dll").c_str());
    return g_Library;
}

template <typename Proc>
Proc Export(const char* name)
{
    HMODULE library = Library();
    return library ? reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}

// A hosted room announces the own address, which the request layer learns
// only after the login's first connection.
void HandOwnAddress()
{
    const char* address = g_Session.GetLocalAddress();
    if (auto set = Export<int (*)(const char*)>("Chat_SetLocalHostAddress"))
        if (address && *address)
            set(address);
}

// The community service keeps the messenger's nickname; elsewhere the
// user's chat nickname, when set, stands for it.
std::string ChatNick(const char* servId, const char* nickName)
{
    const char* own = nickName ? nickName : "";
    if (servId && strcmp(servId, "KV") == 0)
        return own;
    char nick[256] = "";
    GetPrivateProfileStringA("ChatInitSet", "Nick", own, nick, sizeof nick, (LibraryFolder() + "chatset.ini").c_str());
    return nick[0] ? nick : own;
}

// What a chat server shows of the user, from the login's profile.
struct OwnProfile {
    std::string Name, Birth, Gender, Zone, Job;
};

OwnProfile ReadOwnProfile()
{
    OwnProfile profile;
    const struct {
        const char* Property;
        std::string OwnProfile::*Field;
    } kFields[] = {{"RealName", &OwnProfile::Name},  {"Birthday", &OwnProfile::Birth}, {"Gender", &OwnProfile::Gender},
                   {"Region", &OwnProfile::Zone},    {"Occupation", &OwnProfile::Job}};
    for (const auto& field : kFields)
        if (const char* value = g_Session.GetLoginProperty(field.Property))
            profile.*field.Field = value;
    if (profile.Name.empty())
        profile.Name = g_Session.GetNickName() ? g_Session.GetNickName() : "";
    return profile;
}

// One value of a PPCP URL, "" when missing.
std::string UrlValue(const char* url, const char* key)
{
    char value[1024];
    return ChatLink_GetPPCPValueByKey(url, key, value, sizeof value) ? value : "";
}

}  // namespace

int ChatLink_CreateRoom(const _CHAT_CS* record, HWND owner, HWND* room)
{
    if (room)
        *room = nullptr;
    auto create = Export<int (*)(const _CHAT_CS*, HWND, HWND*)>("Chat_CreateRoom");
    if (!create || !record)
        return CHAT_ENOINSTANCE;
    HandOwnAddress();
    HWND made = nullptr;
    const int result = create(record, owner, &made);
    if (room && result == CHAT_OK)
        *room = made;
    return result;
}

int ChatLink_JoinRoom(const _CHAT_JS* record, HWND owner, HWND* room)
{
    if (room)
        *room = nullptr;
    auto join = Export<int (*)(const _CHAT_JS*, HWND, HWND*)>("Chat_JoinRoom");
    if (!join || !record)
        return CHAT_ENOINSTANCE;
    _CHAT_JS named = *record;
    const std::string nick = ChatNick(record->ServId, record->Nick);
    named.Nick = nick.c_str();
    HWND made = nullptr;
    const int result = join(&named, owner, &made);
    if (room && result == CHAT_OK)
        *room = made;
    return result;
}

int ChatLink_GetInviteURL(HWND room, char* url, int size)
{
    if (url && size > 0)
        *url = '\0';
    auto get = Export<int (*)(HWND, char*, int)>("Chat_GetInviteURLEx");
    return get && url && size > 0 && get(room, url, size) == 1 ? 1 : 0;
}

int ChatLink_GetPPCPAddress(const char* url, char* host, int size, unsigned short* port)
{
    auto get = Export<int (*)(const char*, char*, int, unsigned short*)>("Chat_GetPPCPAddressEx");
    return get && url && host && size > 0 && get(url, host, size, port) == 1 ? 1 : 0;
}

int ChatLink_GetPPCPValueByKey(const char* url, const char* key, char* value, int size)
{
    auto get = Export<int (*)(const char*, const char*, char*, int)>("Chat_GetPPCPValueByKey");
    return get && url && key && value && size > 0 && get(url, key, value, size) == 1 ? 1 : 0;
}

int ChatLink_SendMessage(const _CHAT_MESSAGE* memo)
{
    auto send = Export<int (*)(const _CHAT_MESSAGE*)>("Chat_SendMessage");
    return send ? send(memo) : CHAT_ENOMEMOROOM;
}

int ChatLink_JoinOneToOneFromInvite(const char* url, int maxMembers)
{
    char title[501], host[256], limit[16];
    unsigned short port = 0;
    if (!ChatLink_GetPPCPValueByKey(url, "title", title, sizeof title) ||
        !ChatLink_GetPPCPAddress(url, host, sizeof host, &port) || !port)
        return 0;
    if (ChatLink_GetPPCPValueByKey(url, "maxmembers", limit, sizeof limit) && atoi(limit) > 0)
        maxMembers = atoi(limit);
    _CHAT_JS record = {};
    record.P2P = 1;
    record.IPType = g_Session.GetPrivateIpFlag();
    record.ServId = "OO";
    record.Host = host;
    record.Port = port;
    record.Title = title;
    record.MaxMembers = maxMembers;
    record.RoomType = "onetoone";
    record.UserId = g_Session.GetFullId();
    record.Nick = g_Session.GetNickName();
    record.Owner = Main_GetWindow();
    record.OwnerMessage = WM_PPCHAT;
    HWND room = nullptr;
    return ChatLink_JoinRoom(&record, Main_GetWindow(), &room) == CHAT_OK ? 1 : 0;
}

int ChatLink_JoinRoomFromInvite(const char* url)
{
    char host[256];
    unsigned short port = 0;
    if (!url || !ChatLink_GetPPCPAddress(url, host, sizeof host, &port) || !port)
        return 0;
    const std::string roomId = UrlValue(url, "roomid"), title = UrlValue(url, "title"),
                      channel = UrlValue(url, "channel"), roomType = UrlValue(url, "roomtype"),
                      infoUrl = UrlValue(url, "infoqueryurl"), servId = UrlValue(url, "servid"),
                      catId = UrlValue(url, "catid");
    for (const std::string* value : {&roomId, &title, &roomType, &servId})
        if (value->empty())
            return 0;
    const OwnProfile profile = ReadOwnProfile();
    _CHAT_JS record = {};
    record.P2P = 0;
    record.IPType = g_Session.GetPrivateIpFlag();
    record.ServId = servId.c_str();
    record.CatId = catId.c_str();
    record.Host = host;
    record.Port = port;
    record.RoomId = roomId.c_str();
    record.Channel = channel.c_str();
    record.Title = title.c_str();
    record.MaxMembers = atoi(UrlValue(url, "maxmembers").c_str());
    record.ViewMaxMembers = atoi(UrlValue(url, "viewmaxmembers").c_str());
    record.RoomType = roomType.c_str();
    record.UserId = g_Session.GetFullId();
    record.Name = profile.Name.c_str();
    record.Nick = g_Session.GetNickName();
    record.Birth = profile.Birth.c_str();
    record.Gender = profile.Gender.c_str();
    record.Zone = profile.Zone.c_str();
    record.Job = profile.Job.c_str();
    record.InfoQueryUrl = infoUrl.c_str();
    record.Owner = Main_GetWindow();
    record.OwnerMessage = WM_PPCHAT;
    HWND room = nullptr;
    const int result = ChatLink_JoinRoom(&record, Main_GetWindow(), &room);
    return result == CHAT_OK || result == CHAT_EOPEN ? 1 : 0;
}

int ChatLink_OpenWaitingRoom(const char* address, int port, const char* servId, const char* catId,
                             const char* channel, const char* nickName, const char* infoUrl, int grade, int flag)
{
    auto isReady = Export<int (*)()>("Chat_CheckWaitingRoomInitialized");
    auto init = Export<int (*)(HWND, int, const char*, const char*, const char*, const char*, const char*,
                               const char*, int)>("Chat_InitWaitingRoom");
    auto open = Export<int (*)(const char*, int, const char*, const char*, const char*, const char*, const char*,
                               int, int, int)>("Chat_OpenWaitingRoom");
    if (!isReady || !init || !open)
        return CHAT_ENOINSTANCE;
    if (!isReady()) {
        const OwnProfile profile = ReadOwnProfile();
        const int made = init(Main_GetWindow(), WM_PPCHAT, g_Session.GetFullId(), profile.Name.c_str(),
                              profile.Birth.c_str(), profile.Gender.c_str(), profile.Zone.c_str(),
                              profile.Job.c_str(), g_Session.GetPrivateIpFlag());
        if (made != CHAT_OK)
            return made;
    }
    const std::string nick = ChatNick(servId, nickName);
    return open(address, port, servId, catId, channel, nick.c_str(), infoUrl, grade, flag, 0);
}

void ChatLink_DestroyAllRooms(int flag)
{
    // Never loads the library only to close nothing.
    if (!g_Library)
        return;
    if (auto destroy = Export<int (*)(int)>("Chat_DestroyAllRoom"))
        destroy(flag);
}
