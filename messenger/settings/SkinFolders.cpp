#include "SkinFolders.h"

#include "ProgramFolders.h"
#include "ProgramIni.h"

#include <windows.h>

#include <string.h>

#include <string>

namespace {

const size_t kFolderValueSize = 261;

struct CachedFolder {
    // The program ini the value was read from; a new program folder
    // (tests, tools) reads it again.
    std::string IniPath;
    std::string Folder;
    bool Known = false;
};

std::string Resolve(const char* value)
{
    if (!*value)
        return std::string();
    if (strchr(value, ':'))
        return value;
    return std::string(Util_GetModuleFolder()) + "\\" + value;
}

const char* Cached(CachedFolder* cache, std::string (*read)(void))
{
    const char* ini = Util_GetProgramIniPath();
    if (!cache->Known || cache->IniPath != ini) {
        cache->IniPath = ini;
        cache->Folder = read();
        cache->Known = true;
    }
    return cache->Folder.c_str();
}

std::string ReadSkinDir(void)
{
    char value[kFolderValueSize] = "";
    Util_ReadDefaultString("SkinDir", "", value, sizeof(value));
    if (!*value) {
        const char* inf = Util_GetResourceInfPath();
        Util_ReadProfileString(inf, "Default", "SkinDir", "", value, sizeof(value));
        // The setting moves into the program ini; resource.inf is emptied
        // only once the ini holds it, so a failed write loses nothing.
        if (*value && Util_WriteDefaultString("SkinDir", value))
            WritePrivateProfileStringA("Default", "SkinDir", "", inf);
    }
    return Resolve(value);
}

std::string ReadBrandDir(void)
{
    char value[kFolderValueSize] = "";
    Util_ReadDefaultString("DefSkinDir", "", value, sizeof(value));
    if (!*value)
        Util_ReadProfileString(Util_GetResourceInfPath(), "Default", "DefSkinDir", "", value, sizeof(value));
    return Resolve(value);
}

CachedFolder g_SkinDir;
CachedFolder g_BrandDir;

} // namespace

const char* Skin_GetSkinDir(void)
{
    return Cached(&g_SkinDir, ReadSkinDir);
}

const char* Skin_GetBrandDir(void)
{
    return Cached(&g_BrandDir, ReadBrandDir);
}
