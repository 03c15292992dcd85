#include "SkinFolders.h"

#include "ModuleFiles.h"
#include "PathJoin.h"
#include "SkinRes.h"

namespace {

enum { SKIN_DIR_SIZE = 256 };

char g_defSkinDir[SKIN_DIR_SIZE];
bool g_defSkinDirNone;
char g_skinDir[SKIN_DIR_SIZE];
bool g_skinDirNone;

// An empty setting means "no folder" for the rest of the run; a folder too
// long for the result is refused for this call only.
const char* ResolveSkinFolder(const char* value, char* out, bool* none)
{
    if (value[0] == '\0') {
        *none = true;
        return "";
    }
    if (!Path_ResolveFolder(out, SKIN_DIR_SIZE, GetModuleDir(), value))
        return "";
    return out;
}

} // namespace

const char* GetDefSkinDir(void)
{
    if (g_defSkinDirNone)
        return "";
    char value[INI_VALUE_SIZE];
    ReadIniText(GetMessengerIniPath(), "Default", "DefSkinDir", "", value, sizeof value);
    if (value[0] == '\0')
        ReadIniText(GetResourceInfPath(), "Default", "DefSkinDir", "", value, sizeof value);
    return ResolveSkinFolder(value, g_defSkinDir, &g_defSkinDirNone);
}

extern "C" const char* GetSkinDir(void)
{
    if (g_skinDirNone)
        return "";
    char value[INI_VALUE_SIZE];
    ReadIniText(GetMessengerIniPath(), "Default", "SkinDir", "", value, sizeof value);
    if (value[0] == '\0') {
        ReadIniText(GetResourceInfPath(), "Default", "SkinDir", "", value, sizeof value);
        // The setting moves into the user's ini once; resource.inf is cleared
        // only after the ini took it, so a failed write loses nothing.
        if (value[0] != '\0' && GetMessengerIniPath()[0] != '\0'
            && WritePrivateProfileStringA("Default", "SkinDir", value, GetMessengerIniPath()))
            WritePrivateProfileStringA("Default", "SkinDir", "", GetResourceInfPath());
    }
    return ResolveSkinFolder(value, g_skinDir, &g_skinDirNone);
}
