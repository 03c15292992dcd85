#include "OptionStore.h"

#include "SessionLink.h"
#include "SettingsLink.h"

#include <windows.h>

#include <cstdio>

namespace {

typedef int (*SETPROXYSERVERPROC)(int type, const char* hostPort);
typedef void (*SELECTPROXYSTYLEPROC)(int style);

// The HTTP client library is loaded by the program before options are
// applied; without it there is nothing to set.
FARPROC NetLibProc(const char* name)
{
    HMODULE netlib = GetModuleHandleA("netlib.dll");
    return netlib ? GetProcAddress(netlib, name) : nullptr;
}

}  // namespace

int Opt_ApplyNetworkOptions(void)
{
    char host[1024];
    char port[16];
    char text[1100];
    if (Opt_GetUseGivenLoginServer() && Opt_GetLoginHost(host, sizeof(host))) {
        Opt_GetLoginPort(port, sizeof(port));
        snprintf(text, sizeof(text), "http://%s:%s", host, port);
        Session_SetServerBase(text);
    }
    int proxyInUse = 0;
    if (Opt_GetUseProxyServer()) {
        Opt_GetProxyHost(host, sizeof(host));
        Opt_GetProxyPort(port, sizeof(port));
        snprintf(text, sizeof(text), "%s:%s", host, port);
        SETPROXYSERVERPROC setProxy = reinterpret_cast<SETPROXYSERVERPROC>(reinterpret_cast<void*>(NetLibProc("NET_SetProxyServer")));
        if (setProxy)
            setProxy(2, text);
        proxyInUse = 1;
    }
    Session_SetProxyInUse(proxyInUse);
    SELECTPROXYSTYLEPROC selectStyle =
        reinterpret_cast<SELECTPROXYSTYLEPROC>(reinterpret_cast<void*>(NetLibProc("NET_SelectProxyStyle")));
    if (selectStyle)
        selectStyle(proxyInUse);
    return 1;
}

void Opt_ApplyTopWindow(void)
{
    HWND main = Link_GetMainWindow();
    if (main && Opt_GetTopWindow())
        SetWindowPos(main, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}
