#include "ChatFolders.h"

#include "ChatLook.h"

#include <vector>

namespace {

std::string g_libraryOverride;
std::string g_installOverride;

std::string ModuleFolder(HMODULE module)
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(module, path, sizeof path);
    if (length == 0 || length >= sizeof path)
        return std::string();
    std::string folder(path, length);
    const size_t slash = folder.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : folder.substr(0, slash);
}

std::string ReadProfile(const char* section, const char* key, const char* fallback, size_t size,
                        const std::string& file)
{
    std::vector<char> value(size + 1, '\0');
    GetPrivateProfileStringA(section, key, fallback, value.data(), static_cast<DWORD>(size), file.c_str());
    return value.data();
}

}  // namespace

void ChatFolder_Override(const char* library, const char* install)
{
    g_libraryOverride = library ? library : "";
    g_installOverride = install ? install : "";
}

std::string ChatFolder_Library(void)
{
    if (!g_libraryOverride.empty())
        return g_libraryOverride;
    return ModuleFolder(ChatLook_Module());
}

std::string ChatFolder_Install(void)
{
    if (!g_installOverride.empty())
        return g_installOverride;
    HMODULE qpauto = GetModuleHandleA("QPAUTO.DLL");
    return qpauto ? ModuleFolder(qpauto) : ChatFolder_Library();
}

std::string ChatFolder_Images(void)
{
    const std::string install = ChatFolder_Install();
    const std::string images = ReadProfile("Default", "ImageDir", "Image", 100, install + "\\Resource.inf");
    if (images.empty())
        return std::string();
    return install + "\\" + images;
}

std::string ChatFolder_SettingsFile(void)
{
    return ChatFolder_Library() + "\\chatset.ini";
}

std::string ChatFolder_ConfigValue(const char* section, const char* key, size_t size)
{
    return ReadProfile(section, key, "", size, ChatFolder_Library() + "\\config.ini");
}

std::string ChatFolder_InstallConfigValue(const char* section, const char* key, size_t size)
{
    return ReadProfile(section, key, "", size, ChatFolder_Install() + "\\config.ini");
}

int Chat_GetTimeOut(int which)
{
    const std::string file = ChatFolder_Library() + "\\config.ini";
    if (which == 1)
        return static_cast<int>(GetPrivateProfileIntA("Chat", "CategoryTimeOut", 5000, file.c_str()));
    return static_cast<int>(GetPrivateProfileIntA("Chat", "ChatTimeOut", 7000, file.c_str()));
}
