#include "PlainRelay.h"

#include <ws2tcpip.h>

CPlainRelay::CPlainRelay()
{
    m_Listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(m_Listener, SOMAXCONN);
    int length = sizeof address;
    getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_Port = ntohs(address.sin_port);
    m_Thread = std::thread([this] { Serve(); });
}

CPlainRelay::~CPlainRelay()
{
    m_Stop = true;
    m_Thread.join();
    for (const Member& member : m_Members)
        closesocket(member.Socket);
    closesocket(m_Listener);
}

void CPlainRelay::Serve()
{
    while (!m_Stop) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(m_Listener, &readable);
        for (const Member& member : m_Members)
            FD_SET(member.Socket, &readable);
        timeval wait = {0, 50000};
        if (select(0, &readable, nullptr, nullptr, &wait) <= 0)
            continue;
        if (FD_ISSET(m_Listener, &readable)) {
            SOCKET s = accept(m_Listener, nullptr, nullptr);
            if (s != INVALID_SOCKET) {
                BOOL on = TRUE;
                setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
                send(s, "success\r\n", 9, 0);
                m_Members.push_back({s, std::string()});
            }
        }
        for (size_t i = 0; i < m_Members.size(); ++i) {
            if (!FD_ISSET(m_Members[i].Socket, &readable))
                continue;
            char chunk[16384];
            int got = recv(m_Members[i].Socket, chunk, sizeof chunk, 0);
            if (got <= 0)
                continue;
            std::string& pending = m_Members[i].Pending;
            pending.append(chunk, static_cast<size_t>(got));
            size_t end = pending.rfind("\r\n");
            if (end == std::string::npos)
                continue;
            for (const Member& to : m_Members)
                send(to.Socket, pending.data(), static_cast<int>(end + 2), 0);
            pending.erase(0, end + 2);
        }
    }
}
