#include "ServiceBases.h"

#include "LangResIds.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "UrlHost.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const kBaseKeys[SVCBASE_COUNT] = {
    "Account", "Buddy", "Message", "Resource", "Channel", "Chat", "Club", "OfflineSearch", "OnlineSearch",
    "Push", "Notification", "EMail", "News", "Weather", "Love", "Stock", "Partner"};

char g_ConfigBase[kConfigValueSize];
char g_Bases[SVCBASE_COUNT][kConfigValueSize];
bool g_Loaded;

void LoadOnce()
{
    if (!g_Loaded)
        SvcUrl_LoadBases();
}

// The base must end where a URL part ends, so that a host that merely
// starts with the base's host is not taken for it.
bool StartsWithBase(const char* url, const char* base)
{
    const size_t length = strlen(base);
    if (!length || _strnicmp(url, base, length) != 0)
        return false;
    const char next = url[length];
    return next == '\0' || next == '/' || next == '?' || next == '#' || next == ':';
}

bool HostOfBaseIs(const char* base, const char* host)
{
    char baseHost[kConfigValueSize];
    return Url_GetHost(base, baseHost, sizeof(baseHost)) && _stricmp(baseHost, host) == 0;
}

}  // namespace

int SvcUrl_LoadBases(void)
{
    char* base = g_ConfigBase;
    const size_t size = sizeof(g_ConfigBase);
    if (!Util_ReadIniString("Server", "Config", "", base, size) && !*Config_GetString(base, size, "Server", "Config", "")
        && !Util_ReadProfileString(Util_GetResourceInfPath(), "Config", "Server", "", base, size))
        snprintf(base, size, "%s", Util_GetResString(IDS_DEFAULT_SERVICE_BASE, 1));
    for (int i = 0; i < SVCBASE_COUNT; ++i)
        Config_GetString(g_Bases[i], sizeof(g_Bases[i]), "Server", kBaseKeys[i], g_ConfigBase);
    // A refreshed configuration may name another home domain.
    Config_Forget();
    g_Loaded = true;
    return 1;
}

const char* SvcUrl_GetBase(ServiceBase base)
{
    LoadOnce();
    return base >= 0 && base < SVCBASE_COUNT ? g_Bases[base] : "";
}

const char* SvcUrl_GetConfigBase(void)
{
    LoadOnce();
    return g_ConfigBase;
}

int SvcUrl_IsServiceUrl(const char* url)
{
    if (!url || !*url)
        return 0;
    LoadOnce();
    if (StartsWithBase(url, g_ConfigBase))
        return 1;
    for (const char* base : g_Bases) {
        if (StartsWithBase(url, base))
            return 1;
    }
    return 0;
}

int SvcUrl_IsBaseHost(const char* host)
{
    if (!host || !*host)
        return 0;
    LoadOnce();
    if (HostOfBaseIs(g_ConfigBase, host))
        return 1;
    for (const char* base : g_Bases) {
        if (HostOfBaseIs(base, host))
            return 1;
    }
    return 0;
}
