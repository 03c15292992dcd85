#include "StreamSocket.h"

#include <climits>

namespace {

const long ConnectedEvents = FD_READ | FD_WRITE | FD_CLOSE;

}  // namespace

CStreamSocket::CStreamSocket()
    : m_Socket(INVALID_SOCKET), m_LastError(0), m_Receiver(nullptr), m_UserValue(0),
      m_State(STATE_CLOSED)
{
}

CStreamSocket::CStreamSocket(SOCKET socket, CStreamCallback* receiver, int userValue)
    : m_Socket(socket), m_LastError(0), m_Receiver(receiver), m_UserValue(userValue),
      m_State(STATE_CONNECTED)
{
    Register(m_Socket, WSC_KIND_SOCKET);
    SelectEvents(ConnectedEvents);
}

CStreamSocket::~CStreamSocket()
{
    if (m_Socket != INVALID_SOCKET)
        Close();
}

int CStreamSocket::Result(int error)
{
    m_LastError = error;
    return error;
}

int CStreamSocket::SelectEvents(long events)
{
    if (WSAAsyncSelect(m_Socket, GetEventWindow(), WSC_MSG_SOCKET, events) == SOCKET_ERROR)
        return Result(WSAGetLastError());
    return Result(0);
}

int CStreamSocket::Open()
{
    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    if (s == INVALID_SOCKET)
        return Result(WSAGetLastError());
    u_long nonBlocking = 1;
    if (ioctlsocket(s, FIONBIO, &nonBlocking) == SOCKET_ERROR) {
        int error = WSAGetLastError();
        closesocket(s);
        return Result(error);
    }
    m_Socket = s;
    Register(m_Socket, WSC_KIND_SOCKET);
    return Result(0);
}

int CStreamSocket::Bind(const CSockAddr& address)
{
    if (m_Socket == INVALID_SOCKET && Open() != 0)
        return m_LastError;
    if (bind(m_Socket, address, sizeof(sockaddr_in)) == SOCKET_ERROR)
        return Result(WSAGetLastError());
    return Result(0);
}

int CStreamSocket::GetSockOpt(int level, int option, char* value, int* length)
{
    if (m_Socket == INVALID_SOCKET && Open() != 0)
        return m_LastError;
    if (getsockopt(m_Socket, level, option, value, length) == SOCKET_ERROR)
        return Result(WSAGetLastError());
    return Result(0);
}

int CStreamSocket::SetSockOpt(int level, int option, const char* value, int length)
{
    if (m_Socket == INVALID_SOCKET && Open() != 0)
        return m_LastError;
    if (setsockopt(m_Socket, level, option, value, length) == SOCKET_ERROR)
        return Result(WSAGetLastError());
    return Result(0);
}

int CStreamSocket::IoctlSocket(long command, u_long* argument)
{
    if (m_Socket == INVALID_SOCKET && Open() != 0)
        return m_LastError;
    if (ioctlsocket(m_Socket, command, argument) == SOCKET_ERROR)
        return Result(WSAGetLastError());
    return Result(0);
}

int CStreamSocket::Connect(const CSockAddr& address)
{
    if (m_Socket == INVALID_SOCKET && Open() != 0)
        return m_LastError;
    if (SelectEvents(FD_CONNECT) != 0)
        return m_LastError;
    if (connect(m_Socket, address, sizeof(sockaddr_in)) == SOCKET_ERROR) {
        int error = WSAGetLastError();
        if (error == WSAEWOULDBLOCK)
            m_State = STATE_CONNECTING;
        return Result(error);
    }
    // Receivers wait for the connect event in every case, so an immediate
    // success is announced the same way.
    m_State = STATE_CONNECTING;
    PostMessageA(GetEventWindow(), WSC_MSG_SOCKET, m_Socket, WSAMAKESELECTREPLY(FD_CONNECT, 0));
    return Result(0);
}

int CStreamSocket::Listen(const CSockAddr& address, int backlog)
{
    if (Bind(address) != 0)
        return m_LastError;
    if (listen(m_Socket, backlog) == SOCKET_ERROR)
        return Result(WSAGetLastError());
    if (SelectEvents(FD_ACCEPT) != 0)
        return m_LastError;
    m_State = STATE_LISTENING;
    return Result(0);
}

CStreamSocket* CStreamSocket::Accept(CStreamCallback* receiver, int userValue, CSockAddr* peer)
{
    sockaddr_in address = {};
    int length = sizeof address;
    SOCKET s = accept(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
    if (s == INVALID_SOCKET) {
        Result(WSAGetLastError());
        return nullptr;
    }
    Result(0);
    if (peer)
        *peer = address;
    return new CStreamSocket(s, receiver, userValue);
}

int CStreamSocket::SendRest(PendingSend* entry, int flags)
{
    while (entry->Remaining > 0) {
        int chunk = entry->Remaining > INT_MAX ? INT_MAX : static_cast<int>(entry->Remaining);
        int sent = send(m_Socket, entry->Position, chunk, flags);
        if (sent == SOCKET_ERROR)
            return WSAGetLastError();
        entry->Position += sent;
        entry->Remaining -= static_cast<size_t>(sent);
    }
    return 0;
}

int CStreamSocket::Send(char* buffer, size_t length, int flags)
{
    if (m_State != STATE_CONNECTED)
        return Result(WSAENOTCONN);
    // Bytes never overtake earlier ones that are still queued.
    if (!m_Pending.empty()) {
        AddTail(buffer, buffer, length);
        return Result(WSAEWOULDBLOCK);
    }
    PendingSend entry = {buffer, buffer, length};
    int error = SendRest(&entry, flags);
    if (error == WSAEWOULDBLOCK)
        AddTail(entry.Start, entry.Position, entry.Remaining);
    return Result(error);
}

int CStreamSocket::TakeOverSend(char* buffer, size_t length, size_t sent, int error)
{
    if (error == WSAEWOULDBLOCK)
        AddTail(buffer, buffer + sent, length - sent);
    return Result(error);
}

int CStreamSocket::Receive(char* buffer, size_t* size, int flags)
{
    int want = *size > INT_MAX ? INT_MAX : static_cast<int>(*size);
    int got = recv(m_Socket, buffer, want, flags);
    if (got == SOCKET_ERROR) {
        *size = 0;
        return Result(WSAGetLastError());
    }
    *size = static_cast<size_t>(got);
    return Result(0);
}

int CStreamSocket::Close()
{
    if (m_Socket == INVALID_SOCKET)
        return Result(0);
    Deregister(m_Socket, WSC_KIND_SOCKET);
    m_Pending.clear();
    int error = closesocket(m_Socket) == SOCKET_ERROR ? WSAGetLastError() : 0;
    m_Socket = INVALID_SOCKET;
    m_State = STATE_CLOSED;
    return Result(error);
}

int CStreamSocket::GetPeerName(CSockAddr* address)
{
    if (m_Socket == INVALID_SOCKET)
        return Result(WSAENOTSOCK);
    int length = sizeof(sockaddr_in);
    if (getpeername(m_Socket, *address, &length) == SOCKET_ERROR)
        return Result(WSAGetLastError());
    return Result(0);
}

int CStreamSocket::GetSockName(CSockAddr* address)
{
    if (m_Socket == INVALID_SOCKET && Bind(CSockAddr(0, INADDR_ANY)) != 0)
        return m_LastError;
    int length = sizeof(sockaddr_in);
    if (getsockname(m_Socket, *address, &length) == SOCKET_ERROR)
        return Result(WSAGetLastError());
    return Result(0);
}

int CStreamSocket::GetRemoteIPAddress(char* text)
{
    if (!text)
        return -1;
    CSockAddr peer;
    int error = GetPeerName(&peer);
    if (error == 0)
        peer.GetAddr(text);
    else
        text[0] = '\0';
    return error;
}

void CStreamSocket::SetCallback(CStreamCallback* receiver, int userValue)
{
    m_Receiver = receiver;
    m_UserValue = userValue;
}

void CStreamSocket::AddTail(char* start, char* position, size_t remaining)
{
    m_Pending.push_back(PendingSend{start, position, remaining});
}

void CStreamSocket::DeleteHead()
{
    m_Pending.pop_front();
}

void CStreamSocket::DrainQueue()
{
    std::shared_ptr<const bool> alive = m_Live.Watch();
    while (!m_Pending.empty()) {
        PendingSend& head = m_Pending.front();
        int error = SendRest(&head, 0);
        if (error == WSAEWOULDBLOCK) {
            Result(error);
            return;
        }
        char* start = head.Start;
        DeleteHead();
        Result(error);
        m_Receiver->StreamCallback(m_UserValue, CStreamCallback::SE_WRITE, error, start);
        // The receiver may have closed or destroyed this socket.
        if (!*alive || m_Socket == INVALID_SOCKET)
            return;
    }
}

// Winsock reuses handles, and events of a closed socket may still wait in the
// queue when a new socket gets its handle: an event that cannot belong to
// this socket's state is one of those.
bool CStreamSocket::IsStale(int event, int error)
{
    switch (event) {
    case FD_CONNECT:
        return m_State != STATE_CONNECTING;
    case FD_ACCEPT:
        return m_State != STATE_LISTENING;
    case FD_CLOSE:
        if (m_State != STATE_CONNECTED)
            return true;
        if (error == 0) {
            // A real close leaves the stream readable: its end or data.
            char byte;
            return recv(m_Socket, &byte, 1, MSG_PEEK) == SOCKET_ERROR &&
                   WSAGetLastError() == WSAEWOULDBLOCK;
        }
        return false;
    default:
        return m_State != STATE_CONNECTED;
    }
}

void CStreamSocket::WinsockEventCallback(HWND, UINT, WPARAM, LPARAM lParam)
{
    int error = WSAGETSELECTERROR(lParam);
    if (!m_Receiver || IsStale(WSAGETSELECTEVENT(lParam), error))
        return;
    switch (WSAGETSELECTEVENT(lParam)) {
    case FD_READ:
        m_Receiver->StreamCallback(m_UserValue, CStreamCallback::SE_READ, error, nullptr);
        break;
    case FD_WRITE:
        DrainQueue();
        break;
    case FD_ACCEPT:
        m_Receiver->StreamCallback(m_UserValue, CStreamCallback::SE_ACCEPT, error, nullptr);
        break;
    case FD_CONNECT:
        if (error == 0 && SelectEvents(ConnectedEvents) == 0)
            m_State = STATE_CONNECTED;
        m_Receiver->StreamCallback(m_UserValue, CStreamCallback::SE_CONNECT, error, nullptr);
        break;
    case FD_CLOSE:
        m_Receiver->StreamCallback(m_UserValue, CStreamCallback::SE_CLOSE, error, nullptr);
        break;
    default:
        break;
    }
}
