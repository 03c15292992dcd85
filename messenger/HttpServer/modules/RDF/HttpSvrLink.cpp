#include "HttpSvrLink.h"

namespace {

HTTPSVRLINK g_Link;

const char* Text(const char* text)
{
    return text ? text : "";
}

}  // namespace

void HttpSvrLink_Install(const HTTPSVRLINK* link)
{
    g_Link = link ? *link : HTTPSVRLINK();
}

HWND HttpSvr_GetMessageWindow(void)
{
    return g_Link.GetMessageWindow ? g_Link.GetMessageWindow() : nullptr;
}

const char* HttpSvr_GetUserNumber(void)
{
    return Text(g_Link.GetUserNumber ? g_Link.GetUserNumber() : nullptr);
}

int HttpSvr_GetStatusIndex(void)
{
    return g_Link.GetStatusIndex ? g_Link.GetStatusIndex() : 0;
}

const char* HttpSvr_GetStatusName(int index)
{
    return Text(g_Link.GetStatusName ? g_Link.GetStatusName(index) : nullptr);
}

int HttpSvr_GetPrivateIpFlag(void)
{
    return g_Link.GetPrivateIpFlag ? g_Link.GetPrivateIpFlag() : -1;
}

int HttpSvr_IsSecureMode(void)
{
    return g_Link.IsSecureMode ? g_Link.IsSecureMode() : 1;
}
