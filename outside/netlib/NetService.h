// The network service: the hidden window that carries every notification
// to the thread that started the service, the table of running transfers,
// the proxy setting and the log hook.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <string>

class CNetURL;

// Messages of the service window.
#define WM_NETLIB_ROUND  (WM_APP + 0x100)  // transfers to begin or with news wait
#define WM_NETLIB_SOCKET (WM_APP + 0x102)  // WSAAsyncSelect events
#define WM_NETLIB_HOST   (WM_APP + 0x103)  // WSAAsyncGetHostByName results

struct CProxySetting {
    bool Use = false;
    std::string HostPort;
};

HWND NETSVC_GetWindow();
// Registers a transfer (the service keeps a reference on the URL until
// NETSVC_RemoveActive) and has it begun in the next round; 0 on failure.
UINT_PTR NETSVC_AddActive(CNetURL* url);
// From any thread: the transfer has news, which the service reports to it
// in the next round. One round message is queued at a time, each round
// works for a few milliseconds at most, and the next one comes only after
// the thread's queue has had a moment to run dry: a burst of transfers
// never keeps the thread's input, paint and timers waiting.
void NETSVC_Wake(UINT_PTR id);
void NETSVC_RemoveActive(UINT_PTR id);
// At most this many transfers run to one host and port at once, and at most
// NET_MAX_TRANSFERS in all (each on a worker of the library's thread pool);
// the others wait, in order, for a slot. A burst of requests to a peer then
// never opens more connections than its server takes from one address, and a
// burst to many peers never starts more threads than the pool keeps.
const size_t NET_MAX_TRANSFERS_PER_HOST = 16;
const size_t NET_MAX_TRANSFERS = 32;
// True when the transfer may run now; false when it waits for a slot (it is
// begun again when it gets one).
bool NETSVC_TakeSlot(const std::string& host, UINT_PTR id);
// The slot of a transfer that ended passes to the first waiting one whose
// host has room.
void NETSVC_ReleaseSlot(const std::string& host);
CProxySetting NETSVC_GetProxy();
void NETSVC_Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
