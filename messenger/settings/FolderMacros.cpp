#include "FolderMacros.h"

#include "SettingsLink.h"

#include <shlobj.h>

#include <cstring>
#include <string>

namespace {

const size_t kResultSize = 2048;

enum MacroFolder {
    FOLDER_SKIN = -1,
    FOLDER_MODULE = -2,
    FOLDER_WINDOWS = -3,
    FOLDER_SYSTEM = -4,
};

struct FolderMacro {
    const char* Name;
    int Folder;    // a CSIDL number or a MacroFolder
    int Fallback;  // per-user CSIDL when a common folder is empty, else -1
    const char* Below;
};

// Tested in this order; the first that begins the text wins.
const FolderMacro kMacros[] = {
    {"$(Skin)", FOLDER_SKIN, -1, nullptr},
    {"$(Messenger)", FOLDER_MODULE, -1, nullptr},
    {"$(Windows)", FOLDER_WINDOWS, -1, nullptr},
    {"$(System)", FOLDER_SYSTEM, -1, nullptr},
    {"$(CommonDesktop)", CSIDL_COMMON_DESKTOPDIRECTORY, CSIDL_DESKTOPDIRECTORY, nullptr},
    {"$(CommonFavorites)", CSIDL_COMMON_FAVORITES, CSIDL_FAVORITES, nullptr},
    {"$(CommonPrograms)", CSIDL_COMMON_PROGRAMS, CSIDL_PROGRAMS, nullptr},
    {"$(CommonStartMenu)", CSIDL_COMMON_STARTMENU, CSIDL_STARTMENU, nullptr},
    {"$(CommonStartup)", CSIDL_COMMON_STARTUP, CSIDL_STARTUP, nullptr},
    {"$(Desktop)", CSIDL_DESKTOPDIRECTORY, -1, nullptr},
    {"$(Favorites)", CSIDL_FAVORITES, -1, nullptr},
    {"$(Programs)", CSIDL_PROGRAMS, -1, nullptr},
    {"$(StartMenu)", CSIDL_STARTMENU, -1, nullptr},
    {"$(Startup)", CSIDL_STARTUP, -1, nullptr},
    {"$(MyDocument)", CSIDL_PERSONAL, -1, nullptr},
    {"$(AppData)", CSIDL_APPDATA, -1, nullptr},
    {"$(Recent)", CSIDL_RECENT, -1, nullptr},
    {"$(SendTo)", CSIDL_SENDTO, -1, nullptr},
    {"$(Cookies)", CSIDL_COOKIES, -1, nullptr},
    {"$(History)", CSIDL_HISTORY, -1, nullptr},
    {"$(Cache)", CSIDL_INTERNET_CACHE, -1, nullptr},
    {"$(QuickLaunch)", CSIDL_APPDATA, -1, "Microsoft\\Internet Explorer\\Quick Launch\\"},
};

bool EndsWithSeparator(const std::string& path)
{
    return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

std::string ShellFolder(int csidl)
{
    char path[MAX_PATH] = "";
    LPITEMIDLIST list = nullptr;
    if (SHGetSpecialFolderLocation(nullptr, csidl, &list) != S_OK)
        return std::string();
    if (!SHGetPathFromIDListA(list, path))
        path[0] = '\0';
    CoTaskMemFree(list);
    return path;
}

std::string ModuleFolder(HINSTANCE instance)
{
    char file[MAX_PATH];
    const DWORD length = GetModuleFileNameA(instance, file, sizeof(file));
    if (!length || length >= sizeof(file))
        return std::string();
    const std::string path(file, length);
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string MacroFolderPath(const FolderMacro& macro, HINSTANCE instance)
{
    char path[MAX_PATH] = "";
    switch (macro.Folder) {
    case FOLDER_SKIN:
        return Link_GetSkinDir();
    case FOLDER_MODULE:
        return ModuleFolder(instance);
    case FOLDER_WINDOWS:
        return GetWindowsDirectoryA(path, sizeof(path)) < sizeof(path) ? path : "";
    case FOLDER_SYSTEM:
        return GetSystemDirectoryA(path, sizeof(path)) < sizeof(path) ? path : "";
    default:
        break;
    }
    std::string folder = ShellFolder(macro.Folder);
    if (folder.empty() && macro.Fallback >= 0)
        folder = ShellFolder(macro.Fallback);
    if (!folder.empty() && macro.Below) {
        if (!EndsWithSeparator(folder))
            folder += '\\';
        folder += macro.Below;
    }
    return folder;
}

std::string Resolve(HINSTANCE instance, const char* text)
{
    if (!strstr(text, "$("))
        return text;
    for (const FolderMacro& macro : kMacros) {
        const size_t length = strlen(macro.Name);
        if (strncmp(text, macro.Name, length) != 0)
            continue;
        std::string folder = MacroFolderPath(macro, instance);
        // The character right behind the macro is its separator.
        const char* rest = text[length] ? text + length + 1 : "";
        if (!folder.empty() && *rest) {
            if (!EndsWithSeparator(folder))
                folder += '\\';
            folder += rest;
        }
        return folder;
    }
    std::string folder = ModuleFolder(instance);
    if (folder.empty())
        return folder;
    folder += '\\';
    if (text[0] == '\\' || text[0] == '/')
        folder += text + 1;
    return folder;
}

}  // namespace

const char* Upg_ResolvePathMacro(HINSTANCE instance, const char* text, int trailing)
{
    static char result[kResultSize];
    result[0] = '\0';
    std::string path = Resolve(instance, text ? text : "");
    if (!path.empty()) {
        if (trailing && !EndsWithSeparator(path))
            path += '\\';
        else if (!trailing && EndsWithSeparator(path))
            path.pop_back();
    }
    // A cut path would name another file.
    if (path.size() < sizeof(result))
        memcpy(result, path.c_str(), path.size() + 1);
    return result;
}

const char* Upg_ResolvePathMacroForWindow(HWND window, const char* text, int trailing)
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
    return Upg_ResolvePathMacro(instance, text, trailing);
}
