// The network service: the hidden window that carries every notification
// to the thread that started the service, the table of running transfers,
// the proxy setting and the log hook.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <string>

class CNetURL;

// Messages of the service window.
#define WM_NETLIB_BEGIN  (WM_APP + 0x100)  // lParam: transfer id
#define WM_NETLIB_WAKE   (WM_APP + 0x101)  // wParam: transfer id
#define WM_NETLIB_SOCKET (WM_APP + 0x102)  // WSAAsyncSelect events
#define WM_NETLIB_HOST   (WM_APP + 0x103)  // WSAAsyncGetHostByName results

struct CProxySetting {
    bool Use = false;
    std::string HostPort;
};

HWND NETSVC_GetWindow();
// Registers a transfer (the service keeps a reference on the URL until
// NETSVC_RemoveActive) and posts its begin message; 0 on failure.
UINT_PTR NETSVC_AddActive(CNetURL* url);
void NETSVC_RemoveActive(UINT_PTR id);
CProxySetting NETSVC_GetProxy();
void NETSVC_Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
