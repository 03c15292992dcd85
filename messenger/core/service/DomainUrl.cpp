#include "ServiceUrl.h"

#include "ServiceConfig.h"
#include "ServiceDomains.h"
#include "ServiceLink.h"
#include "UrlHost.h"
#include "UserIdForms.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* DomainOf(const char* idOrDomain)
{
    const char* at = idOrDomain ? strchr(idOrDomain, '@') : nullptr;
    return at ? at + 1 : idOrDomain ? idOrDomain : "";
}

// The configured key of the domain's section, else the service id's URL;
// users of the numeric-id domain are reached at its fixed server.
int DomainUrl(char* buffer, size_t size, const char* idOrDomain, const char* key, int fallbackId,
              const char* numericPath)
{
    if (!buffer || !size)
        return 0;
    if (numericPath && UserId_SameDomain(DomainOf(idOrDomain), SERVICE_NUMERIC_ID_DOMAIN)) {
        snprintf(buffer, size, "%s%s", SERVICE_NUMERIC_ID_SERVER, numericPath);
        return 1;
    }
    if (!*Config_GetDomainString(buffer, size, DomainOf(idOrDomain), key))
        SvcUrl_GetUrl(buffer, size, fallbackId, nullptr, nullptr);
    return 1;
}

}  // namespace

int SvcUrl_GetSystemMessageUrl(char* buffer, size_t size, const char* idOrDomain)
{
    return DomainUrl(buffer, size, idOrDomain, "SystemMessage", 0x301, "/Message");
}

int SvcUrl_GetOfflineMessageUrl(char* buffer, size_t size, const char* idOrDomain)
{
    return DomainUrl(buffer, size, idOrDomain, "OfflineMessage", 0x301, "/Message");
}

int SvcUrl_GetUserStatusUrl(char* buffer, size_t size, const char* idOrDomain)
{
    return DomainUrl(buffer, size, idOrDomain, "UserStatus", 0x203, "/UserAddress");
}

int SvcUrl_GetUserStatusExUrl(char* buffer, size_t size, const char* idOrDomain)
{
    return DomainUrl(buffer, size, idOrDomain, "UserStatusEx", 0x205, "/UserAddress");
}

int SvcUrl_GetWatcherListUrl(char* buffer, size_t size, const char* idOrDomain)
{
    return DomainUrl(buffer, size, idOrDomain, "WatcherList", 0x2101, nullptr);
}

int SvcUrl_IsOwnDomainUrl(const char* url)
{
    char host[kConfigValueSize];
    if (!url || !Url_GetHost(url, host, sizeof(host)))
        return 0;
    if (Config_IsOwnEdition()
        && (Url_HostInDomain(host, SERVICE_OWN_PORTAL_DOMAIN) || Url_HostInDomain(host, SERVICE_OWN_MAIL_DOMAIN)))
        return 1;
    return Url_HostInDomain(host, Config_GetHomeDomain());
}

int SvcUrl_GetAgentHost(char* buffer, size_t size, const char* hostAndPort)
{
    if (!buffer || !size)
        return 0;
    if (hostAndPort && *hostAndPort) {
        const size_t length = strcspn(hostAndPort, ":");
        snprintf(buffer, size, "%.*s", static_cast<int>(length < size ? length : size - 1), hostAndPort);
    } else {
        Config_GetString(buffer, size, "Chat", "AgentServerIP", "");
    }
    return 1;
}

int SvcUrl_GetAgentPort(const char* hostAndPort)
{
    const char* colon = hostAndPort ? strchr(hostAndPort, ':') : nullptr;
    if (colon && atoi(colon + 1) > 0)
        return atoi(colon + 1);
    const int low = Config_GetInt("Chat", "AgentServerPortMin", 0);
    const int high = Config_GetInt("Chat", "AgentServerPortMax", 0);
    if (low >= high)
        return low;
    srand(GetTickCount());
    return low + rand() % (high - low + 1);
}
