#include "ChatLink.h"

#include "ChatSkinItems.h"

#include "DrawingText.h"
#include "MainMessages.h"
#include "MainState.h"
#include "ProgramFolders.h"
#include "ProfileCodes.h"
#include "Session.h"
#include "rdflib.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

namespace {

HMODULE g_Library;
CHATLINKLABELPROC g_Labels;

HMODULE Library()
{
    if (g_Library)
        return g_Library;
    // By full path: a RoomChat.dll in the current folder is never taken.
    char path[MAX_PATH + 16];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (!length || length >= MAX_PATH)
        return nullptr;
    char* slash = strrchr(path, '\\');
    if (!slash)
        return nullptr;
    strcpy(slash + 1, "RoomChat.dll");
    g_Library = LoadLibraryA(path);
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

// The community service's rooms keep the nick the caller gives.
const char kCommunityService[] = "KV";
const size_t kChatNickMax = 29;
const char kNoValue[] = "novalue";

// What a room shows of the user: the online-search profile when the user
// set one, else "novalue" throughout.
struct COwnProfile {
    std::string Name = kNoValue, Birth = kNoValue, Gender = kNoValue, Zone = kNoValue, Job = kNoValue;
};

// A text cut to what a buffer of the size holds.
std::string Fitted(const char* text, size_t size)
{
    return std::string(text, strnlen(text, size - 1));
}

COwnProfile OwnProfile()
{
    COwnProfile profile;
    RDF_Resource options = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 0);
    const char* set = options ? RDF_GetProperty(options, "OnlineOption") : nullptr;
    if (!set || strcasecmp(set, "Set") != 0)
        return profile;
    // A missing property stays "novalue"; a code is shown by its label.
    const auto take = [options](const char* key, size_t size, std::string* text) {
        if (const char* value = RDF_GetProperty(options, key))
            *text = Fitted(value, size);
    };
    const auto label = [options](const char* key, int list, size_t size, std::string* text) {
        if (const char* value = RDF_GetProperty(options, key)) {
            const char* found = g_Labels ? g_Labels(list, atoi(value)) : nullptr;
            *text = Fitted(found ? found : "", size);
        }
    };
    take("RealName", 100, &profile.Name);
    take("Birthday", 12, &profile.Birth);
    label("MyGender", CODELIST_GENDER, 12, &profile.Gender);
    label("MyRegion", CODELIST_REGION, 100, &profile.Zone);
    label("MyOccupation", CODELIST_OCCUPATION, 100, &profile.Job);
    return profile;
}

// The library's calls that take the skin's chat look.
ChatSkinCalls SkinCalls()
{
    ChatSkinCalls calls = {};
    calls.AddItem = Export<void (*)(int, const void*)>("Chat_AddSkinItem");
    calls.SetChatWindowDefaultSize = Export<void (*)(int, int, int, int)>("Chat_SetChatWindowDefaultSize");
    calls.SetChatWindowMinSize = Export<void (*)(int, int, int, int)>("Chat_SetChatWindowMinSize");
    calls.SetSimpleModeMinSize = Export<void (*)(int, int)>("Chat_SetSimpleModeMinSize");
    calls.SetWaitWindowDefaultSize = Export<void (*)(int, int)>("Chat_SetWaitWindowDefaultSize");
    return calls;
}

}  // namespace

int ChatLink_PrepareChat(int skipWaitingRoom)
{
    if (auto load = Export<void (*)()>("Chat_LoadImgList"))
        load();
    return ChatLink_InitChatSkin(skipWaitingRoom);
}

int ChatLink_InitChatSkin(int skipWaitingRoom)
{
    auto isSkinReady = Export<int (*)()>("Chat_CheckSkinInitialized");
    auto makeFont = Export<void (*)(HDC)>("Chat_CreateSkinFont");
    if (!isSkinReady || !makeFont)
        return CHAT_ENOINSTANCE;
    if (!isSkinReady()) {
        HDC dc = GetDC(Main_GetWindow());
        makeFont(dc);
        ReleaseDC(Main_GetWindow(), dc);
        ChatLink_LoadChatSkin(SkinCalls());
    }
    if (skipWaitingRoom)
        return 1;
    auto isReady = Export<int (*)()>("Chat_CheckWaitingRoomInitialized");
    auto init = Export<int (*)(HWND, int, const char*, const char*, const char*, const char*, const char*,
                               const char*, int)>("Chat_InitWaitingRoom");
    if (!isReady || !init)
        return CHAT_ENOINSTANCE;
    if (const int ready = isReady())
        return ready;
    const COwnProfile profile = OwnProfile();
    return init(Main_GetWindow(), WM_PPCHAT, g_Session.GetFullId(), profile.Name.c_str(), profile.Birth.c_str(),
                profile.Gender.c_str(), profile.Zone.c_str(), profile.Job.c_str(), g_Session.GetPrivateIpFlag());
}

void ChatLink_SetCodeLabels(CHATLINKLABELPROC labels)
{
    g_Labels = labels;
}

std::string ChatLink_ChatNick(const char* servId, const char* nick)
{
    const std::string given = nick ? nick : "";
    if (servId && strcmp(servId, kCommunityService) == 0)
        return given;
    char chosen[256] = "";
    GetPrivateProfileStringA("ChatInitSet", "Nick", given.c_str(), chosen, sizeof chosen, Util_GetChatSetPath());
    // Cut on a character's boundary: a Korean nick loses no half letter.
    size_t length = 0;
    const size_t all = strlen(chosen);
    while (length < all) {
        const size_t next = length + Util_CharLength(chosen + length, all - length);
        if (next > kChatNickMax)
            break;
        length = next;
    }
    return std::string(chosen, length);
}

int ChatLink_CreateRoom(const _CHAT_CS* record, HWND owner, HWND* room)
{
    if (room)
        *room = nullptr;
    auto create = Export<int (*)(const _CHAT_CS*, HWND, HWND*)>("Chat_CreateRoom");
    if (!create || !record)
        return CHAT_ENOINSTANCE;
    ChatLink_PrepareChat(record->P2P);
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
    ChatLink_PrepareChat(record->P2P);
    const std::string nick = ChatLink_ChatNick(record->ServId, record->Nick);
    _CHAT_JS named = *record;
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

int ChatLink_JoinOneToOneFromInvite(const char* url)
{
    // A room a member hosts needs no waiting room.
    ChatLink_PrepareChat(1);
    char title[501], host[50], limit[51];
    unsigned short port = 0;
    if (!ChatLink_GetPPCPValueByKey(url, "title", title, sizeof title)
        || !ChatLink_GetPPCPValueByKey(url, "maxmembers", limit, sizeof limit)
        || !ChatLink_GetPPCPAddress(url, host, sizeof host, &port) || !port)
        return 0;
    _CHAT_JS record = {};
    record.P2P = 1;
    record.IPType = g_Session.GetPrivateIpFlag();
    record.ServId = "SE";
    record.Host = host;
    record.Port = port;
    record.Title = title;
    record.MaxMembers = atoi(limit);
    record.RoomType = "secret";
    record.UserId = g_Session.GetFullId();
    record.Nick = g_Session.GetNickName();
    record.Owner = Main_GetWindow();
    record.OwnerMessage = WM_PPCHAT;
    HWND room = nullptr;
    return ChatLink_JoinRoom(&record, Main_GetWindow(), &room);
}

int ChatLink_JoinRoomFromInvite(const char* url)
{
    ChatLink_PrepareChat(0);
    struct {
        const char* Key;
        int Size;
        char Value[501];
    } values[] = {{"roomid", 50, ""},  {"title", 500, ""},        {"channel", 500, ""},
                  {"maxmembers", 50, ""}, {"viewmaxmembers", 50, ""}, {"roomtype", 50, ""},
                  {"infoqueryurl", 500, ""}, {"servid", 10, ""},      {"catid", 50, ""}};
    for (auto& value : values)
        if (!ChatLink_GetPPCPValueByKey(url, value.Key, value.Value, value.Size))
            return 0;
    char host[52];
    unsigned short port = 0;
    if (!ChatLink_GetPPCPAddress(url, host, sizeof host, &port))
        return 0;
    const COwnProfile profile = OwnProfile();
    _CHAT_JS record = {};
    record.P2P = 0;
    record.IPType = g_Session.GetPrivateIpFlag();
    record.RoomId = values[0].Value;
    record.Title = values[1].Value;
    record.Channel = values[2].Value;
    record.MaxMembers = atoi(values[3].Value);
    record.ViewMaxMembers = atoi(values[4].Value);
    record.RoomType = values[5].Value;
    record.InfoQueryUrl = values[6].Value;
    record.ServId = values[7].Value;
    record.CatId = values[8].Value;
    record.Host = host;
    record.Port = port;
    record.UserId = g_Session.GetFullId();
    record.Name = profile.Name.c_str();
    record.Birth = profile.Birth.c_str();
    record.Gender = profile.Gender.c_str();
    record.Zone = profile.Zone.c_str();
    record.Job = profile.Job.c_str();
    record.Nick = g_Session.GetNickName();
    record.Owner = Main_GetWindow();
    record.OwnerMessage = WM_PPCHAT;
    HWND room = nullptr;
    return ChatLink_JoinRoom(&record, Main_GetWindow(), &room);
}

int ChatLink_OpenWaitingRoom(const char* address, int port, const char* servId, const char* catId,
                             const char* channel, const char* nickName, const char* infoUrl, int grade, int flag)
{
    auto open = Export<int (*)(const char*, int, const char*, const char*, const char*, const char*, const char*,
                               int, int, int)>("Chat_OpenWaitingRoom");
    if (!open)
        return CHAT_ENOINSTANCE;
    const int prepared = ChatLink_PrepareChat(0);
    if (prepared != CHAT_OK)
        return prepared;
    const std::string nick = ChatLink_ChatNick(servId, nickName);
    return open(address, port, servId, catId, channel, nick.c_str(), infoUrl, grade, flag, 0);
}

void ChatLink_SetChannelInfo(const _CHANNELINFO* info)
{
    if (auto set = Export<void (*)(const _CHANNELINFO*)>("Chat_SetChannelInfo"))
        set(info);
}

void ChatLink_SetChannelAddr(const _CHANNELINFO* info, HWND room)
{
    if (auto set = Export<void (*)(const _CHANNELINFO*, HWND)>("Chat_SetChannelAddr"))
        set(info, room);
}

void ChatLink_DestroyAllRooms(int flag)
{
    // Never loads the library only to close nothing.
    if (!g_Library)
        return;
    if (auto destroy = Export<int (*)(int)>("Chat_DestroyAllRoom"))
        destroy(flag);
}
