// The listening socket and the step that moves every connection along.
#include "Connection.h"

#include <algorithm>
#include <memory>
#include <ws2tcpip.h>

namespace {

// Beyond this many, new clients wait in the listen backlog unless one that
// is still waiting for its head can give way.
const size_t kMaxConnections = 256;
// A client whose connections keep failing before they are accepted must not
// keep the step in its accept loop.
const int kAcceptTries = 64;

// A step begins no new work after 15 ms, so that the thread's own messages
// wait little longer than that.
const httpd_limits_rec kDefaultLimits = {10000, 10000, 128, 15};

bool g_Running = false;
SOCKET g_Listener = INVALID_SOCKET;
std::vector<std::unique_ptr<CConnection>> g_Connections;
httpd_limits_rec g_Limits = kDefaultLimits;
HWND g_NotifyWindow = nullptr;
UINT g_NotifyMessage = 0;
// Where the last step ran out of time: the next one begins there, so that
// the connections late in the list get their turn too.
size_t g_NextStep = 0;

// Room for every socket of the core in one select.
struct CSocketSet {
    u_int Count = 0;
    SOCKET Sockets[kMaxConnections + 1];
    fd_set* Set() { return reinterpret_cast<fd_set*>(this); }
    bool Has(SOCKET s) const { return std::find(Sockets, Sockets + Count, s) != Sockets + Count; }
};

CTimeLimits TimeLimits()
{
    return {g_Limits.head_ms, g_Limits.idle_ms};
}

void SetNonBlocking(SOCKET s)
{
    u_long on = 1;
    ioctlsocket(s, FIONBIO, &on);
}

// A connection's notices. The listener asks for accepts alone, and an
// accepted socket starts with the listener's: one answered and closed in
// its first step then leaves no notices behind to be handled for nothing.
const long kConnectionEvents = FD_READ | FD_WRITE | FD_CLOSE;

void Select(SOCKET s, long events)
{
    WSAAsyncSelect(s, g_NotifyWindow, g_NotifyMessage, events);
}

// Ticks compare across the counter's wrap.
bool OutOfTime(DWORD deadline)
{
    return static_cast<LONG>(GetTickCount() - deadline) >= 0;
}

// What is left of the time until the deadline, for a connection's sending.
DWORD TimeLeft(DWORD deadline)
{
    const LONG left = static_cast<LONG>(deadline - GetTickCount());
    return left > 0 ? static_cast<DWORD>(left) : 0;
}

size_t IndexOf(const CConnection* c)
{
    size_t i = 0;
    while (g_Connections[i].get() != c)
        ++i;
    return i;
}

void Stop()
{
    g_Connections.clear();
    g_NextStep = 0;
    if (g_Listener != INVALID_SOCKET)
        closesocket(g_Listener);
    g_Listener = INVALID_SOCKET;
    Config_Release();
    WSACleanup();
    g_Running = false;
    g_NotifyWindow = nullptr;
}

bool Listen(const char* address, int32_t* port)
{
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
    if (address && *address && inet_pton(AF_INET, address, &addr.sin_addr) != 1)
        return false;
    g_Listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (g_Listener == INVALID_SOCKET)
        return false;
    // Without it Windows lets a second server bind the same port and
    // silently share it.
    BOOL exclusive = TRUE;
    setsockopt(g_Listener, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&exclusive),
               sizeof exclusive);
    addr.sin_port = htons(static_cast<u_short>(*port));
    if (*port < 0 || *port > 65535
        || bind(g_Listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || listen(g_Listener, SOMAXCONN) != 0)
        return false;
    SetNonBlocking(g_Listener);
    // Responses are written whole; what goes out should leave at once.
    BOOL noDelay = TRUE;
    setsockopt(g_Listener, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof noDelay);
    int len = sizeof addr;
    if (getsockname(g_Listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return false;
    *port = ntohs(addr.sin_port);
    return true;
}

size_t ConnectionsFrom(const char* ip)
{
    size_t count = 0;
    for (const auto& c : g_Connections)
        count += c->Ip() == ip;
    return count;
}

// Closes the connection that has waited longest for its request head, so
// that clients trickling heads cannot keep everyone else out.
bool GiveWay()
{
    auto oldest = g_Connections.end();
    DWORD oldestSince = 0;
    const DWORD now = GetTickCount();
    for (auto it = g_Connections.begin(); it != g_Connections.end(); ++it) {
        DWORD since = 0;
        if ((*it)->WaitingForHead(&since) && (oldest == g_Connections.end() || now - since > now - oldestSince)) {
            oldest = it;
            oldestSince = since;
        }
    }
    if (oldest == g_Connections.end())
        return false;
    g_Connections.erase(oldest);
    return true;
}

// Steps the connection at i, sending until the deadline; false when it is
// over and was removed.
bool StepAt(size_t i, DWORD now, bool readable, DWORD deadline, bool* worked)
{
    if (g_Connections[i]->Step(now, readable, TimeLeft(deadline), worked))
        return true;
    g_Connections.erase(g_Connections.begin() + static_cast<std::ptrdiff_t>(i));
    *worked = true;
    return false;
}

// Accepts what waits in the backlog until the deadline (one at least). Once
// the backlog is empty or the core full: 1 when a connection came or went,
// 0 when none did. 2 when it stopped for time or tries while more may wait
// (no notice may come for those). A notice names the listener once however many wait,
// so one taken per notice would leave a client behind a flood of resets
// waiting for hundreds of notices.
int AcceptAll(DWORD deadline)
{
    bool worked = false;
    for (int tries = 0;; ++tries) {
        if (tries == kAcceptTries || (tries > 0 && OutOfTime(deadline)))
            return 2;
        if (g_Connections.size() >= kMaxConnections && !GiveWay())
            break;
        sockaddr_in peer = {};
        int len = sizeof peer;
        SOCKET s = accept(g_Listener, reinterpret_cast<sockaddr*>(&peer), &len);
        if (s == INVALID_SOCKET) {
            // A connection reset before it was taken fails on its own; the
            // rest of the backlog is still there.
            if (WSAGetLastError() == WSAEWOULDBLOCK)
                break;
            continue;
        }
        worked = true;
        char ip[INET_ADDRSTRLEN] = "";
        inet_ntop(AF_INET, &peer.sin_addr, ip, sizeof ip);
        if (ConnectionsFrom(ip) >= g_Limits.per_address) {
            closesocket(s);
            continue;
        }
        // Non-blocking mode and TCP_NODELAY come from the listener with the
        // socket; every socket call is dear under Wine.
        if (!g_NotifyWindow)
            SetNonBlocking(s);
        g_Connections.push_back(std::make_unique<CConnection>(s, ip, GetTickCount()));
        // A client sends its request right after connecting: reading it now
        // saves waiting for the notice.
        bool stepped = false;
        // Asked for only now, a notice still comes for what arrived since.
        if (StepAt(g_Connections.size() - 1, GetTickCount(), true, deadline, &stepped) && g_NotifyWindow)
            Select(s, kConnectionEvents);
    }
    return worked ? 1 : 0;
}

} // namespace

int httpd_init(httpd_start_rec* start, module** modules)
{
    if (g_Running || !start)
        return 0;
    WSADATA wsa;
    if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0)
        return 0;
    g_Running = true;
    std::string error;
    if (!Config_Read(start, modules, &error)) {
        ap_log_rerror(APLOG_MARK, APLOG_ERR, nullptr, "configuration: %s", error.c_str());
        Stop();
        return 0;
    }
    if (!Listen(start->bind_address, &start->port)) {
        ap_log_rerror(APLOG_MARK, APLOG_ERR, nullptr, "cannot listen on port %d: %d", static_cast<int>(start->port),
                      WSAGetLastError());
        Stop();
        return 0;
    }
    return 1;
}

int httpd(void)
{
    return httpd_until(GetTickCount() + g_Limits.step_ms);
}

int httpd_until(unsigned long deadline)
{
    if (!g_Running)
        return 0;
    // One select finds the sockets with something to do, so that quiet
    // ones cost no call each.
    CSocketSet readable, writable;
    readable.Sockets[readable.Count++] = g_Listener;
    for (const auto& c : g_Connections) {
        if (c->WantsRead())
            readable.Sockets[readable.Count++] = c->Socket();
        if (c->WantsWrite())
            writable.Sockets[writable.Count++] = c->Socket();
    }
    timeval zero = {0, 0};
    if (select(0, readable.Set(), writable.Count ? writable.Set() : nullptr, nullptr, &zero) < 0) {
        readable.Count = 0;
        writable.Count = 0;
    }
    std::vector<CConnection*> due;
    const size_t count = g_Connections.size();
    for (size_t k = 0; k < count; ++k) {
        CConnection* c = g_Connections[(g_NextStep + k) % count].get();
        if (readable.Has(c->Socket()) || writable.Has(c->Socket()))
            due.push_back(c);
    }
    bool worked = false;
    for (size_t k = 0; k < due.size(); ++k) {
        // Only a connection's own step removes it, so the rest are still
        // there, perhaps moved up.
        const size_t i = IndexOf(due[k]);
        if (k > 0 && OutOfTime(deadline)) {
            g_NextStep = i;
            break;
        }
        StepAt(i, GetTickCount(), readable.Has(due[k]->Socket()), deadline, &worked);
    }
    // The backlog gets one connection each step even when the others took
    // the time.
    if (readable.Has(g_Listener) && AcceptAll(deadline))
        worked = true;
    const DWORD now = GetTickCount();
    const CTimeLimits limits = TimeLimits();
    for (size_t i = 0; i < g_Connections.size();) {
        if (g_Connections[i]->Expired(now, limits)) {
            g_Connections.erase(g_Connections.begin() + static_cast<std::ptrdiff_t>(i));
            worked = true;
            continue;
        }
        ++i;
    }
    return worked ? 1 : 0;
}

int httpd_socket(uintptr_t socket, long events)
{
    return httpd_socket_until(socket, events, GetTickCount() + g_Limits.step_ms);
}

int httpd_socket_until(uintptr_t socket, long events, unsigned long deadline)
{
    if (!g_Running)
        return 0;
    const SOCKET s = static_cast<SOCKET>(socket);
    if (s == g_Listener)
        return AcceptAll(deadline);
    for (size_t i = 0; i < g_Connections.size(); ++i) {
        if (g_Connections[i]->Socket() == s) {
            bool worked = false;
            if (StepAt(i, GetTickCount(), (events & (FD_READ | FD_CLOSE)) != 0, deadline, &worked)
                && g_Connections[i]->SendsOn())
                return 2;
            return worked ? 1 : 0;
        }
    }
    return 0;
}

int httpd_notify(void* window, unsigned int message)
{
    g_NotifyWindow = static_cast<HWND>(window);
    g_NotifyMessage = message;
    if (!g_Running)
        return 1;
    Select(g_Listener, FD_ACCEPT);
    for (const auto& c : g_Connections)
        Select(c->Socket(), kConnectionEvents);
    return 1;
}

void httpd_set_limits(const httpd_limits_rec* limits)
{
    g_Limits = kDefaultLimits;
    if (!limits)
        return;
    if (limits->head_ms)
        g_Limits.head_ms = limits->head_ms;
    if (limits->idle_ms)
        g_Limits.idle_ms = limits->idle_ms;
    if (limits->per_address)
        g_Limits.per_address = limits->per_address;
    if (limits->step_ms)
        g_Limits.step_ms = limits->step_ms;
}

void httpd_close(void)
{
    if (g_Running)
        Stop();
}
