#include "ModuleFiles.h"

#include "PathJoin.h"

#include <string.h>

namespace {

HMODULE g_ownModule;
char g_moduleDir[MAX_PATH];
char g_resourceInfPath[MAX_PATH];
char g_messengerName[256];
char g_messengerIniPath[MAX_PATH];

void CopyText(char* out, size_t size, const char* text)
{
    size_t length = strlen(text);
    if (length >= size)
        length = size - 1;
    memcpy(out, text, length);
    out[length] = '\0';
}

} // namespace

void SetOwnModule(HMODULE module)
{
    g_ownModule = module;
}

const char* GetModuleDir(void)
{
    if (g_moduleDir[0] != '\0')
        return g_moduleDir;
    char file[MAX_PATH];
    DWORD length = GetModuleFileNameA(g_ownModule, file, sizeof file);
    // A name that filled the buffer was cut; a cut folder would be wrong.
    if (length == 0 || length >= sizeof file)
        return "";
    char* slash = strrchr(file, '\\');
    if (slash == nullptr)
        return "";
    *slash = '\0';
    CopyText(g_moduleDir, sizeof g_moduleDir, file);
    return g_moduleDir;
}

const char* GetResourceInfPath(void)
{
    if (g_resourceInfPath[0] == '\0' && GetModuleDir()[0] != '\0')
        Path_Join(g_resourceInfPath, sizeof g_resourceInfPath, GetModuleDir(), "Resource.inf", "");
    return g_resourceInfPath;
}

const char* GetMessengerIniName(void)
{
    if (g_messengerName[0] == '\0')
        ReadIniText(GetResourceInfPath(), "Application", "Messenger", "KeloMsgr",
                    g_messengerName, sizeof g_messengerName);
    return g_messengerName;
}

const char* GetMessengerIniPath(void)
{
    if (g_messengerIniPath[0] == '\0' && GetModuleDir()[0] != '\0')
        Path_Join(g_messengerIniPath, sizeof g_messengerIniPath, GetModuleDir(),
                  GetMessengerIniName(), ".ini");
    return g_messengerIniPath;
}

void ReadIniText(const char* path, const char* section, const char* key, const char* def,
                 char* out, size_t size)
{
    if (path[0] == '\0') {
        CopyText(out, size, def);
        return;
    }
    GetPrivateProfileStringA(section, key, def, out, static_cast<DWORD>(size), path);
}

int ReadIniInt(const char* path, const char* section, const char* key, int def)
{
    if (path[0] == '\0')
        return def;
    return static_cast<int>(GetPrivateProfileIntA(section, key, def, path));
}
