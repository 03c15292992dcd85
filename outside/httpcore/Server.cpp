// The listening socket and the step that moves every connection along.
#include "Connection.h"

#include <memory>
#include <ws2tcpip.h>

namespace {

// Beyond this many, new clients wait in the listen backlog.
const size_t kMaxConnections = 256;

bool g_Running = false;
SOCKET g_Listener = INVALID_SOCKET;
std::vector<std::unique_ptr<CConnection>> g_Connections;

void SetNonBlocking(SOCKET s)
{
    u_long on = 1;
    ioctlsocket(s, FIONBIO, &on);
}

void Stop()
{
    g_Connections.clear();
    if (g_Listener != INVALID_SOCKET)
        closesocket(g_Listener);
    g_Listener = INVALID_SOCKET;
    Config_Release();
    WSACleanup();
    g_Running = false;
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
    int len = sizeof addr;
    if (getsockname(g_Listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return false;
    *port = ntohs(addr.sin_port);
    return true;
}

bool AcceptOne()
{
    sockaddr_in peer = {};
    int len = sizeof peer;
    SOCKET s = accept(g_Listener, reinterpret_cast<sockaddr*>(&peer), &len);
    if (s == INVALID_SOCKET)
        return false;
    SetNonBlocking(s);
    BOOL noDelay = TRUE;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof noDelay);
    char ip[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &peer.sin_addr, ip, sizeof ip);
    g_Connections.push_back(std::make_unique<CConnection>(s, ip));
    return true;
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
    if (!g_Running)
        return 0;
    bool worked = false;
    while (g_Connections.size() < kMaxConnections && AcceptOne())
        worked = true;
    DWORD now = GetTickCount();
    for (size_t i = 0; i < g_Connections.size();) {
        if (g_Connections[i]->Step(now, &worked)) {
            ++i;
        } else {
            g_Connections.erase(g_Connections.begin() + static_cast<std::ptrdiff_t>(i));
            worked = true;
        }
    }
    return worked ? 1 : 0;
}

void httpd_close(void)
{
    if (g_Running)
        Stop();
}
