#include "ServiceLink.h"

namespace {

SERVICELINK g_Link;

}  // namespace

void ServiceLink_Install(const SERVICELINK* link)
{
    g_Link = link ? *link : SERVICELINK();
}

void Config_QualifyUserId(char* id, size_t size)
{
    if (g_Link.QualifyUserId && id && size)
        g_Link.QualifyUserId(id, size);
}

int SvcUrl_IsServiceHost(const char* host)
{
    return g_Link.IsServiceHost && host && *host ? g_Link.IsServiceHost(host) : 0;
}

int Config_IsOwnEdition(void)
{
    return g_Link.IsOwnEdition ? g_Link.IsOwnEdition() : 1;
}

int SvcLink_IsServiceBaseUrl(const char* url)
{
    return g_Link.IsServiceBaseUrl && url && *url ? g_Link.IsServiceBaseUrl(url) : 0;
}
