#include "HttpTestClient.h"

#include "StandinServer.h"

#include <winsock2.h>
#include <windows.h>

#include <cstdlib>

namespace {

struct CWinsock {
    CWinsock()
    {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
    }
    ~CWinsock() { WSACleanup(); }
};

// 1 once the head and as many body bytes as it announces are in.
int ParseReply(const std::string& data, CHttpReply* reply)
{
    const size_t headEnd = data.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return 0;
    reply->Head = data.substr(0, headEnd);
    reply->Status = atoi(reply->Head.c_str() + reply->Head.find(' ') + 1);
    size_t length = 0;
    const size_t at = reply->Head.find("Content-Length: ");
    if (at != std::string::npos)
        length = strtoul(reply->Head.c_str() + at + 16, nullptr, 10);
    if (data.size() < headEnd + 4 + length)
        return 0;
    reply->Body = data.substr(headEnd + 4, length);
    return 1;
}

}  // namespace

int HttpTest_Send(int port, const std::string& method, const std::string& target,
                  const std::vector<std::string>& headerLines, const std::string& body, CHttpReply* reply)
{
    static CWinsock winsock;
    *reply = CHttpReply();
    std::string request = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port)
        + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    for (const std::string& line : headerLines)
        request += line + "\r\n";
    request += "\r\n" + body;

    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET)
        return 0;
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<u_short>(port));
    // The connection completes in the listen backlog; the stand-in accepts
    // it at its next step.
    int ok = connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    u_long nonBlocking = 1;
    ioctlsocket(s, FIONBIO, &nonBlocking);
    size_t sent = 0;
    std::string data;
    int complete = 0;
    const DWORD start = GetTickCount();
    while (ok && GetTickCount() - start < 10000) {
        Standin_Step();
        if (sent < request.size()) {
            const int n = send(s, request.data() + sent, static_cast<int>(request.size() - sent), 0);
            if (n > 0)
                sent += static_cast<size_t>(n);
        }
        char buffer[4096];
        const int n = recv(s, buffer, sizeof buffer, 0);
        if (n > 0)
            data.append(buffer, static_cast<size_t>(n));
        if (ParseReply(data, reply)) {
            complete = 1;
            break;
        }
        if (n == 0 || (n < 0 && WSAGetLastError() != WSAEWOULDBLOCK))
            ok = 0;
        else if (n < 0)
            Sleep(1);
    }
    closesocket(s);
    return complete;
}
