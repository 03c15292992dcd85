#include "ServiceConfig.h"

#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "SafeName.h"
#include "ServiceDomains.h"
#include "UserIdForms.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

char g_HomeDomain[kConfigValueSize];
// An empty domain is remembered too: the buddy tree asks for it per row.
bool g_HomeDomainRead;
int g_HasMailWrite = -1;

}  // namespace

const char* Config_GetPath(void)
{
    static char path[MAX_PATH];
    snprintf(path, sizeof(path), "%s\\config.ini", Util_GetModuleFolder());
    return path;
}

char* Config_GetString(char* buffer, size_t size, const char* section, const char* key, const char* defaultValue)
{
    if (!buffer || !size)
        return buffer;
    Util_ReadProfileString(Config_GetPath(), section, key, defaultValue ? defaultValue : "", buffer,
                           size < kConfigValueSize ? size : kConfigValueSize);
    return buffer;
}

char* Config_GetUrlKey(char* buffer, size_t size, const char* key, const char* defaultValue)
{
    return Config_GetString(buffer, size, "URL", key, defaultValue);
}

int Config_GetInt(const char* section, const char* key, int defaultValue)
{
    return Util_ReadProfileInt(Config_GetPath(), section, key, defaultValue);
}

char* Config_GetDomainString(char* buffer, size_t size, const char* idOrDomain, const char* key)
{
    if (!buffer || !size)
        return buffer;
    buffer[0] = '\0';
    const char* at = idOrDomain ? strchr(idOrDomain, '@') : nullptr;
    const char* domain = at ? at + 1 : idOrDomain;
    // The domain comes from a user id: only a safe name may become a section.
    char section[kConfigValueSize];
    if (domain && Util_MakeSafeName(section, sizeof(section), domain, SAFENAME_SECTION))
        Config_GetString(buffer, size, section, key, "");
    return buffer;
}

const char* Config_GetHomeDomain(void)
{
    if (!g_HomeDomainRead) {
        Config_GetString(g_HomeDomain, sizeof(g_HomeDomain), "Partner", "DomainName", "");
        g_HomeDomainRead = true;
    }
    return g_HomeDomain;
}

int Config_IsHomeDomain(const char* domain)
{
    return UserId_SameDomain(domain, Config_GetHomeDomain());
}

int Config_AppendHomeDomain(char* id, size_t size)
{
    return UserId_AppendDomain(id, size, Config_GetHomeDomain());
}

int Config_StripHomeDomain(char* id)
{
    UserId_StripDomain(id, Config_GetHomeDomain(), SERVICE_OWN_PORTAL_DOMAIN, SERVICE_OWN_MAIL_DOMAIN);
    return 1;
}

int Config_QualifyIdList(char* list, size_t size)
{
    if (!list || !*list)
        return 1;
    char* qualified = UserId_QualifyList(list, Config_GetHomeDomain());
    if (!qualified)
        return 0;
    const size_t length = strlen(qualified);
    const int fits = length < size ? 1 : 0;
    if (fits)
        memcpy(list, qualified, length + 1);
    free(qualified);
    return fits;
}

int Config_HasMailWriteUrl(void)
{
    if (g_HasMailWrite < 0) {
        char url[kConfigValueSize];
        g_HasMailWrite = *Config_GetUrlKey(url, sizeof(url), "EMailWrite", "") ? 1 : 0;
    }
    return g_HasMailWrite;
}

void Config_Forget(void)
{
    g_HomeDomain[0] = '\0';
    g_HomeDomainRead = false;
    g_HasMailWrite = -1;
}
