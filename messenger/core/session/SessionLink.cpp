#include "SessionLink.h"

namespace {

SESSIONLINK g_Link;
int g_ProxyInUse;

const char* Read(const char* (*proc)(void))
{
    const char* text = proc ? proc() : nullptr;
    return text ? text : "";
}

}  // namespace

void SessionLink_Install(const SESSIONLINK* link)
{
    g_Link = link ? *link : SESSIONLINK();
}

const char* Session_GetLoginId(void)
{
    return Read(g_Link.GetLoginId);
}

const char* Session_GetFullId(void)
{
    return Read(g_Link.GetFullId);
}

const char* Session_GetNickName(void)
{
    return Read(g_Link.GetNickName);
}

const char* Session_GetPassword(void)
{
    return Read(g_Link.GetPassword);
}

const char* Session_GetLocalAddress(void)
{
    return Read(g_Link.GetLocalAddress);
}

int Session_SetServerBase(const char* base)
{
    return g_Link.SetServerBase ? g_Link.SetServerBase(base) : 0;
}

void Session_SetProxyInUse(int inUse)
{
    g_ProxyInUse = inUse ? 1 : 0;
}

int Session_IsProxyInUse(void)
{
    return g_ProxyInUse;
}
