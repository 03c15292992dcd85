#include "BenchServer.h"

#include <ws2tcpip.h>

#include <cstdlib>
#include <cstring>

namespace {

const char kReply[] = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\nok";

// Reads one request (head and Content-Length body); false when the
// connection ends first.
bool ReadRequest(SOCKET s, std::string* pending)
{
    size_t headEnd;
    while ((headEnd = pending->find("\r\n\r\n")) == std::string::npos) {
        char buffer[4096];
        const int got = recv(s, buffer, sizeof(buffer), 0);
        if (got <= 0)
            return false;
        pending->append(buffer, static_cast<size_t>(got));
    }
    size_t length = 0;
    for (size_t at = 0; at < headEnd;) {
        const size_t end = pending->find("\r\n", at);
        if (!_strnicmp(pending->c_str() + at, "Content-Length:", 15))
            length = strtoul(pending->c_str() + at + 15, nullptr, 10);
        at = end + 2;
    }
    const size_t total = headEnd + 4 + length;
    while (pending->size() < total) {
        char buffer[4096];
        const int got = recv(s, buffer, sizeof(buffer), 0);
        if (got <= 0)
            return false;
        pending->append(buffer, static_cast<size_t>(got));
    }
    pending->erase(0, total);
    return true;
}

}  // namespace

CBenchServer::~CBenchServer()
{
    Stop();
}

bool CBenchServer::Start()
{
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    m_Listen = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof(address);
    if (m_Listen == INVALID_SOCKET || bind(m_Listen, reinterpret_cast<sockaddr*>(&address), sizeof(address))
        || listen(m_Listen, SOMAXCONN) || getsockname(m_Listen, reinterpret_cast<sockaddr*>(&address), &size))
        return false;
    m_Port = ntohs(address.sin_port);
    m_Acceptor = std::thread(&CBenchServer::AcceptLoop, this);
    return true;
}

void CBenchServer::Stop()
{
    if (m_Listen != INVALID_SOCKET) {
        closesocket(m_Listen);
        m_Listen = INVALID_SOCKET;
    }
    if (m_Acceptor.joinable())
        m_Acceptor.join();
}

std::string CBenchServer::BaseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_Port);
}

void CBenchServer::AcceptLoop()
{
    for (;;) {
        const SOCKET s = accept(m_Listen, nullptr, nullptr);
        if (s == INVALID_SOCKET)
            return;
        ++m_Connections;
        const int open = ++m_Open;
        int peak = m_PeakOpen;
        while (open > peak && !m_PeakOpen.compare_exchange_weak(peak, open)) {
        }
        std::thread(&CBenchServer::Serve, this, s).detach();
    }
}

void CBenchServer::Serve(SOCKET s)
{
    std::string pending;
    while (ReadRequest(s, &pending)) {
        if (send(s, kReply, sizeof(kReply) - 1, 0) != static_cast<int>(sizeof(kReply) - 1))
            break;
    }
    closesocket(s);
    --m_Open;
}
