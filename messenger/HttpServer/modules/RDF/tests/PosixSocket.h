// The few Winsock names the peer client uses, over POSIX sockets.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

typedef int SOCKET;
typedef uint32_t DWORD;
const SOCKET INVALID_SOCKET = -1;

inline int closesocket(SOCKET s)
{
    return close(s);
}
