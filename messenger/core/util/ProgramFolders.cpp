#include "ProgramFolders.h"

#include "SafeName.h"
#include "SessionLink.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct KeptPaths {
    std::string Module;
    std::string ProgramName;
    std::string ProgramIni;
    std::string ResourceInf;
    std::string ChatSet;
    std::string Logs;
    std::string Cache;
    std::string Temp;
    std::string Users;
};

KeptPaths g_Paths;

const std::string& Kept(std::string* slot, std::string (*build)(void))
{
    if (slot->empty())
        *slot = build();
    return *slot;
}

std::string BuildModule(void)
{
    char file[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, file, sizeof(file));
    if (!length || length >= sizeof(file))
        return std::string();
    std::string folder(file, length);
    return folder.substr(0, folder.rfind('\\'));
}

std::string InModule(const char* name)
{
    return std::string(Util_GetModuleFolder()) + "\\" + name;
}

std::string Folder(const char* name)
{
    const std::string path = InModule(name);
    CreateDirectoryA(path.c_str(), nullptr);
    return path;
}

std::string BuildProgramName(void)
{
    char name[256];
    GetPrivateProfileStringA("Application", "Messenger", "KeloMsgr", name, sizeof(name), Util_GetResourceInfPath());
    return name[0] ? name : "KeloMsgr";
}

std::string BuildChatSet(void)
{
    return InModule("chatset.ini");
}

std::string BuildProgramIni(void)
{
    return InModule((std::string(Skin_GetProgramName()) + ".ini").c_str());
}

std::string BuildResourceInf(void)
{
    return InModule("Resource.inf");
}

std::string BuildLogs(void)
{
    return Folder("logs");
}

std::string BuildCache(void)
{
    return Folder("cache");
}

std::string BuildTemp(void)
{
    return Folder("temp");
}

std::string BuildUsers(void)
{
    return Folder("Users");
}

std::string Lower(std::string text)
{
    CharLowerBuffA(&text[0], static_cast<DWORD>(text.size()));
    return text;
}

}  // namespace

const char* Util_GetModuleFolder(void)
{
    return Kept(&g_Paths.Module, BuildModule).c_str();
}

void Util_SetModuleFolder(const char* folder)
{
    g_Paths = KeptPaths();
    if (folder)
        g_Paths.Module = folder;
}

const char* Skin_GetProgramName(void)
{
    return Kept(&g_Paths.ProgramName, BuildProgramName).c_str();
}

const char* Util_GetProgramIniPath(void)
{
    return Kept(&g_Paths.ProgramIni, BuildProgramIni).c_str();
}

const char* Util_GetResourceInfPath(void)
{
    return Kept(&g_Paths.ResourceInf, BuildResourceInf).c_str();
}

const char* Util_GetChatSetPath(void)
{
    return Kept(&g_Paths.ChatSet, BuildChatSet).c_str();
}

const char* Util_GetLogsFolder(void)
{
    return Kept(&g_Paths.Logs, BuildLogs).c_str();
}

const char* Util_GetCacheFolder(void)
{
    return Kept(&g_Paths.Cache, BuildCache).c_str();
}

const char* Util_GetTempFolder(void)
{
    return Kept(&g_Paths.Temp, BuildTemp).c_str();
}

const char* Util_GetUsersFolder(const char* id)
{
    static std::string folder;
    folder = Kept(&g_Paths.Users, BuildUsers);
    if (id && *id) {
        char name[MAX_PATH];
        if (!Util_MakeSafeName(name, sizeof(name), id, SAFENAME_FILE) || folder.size() + strlen(name) + 1 >= MAX_PATH) {
            folder.clear();
            return folder.c_str();
        }
        folder += "\\";
        folder += name;
        CreateDirectoryA(folder.c_str(), nullptr);
    }
    return folder.c_str();
}

const char* Util_GetUserFolderShort(void)
{
    static char shortPath[MAX_PATH];
    const char* folder = Util_GetUsersFolder(Session_GetLoginId());
    const DWORD length = GetShortPathNameA(folder, shortPath, sizeof(shortPath));
    if (!length || length >= sizeof(shortPath))
        snprintf(shortPath, sizeof(shortPath), "%s", folder);
    return shortPath;
}

int Util_ClearTempFolder(void)
{
    const std::string folder = Util_GetTempFolder();
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    int deleted = 0;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        const std::string path = folder + "\\" + found.cFileName;
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (DeleteFileA(path.c_str()))
            ++deleted;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return deleted;
}

int Util_IsInsideProgramFolder(const char* path)
{
    if (!path || !*path)
        return 0;
    char full[MAX_PATH];
    const DWORD length = GetFullPathNameA(path, sizeof(full), full, nullptr);
    if (!length || length >= sizeof(full))
        return 0;
    // Compare the canonical forms, so "..", "." and '/' cannot lead out.
    const std::string candidate = Lower(full);
    const std::string root = Lower(std::string(Util_GetModuleFolder()) + "\\");
    return root.size() > 1 && candidate.size() > root.size() && candidate.compare(0, root.size(), root) == 0 ? 1 : 0;
}
