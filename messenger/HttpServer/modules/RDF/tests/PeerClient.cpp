#include "PeerClient.h"

#include "Base64.h"

#include <chrono>
#include <thread>

SOCKET Peer_Connect(int port, int receiveBuffer, const char* from)
{
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET)
        return s;
    // The window is agreed at connect time, so the buffer is set before.
    if (receiveBuffer)
        setsockopt(s, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&receiveBuffer), sizeof(receiveBuffer));
#ifdef _WIN32
    DWORD timeout = 15000;
#else
    timeval timeout = {15, 0};
#endif
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof(timeout));
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    if (from) {
        addr.sin_addr.s_addr = inet_addr(from);
        if (bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
            closesocket(s);
            return INVALID_SOCKET;
        }
    }
    addr.sin_port = htons(static_cast<u_short>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        closesocket(s);
        return INVALID_SOCKET;
    }
    return s;
}

std::string Peer_Talk(int port, const std::vector<std::string>& chunks, DWORD pauseMs, size_t readSize)
{
    std::string raw;
    SOCKET s = Peer_Connect(port);
    if (s == INVALID_SOCKET)
        return raw;
    for (size_t i = 0; i < chunks.size(); ++i) {
        if (i > 0 && pauseMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        if (send(s, chunks[i].data(), static_cast<int>(chunks[i].size()), 0) < 0)
            break;  // a refusal may close before everything is sent
    }
    std::vector<char> buffer(readSize);
    int got;
    while ((got = recv(s, buffer.data(), static_cast<int>(buffer.size()), 0)) > 0)
        raw.append(buffer.data(), static_cast<size_t>(got));
    closesocket(s);
    return raw;
}

std::string Peer_RequestText(const std::string& method, const std::string& path, const HeaderList& headers,
                             const std::string& body)
{
    std::string text = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    for (const auto& h : headers)
        text += h.first + ": " + h.second + "\r\n";
    if (!body.empty() || method == "PUT")
        text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return text + "\r\n" + body;
}

HeaderList Peer_Headers(const std::string& senderId, const std::string& senderNumber, const std::string& toId,
                        const std::string& toQpn, const std::string& authKey)
{
    HeaderList headers = {
        {"Content-Type", "quill/rdf"}, {"id", senderId}, {"QPN", senderNumber},
        {"Toid", toId}, {"ToQPN", toQpn}, {"MSGR-VER", "2.2"},
    };
    if (!authKey.empty())
        headers.push_back({"AuthKey", authKey});
    return headers;
}

std::string Peer_Base64(const std::string& bytes)
{
    std::string code(Base64_EncodedSize(bytes.size()), '\0');
    code.resize(Base64_Encode(bytes.data(), bytes.size(), &code[0]) - 1);
    return code;
}
