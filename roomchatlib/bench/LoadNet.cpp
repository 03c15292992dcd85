#include "LoadNet.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>
#endif

#include <cstring>

#ifdef _WIN32

namespace {

bool WouldBlock()
{
    return WSAGetLastError() == WSAEWOULDBLOCK;
}

bool SetNonBlocking(LoadSocket socket)
{
    u_long on = 1;
    return ioctlsocket(socket, FIONBIO, &on) == 0;
}

}  // namespace

bool LoadNet_Start()
{
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

long LoadNet_Send(LoadSocket socket, const char* data, size_t size)
{
    int sent = send(socket, data, static_cast<int>(size), 0);
    if (sent == SOCKET_ERROR)
        return WouldBlock() ? LOADNET_WOULDBLOCK : LOADNET_FAILED;
    return sent;
}

long LoadNet_Receive(LoadSocket socket, char* data, size_t size)
{
    int got = recv(socket, data, static_cast<int>(size), 0);
    if (got == SOCKET_ERROR)
        return WouldBlock() ? LOADNET_WOULDBLOCK : LOADNET_FAILED;
    return got;
}

int LoadNet_Poll(LoadPollFd* sockets, size_t count, int timeoutMs)
{
    return WSAPoll(sockets, static_cast<ULONG>(count), timeoutMs);
}

void LoadNet_Close(LoadSocket socket)
{
    closesocket(socket);
}

void LoadNet_Sleep(unsigned ms)
{
    Sleep(ms);
}

long long LoadNet_NowUs()
{
    static const long long frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart / frequency * 1000000 + counter.QuadPart % frequency * 1000000 / frequency;
}

double LoadNet_ProcessSeconds()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto seconds = [](const FILETIME& t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

#else

namespace {

bool WouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

bool SetNonBlocking(LoadSocket socket)
{
    return fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK) == 0;
}

}  // namespace

bool LoadNet_Start()
{
    return true;
}

long LoadNet_Send(LoadSocket socket, const char* data, size_t size)
{
    ssize_t sent = send(socket, data, size, MSG_NOSIGNAL);
    if (sent < 0)
        return WouldBlock() ? LOADNET_WOULDBLOCK : LOADNET_FAILED;
    return static_cast<long>(sent);
}

long LoadNet_Receive(LoadSocket socket, char* data, size_t size)
{
    ssize_t got = recv(socket, data, size, 0);
    if (got < 0)
        return WouldBlock() ? LOADNET_WOULDBLOCK : LOADNET_FAILED;
    return static_cast<long>(got);
}

int LoadNet_Poll(LoadPollFd* sockets, size_t count, int timeoutMs)
{
    return poll(sockets, count, timeoutMs);
}

void LoadNet_Close(LoadSocket socket)
{
    close(socket);
}

void LoadNet_Sleep(unsigned ms)
{
    usleep(ms * 1000);
}

long long LoadNet_NowUs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

double LoadNet_ProcessSeconds()
{
    timespec used;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

#endif

LoadSocket LoadNet_Connect(unsigned short port, bool nonBlocking)
{
    LoadSocket s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == LoadNoSocket)
        return LoadNoSocket;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int on = 1;
    if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on) != 0 ||
        (nonBlocking && !SetNonBlocking(s))) {
        LoadNet_Close(s);
        return LoadNoSocket;
    }
    return s;
}

bool LoadNet_SendAll(LoadSocket socket, const char* data, size_t size)
{
    while (size > 0) {
        long sent = LoadNet_Send(socket, data, size);
        if (sent == LOADNET_FAILED)
            return false;
        if (sent == LOADNET_WOULDBLOCK) {
            LoadPollFd entry = {};
            entry.fd = socket;
            entry.events = POLLOUT;
            LoadNet_Poll(&entry, 1, 100);
            continue;
        }
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}
