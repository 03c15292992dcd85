#include "SockAddr.h"

#include <cstdio>
#include <cstring>

CSockAddr::CSockAddr() : m_Address()
{
    m_Address.sin_family = AF_INET;
}

CSockAddr::CSockAddr(const sockaddr& address) : m_Address()
{
    *this = address;
}

CSockAddr::CSockAddr(const sockaddr_in& address) : m_Address(address) {}

CSockAddr::CSockAddr(u_short port, u_long address) : m_Address()
{
    Set(port, address);
}

CSockAddr& CSockAddr::operator=(const sockaddr& address)
{
    memcpy(&m_Address, &address, sizeof m_Address);
    return *this;
}

CSockAddr& CSockAddr::operator=(const sockaddr_in& address)
{
    m_Address = address;
    return *this;
}

void CSockAddr::Set(u_short port, u_long address)
{
    m_Address.sin_family = AF_INET;
    Port(port);
    Addr(address);
}

u_short CSockAddr::Port() const
{
    return ntohs(m_Address.sin_port);
}

void CSockAddr::Port(u_short port)
{
    m_Address.sin_port = htons(port);
}

u_long CSockAddr::Addr() const
{
    return ntohl(m_Address.sin_addr.s_addr);
}

void CSockAddr::Addr(u_long address)
{
    m_Address.sin_addr.s_addr = htonl(address);
}

void CSockAddr::GetAddr(char* text) const
{
    if (!text)
        return;
    u_long a = Addr();
    snprintf(text, 16, "%lu.%lu.%lu.%lu", (a >> 24) & 255, (a >> 16) & 255, (a >> 8) & 255, a & 255);
}

CSockAddr::operator sockaddr() const
{
    sockaddr address;
    memcpy(&address, &m_Address, sizeof address);
    return address;
}
