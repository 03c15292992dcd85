#include "ChatLink.h"

#include "MainMessages.h"
#include "MainState.h"
#include "Session.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

HMODULE g_Library;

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
    HWND made = nullptr;
    const int result = join(record, owner, &made);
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

void ChatLink_DestroyAllRooms(int flag)
{
    // Never loads the library only to close nothing.
    if (!g_Library)
        return;
    if (auto destroy = Export<int (*)(int)>("Chat_DestroyAllRoom"))
        destroy(flag);
}
