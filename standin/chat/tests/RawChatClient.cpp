#include "RawChatClient.h"

#include <windows.h>

CRawChatClient::CRawChatClient(int port, int receiveBuffer) : m_Socket(INVALID_SOCKET), m_Reader(16 * 1024 * 1024)
{
    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0)
        setsockopt(s, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&receiveBuffer), sizeof receiveBuffer);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        closesocket(s);
        return;
    }
    BOOL on = TRUE;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
    m_Socket = s;
}

CRawChatClient::~CRawChatClient()
{
    if (m_Socket != INVALID_SOCKET)
        closesocket(m_Socket);
}

void CRawChatClient::Send(const std::string& command, const ChatItems& items)
{
    CPPCPParser message(command.c_str(), nullptr, 0);
    for (const auto& item : items)
        message.AddValue(item.first.c_str(), item.second.c_str(), item.second.empty() ? 0 : static_cast<int>(item.second.size()));
    char* text = nullptr;
    int length = 0;
    message.GetURL(&text, &length, 1);
    SendBytes(std::string(text, static_cast<size_t>(length)));
}

void CRawChatClient::SendBytes(const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size() && m_Socket != INVALID_SOCKET) {
        int n = send(m_Socket, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
        if (n <= 0)
            return;
        sent += static_cast<size_t>(n);
    }
}

bool CRawChatClient::ReadFor(int timeoutMs)
{
    if (m_Socket == INVALID_SOCKET || m_Closed)
        return false;
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(m_Socket, &readable);
    timeval wait = {timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    if (select(0, &readable, nullptr, nullptr, &wait) <= 0)
        return true;
    char chunk[65536];
    const int got = recv(m_Socket, chunk, sizeof chunk, 0);
    if (got <= 0) {
        m_Closed = true;
        return false;
    }
    m_Reader.Append(chunk, static_cast<size_t>(got));
    std::string message;
    size_t lineLength = 0;
    while (m_Reader.Next(&message, &lineLength) == 1)
        m_Received.push_back(message);
    return true;
}

namespace {

std::string CommandOf(const std::string& text)
{
    CPPCPParser parsed;
    return parsed.SetURL(text.c_str()) ? parsed.GetCommand() : std::string();
}

}  // namespace

std::unique_ptr<CPPCPParser> CRawChatClient::Expect(const std::string& command, int timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        for (auto it = m_Received.begin(); it != m_Received.end(); ++it) {
            if (CommandOf(*it) == command) {
                std::unique_ptr<CPPCPParser> found(new CPPCPParser(it->c_str()));
                m_Received.erase(it);
                return found;
            }
        }
        const DWORD spent = GetTickCount() - start;
        if (spent >= static_cast<DWORD>(timeoutMs) || !ReadFor(static_cast<int>(static_cast<DWORD>(timeoutMs) - spent)))
            return nullptr;
    }
}

bool CRawChatClient::Holds(const std::string& command) const
{
    for (const std::string& text : m_Received) {
        if (CommandOf(text) == command)
            return true;
    }
    return false;
}

bool CRawChatClient::WaitClosed(int timeoutMs)
{
    const DWORD start = GetTickCount();
    while (!m_Closed && GetTickCount() - start < static_cast<DWORD>(timeoutMs))
        ReadFor(50);
    return m_Closed;
}

std::string CRawChatClient::Pending() const
{
    std::string list;
    for (const std::string& text : m_Received)
        list += CommandOf(text) + " ";
    return list.empty() ? "(nothing)" : list;
}

std::string Chat_Value(const CPPCPParser& message, const char* key)
{
    char* value = nullptr;
    int length = 0;
    if (!message.GetValue(key, &value, &length) || value == nullptr)
        return "<missing>";
    return std::string(value, static_cast<size_t>(length));
}
