#include "NetService.h"

#include "NetUrl.h"
#include "WorkerTransfer.h"
#include "netlib.h"

#include <new>
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace {

const UINT_PTR kDeadlineTimer = 1;
const UINT kDeadlineTickMs = 100;
// A round begins no new report or start after this long.
const DWORD kRoundMs = 15;
// After a round that left work, the next one is announced this much later,
// from a thread of its own: by then the service's thread has found its
// queue empty and taken its input, paint and timers.
const DWORD kYieldMs = 1;

struct CRegistration {
    nsCID Class;
    std::string Library;
};

HWND g_Window;
// Set again while it runs, the deadline timer would push its tick back: a
// steady stream of new transfers would keep every deadline from being
// checked.
bool g_DeadlineTimer;
DWORD g_Thread;
bool g_WinsockStarted;
UINT_PTR g_NextId = 1;
std::map<UINT_PTR, CNetURL*> g_Active;

// Transfers running in all and to each host and port, and the ones waiting
// for a slot, in the order they were begun.
struct CWaiting {
    UINT_PTR Id;
    std::string Host;
};
size_t g_Running;
std::map<std::string, size_t> g_RunningPerHost;
std::deque<CWaiting> g_Waiting;
std::vector<CRegistration> g_Registry;

// Transfers to begin (the service's thread only), and transfers with news
// (from any thread, under g_WakeLock); a round takes both.
std::deque<UINT_PTR> g_ToBegin;
std::mutex g_WakeLock;
std::deque<UINT_PTR> g_Woken;
// A round message is queued or the yield timer runs: nothing is posted.
bool g_Announced;
// Set after a round that left work.
HANDLE g_Yield;
// Rounds on the stack: a listener may run a modal loop inside its report,
// and no round message comes while the one it is in runs.
int g_Rounds;
CProxySetting g_Proxy;
bool g_ProxySelected;
void (*g_Log)(const char*);

CNetURL* FindActive(UINT_PTR id)
{
    auto it = g_Active.find(id);
    return it == g_Active.end() ? nullptr : it->second;
}

// A transfer may end, and its URL lose the service's reference, inside any
// call made on it here; the extra reference keeps it alive for the call.
template <class F>
void WithActive(UINT_PTR id, F f)
{
    CNetURL* url = FindActive(id);
    if (!url)
        return;
    url->AddRef();
    f(url);
    url->Release();
}

std::vector<UINT_PTR> ActiveIds()
{
    std::vector<UINT_PTR> ids;
    for (const auto& entry : g_Active)
        ids.push_back(entry.first);
    return ids;
}

void AnnounceLocked()
{
    if (!g_Announced && (!g_Woken.empty() || !g_ToBegin.empty()))
        g_Announced = PostMessageA(g_Window, WM_NETLIB_ROUND, 0, 0) != FALSE;
}

DWORD WINAPI YieldThread(void*)
{
    while (WaitForSingleObject(g_Yield, INFINITE) == WAIT_OBJECT_0) {
        Sleep(kYieldMs);
        std::lock_guard<std::mutex> hold(g_WakeLock);
        g_Announced = false;
        AnnounceLocked();
    }
    return 0;
}

// Begins waiting transfers, then reports news, for kRoundMs at most; what
// is left waits for the next round.
void Round()
{
    ++g_Rounds;
    const DWORD start = GetTickCount();
    auto inTime = [start] { return GetTickCount() - start < kRoundMs; };
    while (!g_ToBegin.empty() && inTime()) {
        const UINT_PTR id = g_ToBegin.front();
        g_ToBegin.pop_front();
        WithActive(id, [](CNetURL* url) { url->Begin(); });
    }
    while (inTime()) {
        UINT_PTR id;
        {
            std::lock_guard<std::mutex> hold(g_WakeLock);
            if (g_Woken.empty())
                break;
            id = g_Woken.front();
            g_Woken.pop_front();
        }
        WithActive(id, [](CNetURL* url) { url->OnWake(); });
    }
    if (--g_Rounds > 0)
        return;
    std::lock_guard<std::mutex> hold(g_WakeLock);
    const bool left = !g_Woken.empty() || !g_ToBegin.empty();
    if (left && g_Yield && SetEvent(g_Yield))
        return;
    g_Announced = false;
    AnnounceLocked();
}

LRESULT CALLBACK ServiceWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_NETLIB_ROUND:
        Round();
        return 0;
    case WM_NETLIB_SOCKET:
    case WM_NETLIB_HOST:
        for (UINT_PTR id : ActiveIds()) {
            bool taken = false;
            WithActive(id, [&](CNetURL* url) { taken = url->OnTransferMessage(msg, wParam, lParam); });
            if (taken)
                break;
        }
        return 0;
    case WM_TIMER:
        if (wParam == kDeadlineTimer) {
            // Inside a modal loop of a round the tick runs the rounds.
            if (g_Rounds > 0)
                Round();
            DWORD now = GetTickCount();
            for (UINT_PTR id : ActiveIds())
                WithActive(id, [now](CNetURL* url) { url->CheckDeadlines(now); });
            if (g_Active.empty()) {
                KillTimer(wnd, kDeadlineTimer);
                g_DeadlineTimer = false;
            }
        }
        return 0;
    }
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

HMODULE OwnModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       (LPCSTR)&OwnModule, &module);
    return module;
}

const char* BaseName(const char* path)
{
    const char* base = path;
    for (const char* p = path; *p; ++p)
        if (*p == '\\' || *p == '/')
            base = p + 1;
    return base;
}

// The network service class must be registered for this very library.
bool ServiceRegistered()
{
    const nsCID netService = NS_NETSERVICE_CID;
    char path[MAX_PATH];
    if (!GetModuleFileNameA(OwnModule(), path, sizeof path))
        return false;
    for (const CRegistration& r : g_Registry)
        if (r.Class.Equals(netService))
            return lstrcmpiA(BaseName(r.Library.c_str()), BaseName(path)) == 0;
    return false;
}

// Hosts with nothing running have no entry: waiters that were cancelled
// leave none behind.
size_t RunningTo(const std::string& host)
{
    const auto it = g_RunningPerHost.find(host);
    return it == g_RunningPerHost.end() ? 0 : it->second;
}

} // namespace

HWND NETSVC_GetWindow()
{
    return g_Window;
}

UINT_PTR NETSVC_AddActive(CNetURL* url)
{
    if (!g_Window)
        return 0;
    UINT_PTR id = g_NextId++;
    url->AddRef();
    g_Active[id] = url;
    g_ToBegin.push_back(id);
    {
        std::lock_guard<std::mutex> hold(g_WakeLock);
        AnnounceLocked();
    }
    if (!g_DeadlineTimer)
        g_DeadlineTimer = SetTimer(g_Window, kDeadlineTimer, kDeadlineTickMs, nullptr) != 0;
    return id;
}

void NETSVC_RemoveActive(UINT_PTR id)
{
    auto it = g_Active.find(id);
    if (it == g_Active.end())
        return;
    CNetURL* url = it->second;
    g_Active.erase(it);
    url->Release();
}

bool NETSVC_TakeSlot(const std::string& host, UINT_PTR id)
{
    // One that waits for its host keeps no later transfer to that host from
    // passing it.
    bool hostWaits = false;
    for (const CWaiting& w : g_Waiting)
        hostWaits = hostWaits || w.Host == host;
    if (g_Running < NET_MAX_TRANSFERS && RunningTo(host) < NET_MAX_TRANSFERS_PER_HOST && !hostWaits) {
        ++g_Running;
        ++g_RunningPerHost[host];
        return true;
    }
    g_Waiting.push_back(CWaiting{id, host});
    return false;
}

void NETSVC_ReleaseSlot(const std::string& host)
{
    auto it = g_RunningPerHost.find(host);
    if (it == g_RunningPerHost.end() || it->second == 0 || g_Running == 0)
        return;
    --g_Running;
    if (--it->second == 0)
        g_RunningPerHost.erase(it);
    // The slot goes to the first waiting transfer that was not cancelled
    // meanwhile and whose host has room; it holds the slot from here on.
    for (auto w = g_Waiting.begin(); w != g_Waiting.end() && g_Running < NET_MAX_TRANSFERS;) {
        CNetURL* url = FindActive(w->Id);
        if (!url) {
            w = g_Waiting.erase(w);
            continue;
        }
        if (RunningTo(w->Host) >= NET_MAX_TRANSFERS_PER_HOST) {
            ++w;
            continue;
        }
        ++g_Running;
        ++g_RunningPerHost[w->Host];
        const UINT_PTR next = w->Id;
        g_Waiting.erase(w);
        url->GrantSlot();
        g_ToBegin.push_back(next);
        std::lock_guard<std::mutex> hold(g_WakeLock);
        AnnounceLocked();
        return;
    }
}

void NETSVC_Wake(UINT_PTR id)
{
    std::lock_guard<std::mutex> hold(g_WakeLock);
    g_Woken.push_back(id);
    AnnounceLocked();
}

CProxySetting NETSVC_GetProxy()
{
    CProxySetting setting;
    if (g_ProxySelected)
        setting = g_Proxy;
    return setting;
}

void NETSVC_Log(const char* format, ...)
{
    if (!g_Log)
        return;
    char line[512];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    g_Log(line);
}

nsresult nsRepository::RegisterFactory(const nsCID& aClass, const char* aLibrary)
{
    if (!aLibrary || !*aLibrary)
        return NS_ERROR_NULL_POINTER;
    for (CRegistration& r : g_Registry)
        if (r.Class.Equals(aClass)) {
            r.Library = aLibrary;
            return NS_OK;
        }
    g_Registry.push_back(CRegistration{aClass, aLibrary});
    return NS_OK;
}

extern "C" nsresult NS_InitINetService()
{
    if (g_Window)
        return g_Thread == GetCurrentThreadId() ? NS_OK : NS_ERROR_FAILURE;
    if (!ServiceRegistered())
        return NS_ERROR_FACTORY_NOT_REGISTERED;
    if (!g_WinsockStarted) {
        WSADATA data;
        if (WSAStartup(MAKEWORD(1, 1), &data) != 0)
            return NS_ERROR_FAILURE;
        g_WinsockStarted = true;
    }
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ServiceWndProc;
    wc.hInstance = OwnModule();
    wc.lpszClassName = "NetLibServiceWnd";
    if (!RegisterClassA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return NS_ERROR_FAILURE;
    g_Window = CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    if (!g_Window)
        return NS_ERROR_FAILURE;
    // Without it a round that left work announces the next one at once.
    g_Yield = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    HANDLE yielder = g_Yield ? CreateThread(nullptr, 0, YieldThread, nullptr, 0, nullptr) : nullptr;
    if (yielder) {
        CloseHandle(yielder);
    } else if (g_Yield) {
        CloseHandle(g_Yield);
        g_Yield = nullptr;
    }
    WORKER_StartPool();
    g_Thread = GetCurrentThreadId();
    return NS_OK;
}

extern "C" nsresult NS_NewURL(nsIURL** aResult, const nsString& aSpec)
{
    if (!aResult)
        return NS_ERROR_NULL_POINTER;
    *aResult = nullptr;
    CUrlParts parts;
    if (!NETURL_Parse(aSpec.GetBuffer(), &parts))
        return NS_ERROR_MALFORMED_URI;
    CNetURL* url = new (std::nothrow) CNetURL(aSpec.GetBuffer(), parts);
    if (!url)
        return NS_ERROR_OUT_OF_MEMORY;
    *aResult = url;
    return NS_OK;
}

extern "C" int NET_SetProxyServer(int aType, const char* aHostPort)
{
    if (aType != NET_HTTP_PROXY || !aHostPort)
        return 0;
    std::string text(aHostPort);
    size_t colon = text.rfind(':');
    if (text.empty() || colon == 0 || text.find_first_of(" \t\r\n/") != std::string::npos)
        return 0;
    g_Proxy.HostPort = text;
    g_Proxy.Use = true;
    return 1;
}

extern "C" void NET_SelectProxyStyle(int aStyle)
{
    g_ProxySelected = aStyle == NET_PROXY_STYLE_MANUAL;
}

extern "C" void NS_SetLogFilePtr(void (*aLog)(const char* aText))
{
    g_Log = aLog;
}
