#include "NetLink.h"

#include "SessionLink.h"

namespace {

NETREQLINK g_Link;

const char* Read(const char* (*proc)(void))
{
    const char* text = proc ? proc() : nullptr;
    return text ? text : "";
}

int Empty(char* output, size_t size)
{
    if (output && size)
        *output = 0;
    return 0;
}

}  // namespace

void NetLink_Install(const NETREQLINK* link)
{
    g_Link = link ? *link : NETREQLINK();
}

const char* NetLink_GetServerBase(void) { return Read(g_Link.GetServerBase); }
const char* NetLink_GetUserNumber(void) { return Read(g_Link.GetUserNumber); }
const char* NetLink_GetStoredPassword(void) { return Read(g_Link.GetStoredPassword); }
const char* NetLink_GetHomeDomain(void) { return Read(g_Link.GetHomeDomain); }
const char* NetLink_GetLocalUrl(void) { return Read(g_Link.GetLocalUrl); }
const char* NetLink_GetLoginAuth(void) { return Read(g_Link.GetLoginAuth); }

int NetLink_HasOldNumber(void)
{
    return g_Link.HasOldNumber ? g_Link.HasOldNumber() : 0;
}

int NetLink_GetLocalPort(void)
{
    return g_Link.GetLocalPort ? g_Link.GetLocalPort() : 0;
}

int NetLink_GetPrivateIpFlag(void)
{
    if (Session_IsProxyInUse())
        return -1;
    return g_Link.GetPrivateIpFlag ? g_Link.GetPrivateIpFlag() : 0;
}

void NetLink_SetLocalAddress(const char* address)
{
    if (g_Link.SetLocalAddress && address && *address)
        g_Link.SetLocalAddress(address);
}

int NetLink_BuildSessionCookie(char* output, size_t size)
{
    Empty(output, size);
    return g_Link.BuildSessionCookie && output && size ? g_Link.BuildSessionCookie(output, size) : 0;
}

int NetLink_IsTalvoEdition(void)
{
    return g_Link.IsTalvoEdition ? g_Link.IsTalvoEdition() : 0;
}

int NetLink_GetServiceUrl(int serviceId, char* output, size_t size)
{
    Empty(output, size);
    return g_Link.GetServiceUrl && output && size ? g_Link.GetServiceUrl(serviceId, output, size) : 0;
}

int NetLink_GetOfflineMessageUrl(const char* targetId, char* output, size_t size)
{
    Empty(output, size);
    if (!g_Link.GetOfflineMessageUrl || !targetId || !*targetId || !output || !size)
        return 0;
    return g_Link.GetOfflineMessageUrl(targetId, output, size);
}

void NetLink_MarkOffline(const char* targetId)
{
    if (g_Link.MarkOffline && targetId && *targetId)
        g_Link.MarkOffline(targetId);
}

void NetLink_RunRdfCommand(RDF_ResourceStruct* resource)
{
    if (g_Link.RunRdfCommand && resource)
        g_Link.RunRdfCommand(resource);
}
