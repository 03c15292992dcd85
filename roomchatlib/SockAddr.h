// An IPv4 socket address, exactly a sockaddr_in, with host-order accessors.
#pragma once

#include "RoomChatLibApi.h"

#include <winsock2.h>

class ROOMCHATLIB_API CSockAddr {
public:
    CSockAddr();
    CSockAddr(const CSockAddr& other) = default;
    CSockAddr(const sockaddr& address);
    CSockAddr(const sockaddr_in& address);
    CSockAddr(u_short port, u_long address);

    CSockAddr& operator=(const CSockAddr& other) = default;
    CSockAddr& operator=(const sockaddr& address);
    CSockAddr& operator=(const sockaddr_in& address);

    void Set(u_short port, u_long address);
    u_short Port() const;
    void Port(u_short port);
    u_long Addr() const;
    void Addr(u_long address);
    // At most 15 characters and a NUL.
    void GetAddr(char* text) const;

    operator sockaddr() const;
    operator sockaddr_in() const { return m_Address; }
    operator sockaddr*() { return reinterpret_cast<sockaddr*>(&m_Address); }
    operator const sockaddr*() const { return reinterpret_cast<const sockaddr*>(&m_Address); }
    operator sockaddr_in*() { return &m_Address; }

private:
    sockaddr_in m_Address;
};
