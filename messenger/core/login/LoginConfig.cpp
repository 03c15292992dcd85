// The service configuration refresh of the login: config.ini is fetched
// again when the server's configuration version is not the one stored.
#include "LoginDialog.h"

#include "FileUtil.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"

#include <cstring>
#include <string>

namespace {

const char kConfigSection[] = "Config";
const char kVersionKey[] = "Version";

// The version Login_NeedConfig was last asked about, stored by the write.
std::string g_PendingVersion;

bool IsMissingOrEmpty(const char* path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data) || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return true;
    return !data.nFileSizeLow && !data.nFileSizeHigh;
}

}  // namespace

int Login_NeedConfig(const char* configVersion)
{
    if (!configVersion || !*configVersion)
        return 0;
    g_PendingVersion = configVersion;
    if (Util_ReadProfileInt(Util_GetResourceInfPath(), "Default", "GetConfigAlways", 0))
        return 1;
    char stored[kConfigValueSize];
    Util_ReadIniString(kConfigSection, kVersionKey, "", stored, sizeof(stored));
    if (!*stored || g_PendingVersion != stored)
        return 1;
    return IsMissingOrEmpty(Config_GetPath()) ? 1 : 0;
}

int Login_WriteConfig(const char* text)
{
    // An empty reply is no configuration: the old file stays in use.
    if (!text || !*text)
        return 0;
    if (!Util_WriteFileAtomic(Config_GetPath(), text, strlen(text)))
        return 0;
    Util_WriteIniString(kConfigSection, kVersionKey, g_PendingVersion.c_str());
    SvcUrl_LoadBases();
    return 1;
}
