#include "ChatLibrary.h"

#include "ChatApi.h"
#include "ChatRoom.h"
#include "SkinRes.h"
#include "WinsockEvents.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

HINSTANCE g_Instance;
HMODULE g_Resources;
HINSTANCE g_OwnerInstance;
std::string g_LocalAddress;
std::vector<CChatRoom*> g_Rooms;

}  // namespace

HINSTANCE ChatLib_Instance()
{
    return g_Instance;
}

HMODULE ChatLib_Resources()
{
    return g_Resources;
}

int ChatLib_StartOwner(HWND owner)
{
    if (!g_OwnerInstance) {
        HINSTANCE instance =
            reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE));
        if (!instance)
            return CHAT_ENOINSTANCE;
        g_OwnerInstance = instance;
    }
    if (!WSCGetEventWindow() && !WSCCreateEventWindow(g_OwnerInstance, nullptr))
        return CHAT_EEVENTWINDOW;
    return CHAT_OK;
}

HINSTANCE ChatLib_OwnerInstance()
{
    return g_OwnerInstance;
}

const std::string& ChatLib_LocalAddress()
{
    return g_LocalAddress;
}

void ChatLib_SetLocalAddress(const char* address)
{
    g_LocalAddress = address ? address : "";
}

std::vector<CChatRoom*>& ChatLib_Rooms()
{
    return g_Rooms;
}

CChatRoom* ChatLib_FindRoom(HWND window)
{
    if (!window)
        return nullptr;
    auto found = std::find_if(g_Rooms.begin(), g_Rooms.end(),
                              [window](CChatRoom* room) { return room->GetWindow() == window; });
    return found == g_Rooms.end() ? nullptr : *found;
}

namespace {

// A file beside the library; empty when the path does not fit.
std::string LibraryFile(const char* name)
{
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(g_Instance, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return std::string();
    char* slash = strrchr(path, '\\');
    if (!slash || static_cast<size_t>(slash - path) + strlen(name) + 2 > MAX_PATH)
        return std::string();
    strcpy(slash + 1, name);
    return path;
}

}  // namespace

int ChatLib_GetSettingInt(const char* section, const char* key, int fallback)
{
    std::string path = LibraryFile("chatset.ini");
    if (path.empty())
        return fallback;
    return static_cast<int>(GetPrivateProfileIntA(section, key, fallback, path.c_str()));
}

std::string ChatLib_GetSettingText(const char* section, const char* key, int size)
{
    std::string path = LibraryFile("chatset.ini");
    std::vector<char> text(static_cast<size_t>(size > 1 ? size : 2), '\0');
    if (!path.empty())
        GetPrivateProfileStringA(section, key, "", text.data(), static_cast<DWORD>(text.size()), path.c_str());
    return text.data();
}

int ChatLib_GetConfigInt(const char* section, const char* key, int fallback)
{
    std::string path = LibraryFile("config.ini");
    if (path.empty())
        return fallback;
    return static_cast<int>(GetPrivateProfileIntA(section, key, fallback, path.c_str()));
}

// Set at attach by DllMain (RoomChat.dll) or by a program that builds the
// room in (the protocol tests).
void ChatLib_Attach(HINSTANCE instance)
{
    g_Instance = instance;
    g_Resources = GetResourceHandle();
    g_LocalAddress.clear();
}

ChatLobbyHooks& ChatLib_LobbyHooks()
{
    static ChatLobbyHooks hooks;
    return hooks;
}
