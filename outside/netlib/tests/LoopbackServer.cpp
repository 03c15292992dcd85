#include "LoopbackServer.h"

#include <cstdlib>
#include <cstring>

std::string CRecordedRequest::RequestLine() const
{
    return Head.substr(0, Head.find("\r\n"));
}

std::string CRecordedRequest::Header(const char* name) const
{
    size_t pos = Head.find("\r\n");
    size_t n = strlen(name);
    while (pos != std::string::npos && pos + 2 < Head.size()) {
        size_t start = pos + 2;
        size_t end = Head.find("\r\n", start);
        std::string line = Head.substr(start, end - start);
        if (line.size() > n && line[n] == ':' && _strnicmp(line.c_str(), name, n) == 0) {
            size_t value = line.find_first_not_of(' ', n + 1);
            return value == std::string::npos ? std::string() : line.substr(value);
        }
        pos = end;
    }
    return std::string();
}

bool CServerConnection::Fill()
{
    char buffer[65536];
    int n = recv(m_Socket, buffer, sizeof buffer, 0);
    if (n <= 0)
        return false;
    m_Pending.append(buffer, (size_t)n);
    return true;
}

bool CServerConnection::ReadHttpRequest(CRecordedRequest* request)
{
    size_t end;
    while ((end = m_Pending.find("\r\n\r\n")) == std::string::npos)
        if (!Fill())
            return false;
    request->Head = m_Pending.substr(0, end + 4);
    m_Pending.erase(0, end + 4);
    size_t length = (size_t)atol(request->Header("Content-Length").c_str());
    while (m_Pending.size() < length)
        if (!Fill())
            return false;
    request->Body = m_Pending.substr(0, length);
    m_Pending.erase(0, length);
    return true;
}

bool CServerConnection::ReadLine(std::string* line)
{
    size_t end;
    while ((end = m_Pending.find("\r\n")) == std::string::npos)
        if (!Fill())
            return false;
    *line = m_Pending.substr(0, end);
    m_Pending.erase(0, end + 2);
    return true;
}

bool CServerConnection::Send(const std::string& data)
{
    size_t sent = 0;
    while (sent < data.size()) {
        int n = send(m_Socket, data.data() + sent, (int)(data.size() - sent), 0);
        if (n <= 0)
            return false;
        sent += (size_t)n;
    }
    return true;
}

void CServerConnection::Hang()
{
    while (!*m_Stopping)
        Sleep(20);
}

CLoopbackServer::CLoopbackServer()
{
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
}

CLoopbackServer::~CLoopbackServer()
{
    Stop();
    WSACleanup();
}

bool CLoopbackServer::Start(Script script)
{
    m_Script = std::move(script);
    m_Listen = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    if (bind(m_Listen, (sockaddr*)&address, sizeof address) != 0 || listen(m_Listen, 64) != 0 ||
        getsockname(m_Listen, (sockaddr*)&address, &size) != 0)
        return false;
    m_Port = ntohs(address.sin_port);
    m_Acceptor = std::thread([this] { AcceptLoop(); });
    return true;
}

void CLoopbackServer::AcceptLoop()
{
    for (;;) {
        SOCKET s = accept(m_Listen, nullptr, nullptr);
        if (s == INVALID_SOCKET)
            return;
        std::lock_guard<std::mutex> hold(m_Lock);
        m_Sockets.push_back(s);
        m_Workers.emplace_back([this, s] {
            CServerConnection connection(s, &m_Stopping);
            m_Script(connection);
            shutdown(s, SD_BOTH);
        });
    }
}

void CLoopbackServer::Stop()
{
    if (m_Listen == INVALID_SOCKET)
        return;
    m_Stopping = true;
    closesocket(m_Listen);
    m_Listen = INVALID_SOCKET;
    if (m_Acceptor.joinable())
        m_Acceptor.join();
    // Scripts blocked in a read come back when their socket shuts.
    for (SOCKET s : m_Sockets)
        shutdown(s, SD_BOTH);
    for (std::thread& t : m_Workers)
        t.join();
    for (SOCKET s : m_Sockets)
        closesocket(s);
    m_Workers.clear();
    m_Sockets.clear();
}

std::string CLoopbackServer::BaseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_Port);
}

void CLoopbackServer::Record(const CRecordedRequest& request)
{
    std::lock_guard<std::mutex> hold(m_Lock);
    m_Requests.push_back(request);
}

std::vector<CRecordedRequest> CLoopbackServer::Requests()
{
    std::lock_guard<std::mutex> hold(m_Lock);
    return m_Requests;
}

std::string HttpReply(const std::string& status, const std::string& headers, const std::string& body)
{
    std::string reply = "HTTP/1.1 " + status + "\r\n" + headers;
    if (headers.find("Transfer-Encoding") == std::string::npos)
        reply += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return reply + "Connection: close\r\n\r\n" + body;
}

unsigned short ClosedPort()
{
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    bind(s, (sockaddr*)&address, sizeof address);
    getsockname(s, (sockaddr*)&address, &size);
    closesocket(s);
    return ntohs(address.sin_port);
}
