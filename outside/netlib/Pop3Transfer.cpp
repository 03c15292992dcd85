#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include "Pop3Transfer.h"

#include "NetService.h"
#include "Pop3Mailbox.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

// Longer than any line RFC 1939 allows.
const size_t kMaxLine = 1024;

class CPop3Transfer : public CNetTransfer {
public:
    CPop3Transfer(const CUrlParts& parts, uint32_t maxBody) : m_Parts(parts), m_MaxBody(maxBody) {}
    ~CPop3Transfer() override { Abandon(); }

    void Start(CTransferSink* sink) override;
    void Abandon() override;
    bool OnWindowMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;

private:
    enum Step { kGreeting, kUser, kPass, kStat, kListHead, kList, kUidlHead, kUidl, kQuit };

    void Connect(unsigned long address);
    void OnSocketEvent(int event, int error);
    // False when the connection is gone.
    bool ReadAvailable();
    void OnLine(const std::string& line);
    void SendCommand(const std::string& command);
    void Flush();
    void Fail(nsresult result);
    void Succeed();

    CUrlParts m_Parts;
    uint32_t m_MaxBody;
    CTransferSink* m_Sink = nullptr;
    SOCKET m_Socket = INVALID_SOCKET;
    HANDLE m_Lookup = nullptr;
    std::vector<char> m_HostBuffer;
    bool m_Over = false;
    Step m_Step = kGreeting;
    std::string m_In;
    std::string m_Out;
    size_t m_Total = 0;
    CPop3Mailbox m_Mailbox;
};

std::string SocketAddress(SOCKET s)
{
    sockaddr_in local = {};
    int size = sizeof local;
    char text[64] = "";
    if (getsockname(s, reinterpret_cast<sockaddr*>(&local), &size) == 0 && local.sin_family == AF_INET)
        inet_ntop(AF_INET, &local.sin_addr, text, sizeof text);
    return text;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// User information is percent-encoded (RFC 3986), so that a name or password
// may hold '@', ':' or '/'. False for a control character once decoded: it
// would end the command line and start another.
bool DecodeUserInfo(std::string* text)
{
    std::string out;
    for (size_t i = 0; i < text->size(); ++i) {
        char c = (*text)[i];
        if (c == '%' && i + 2 < text->size() && HexValue((*text)[i + 1]) >= 0 && HexValue((*text)[i + 2]) >= 0) {
            c = static_cast<char>(HexValue((*text)[i + 1]) * 16 + HexValue((*text)[i + 2]));
            i += 2;
        }
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
        out += c;
    }
    *text = out;
    return true;
}

void CPop3Transfer::Start(CTransferSink* sink)
{
    m_Sink = sink;
    if (!DecodeUserInfo(&m_Parts.User) || !DecodeUserInfo(&m_Parts.Password)) {
        Fail(NS_ERROR_POP3_LOGIN);
        return;
    }
    unsigned long address = inet_addr(m_Parts.Host.c_str());
    if (address != INADDR_NONE) {
        Connect(address);
        return;
    }
    m_HostBuffer.resize(MAXGETHOSTSTRUCT);
    m_Lookup = WSAAsyncGetHostByName(NETSVC_GetWindow(), WM_NETLIB_HOST, m_Parts.Host.c_str(), m_HostBuffer.data(),
                                     (int)m_HostBuffer.size());
    if (!m_Lookup)
        Fail(NS_ERROR_UNKNOWN_HOST);
}

void CPop3Transfer::Connect(unsigned long address)
{
    m_Socket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (m_Socket == INVALID_SOCKET) {
        Fail(NS_ERROR_FAILURE);
        return;
    }
    if (WSAAsyncSelect(m_Socket, NETSVC_GetWindow(), WM_NETLIB_SOCKET, FD_CONNECT | FD_READ | FD_WRITE | FD_CLOSE) != 0) {
        Fail(NS_ERROR_FAILURE);
        return;
    }
    sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_port = htons((u_short)m_Parts.Port);
    to.sin_addr.s_addr = address;
    if (connect(m_Socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && WSAGetLastError() != WSAEWOULDBLOCK)
        Fail(NS_ERROR_CONNECTION_REFUSED);
}

void CPop3Transfer::Abandon()
{
    m_Over = true;
    if (m_Lookup) {
        WSACancelAsyncRequest(m_Lookup);
        m_Lookup = nullptr;
    }
    if (m_Socket != INVALID_SOCKET) {
        WSAAsyncSelect(m_Socket, NETSVC_GetWindow(), 0, 0);
        closesocket(m_Socket);
        m_Socket = INVALID_SOCKET;
    }
}

bool CPop3Transfer::OnWindowMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    if (m_Over)
        return false;
    if (message == WM_NETLIB_HOST && m_Lookup && (HANDLE)wParam == m_Lookup) {
        m_Lookup = nullptr;
        const hostent* host = reinterpret_cast<const hostent*>(m_HostBuffer.data());
        if (WSAGETASYNCERROR(lParam) != 0 || host->h_addrtype != AF_INET || !host->h_addr_list[0]) {
            Fail(NS_ERROR_UNKNOWN_HOST);
            return true;
        }
        unsigned long address;
        memcpy(&address, host->h_addr_list[0], sizeof address);
        Connect(address);
        return true;
    }
    if (message == WM_NETLIB_SOCKET && m_Socket != INVALID_SOCKET && (SOCKET)wParam == m_Socket) {
        OnSocketEvent(WSAGETSELECTEVENT(lParam), WSAGETSELECTERROR(lParam));
        return true;
    }
    return false;
}

void CPop3Transfer::OnSocketEvent(int event, int error)
{
    switch (event) {
    case FD_CONNECT:
        if (error != 0)
            Fail(error == WSAETIMEDOUT ? NS_ERROR_NET_TIMEOUT : NS_ERROR_CONNECTION_REFUSED);
        else
            m_Sink->OnConnected(SocketAddress(m_Socket));
        break;
    case FD_READ:
        ReadAvailable();
        break;
    case FD_WRITE:
        Flush();
        break;
    case FD_CLOSE:
        // A socket handle is reused at once: a close left in the queue for
        // an earlier socket must not end this one.
        if (ReadAvailable() || m_Over)
            break;
        // Servers may close straight after answering QUIT.
        if (m_Step == kQuit)
            Succeed();
        else
            Fail(NS_ERROR_NET_INTERRUPT);
        break;
    }
}

bool CPop3Transfer::ReadAvailable()
{
    char buffer[4096];
    while (!m_Over && m_Socket != INVALID_SOCKET) {
        int n = recv(m_Socket, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && WSAGetLastError() != WSAEWOULDBLOCK))
            return false;
        if (n < 0)
            return true;
        m_Sink->OnActivity();
        m_In.append(buffer, (size_t)n);
        size_t end;
        while (!m_Over && (end = m_In.find("\r\n")) != std::string::npos) {
            std::string line = m_In.substr(0, end);
            m_In.erase(0, end + 2);
            OnLine(line);
        }
        if (!m_Over && m_In.size() > kMaxLine)
            Fail(NS_ERROR_POP3_PROTOCOL);
    }
    return true;
}

void CPop3Transfer::OnLine(const std::string& line)
{
    m_Total += line.size() + 2;
    if (m_MaxBody != 0 && m_Total > m_MaxBody) {
        Fail(NS_ERROR_BODY_TOO_LARGE);
        return;
    }
    Pop3ReplyKind kind = POP3_ReplyKind(line);
    switch (m_Step) {
    case kGreeting:
    case kUser:
    case kPass:
        if (kind != POP3_REPLY_OK) {
            Fail(m_Step == kGreeting ? NS_ERROR_POP3_PROTOCOL : NS_ERROR_POP3_LOGIN);
        } else if (m_Step == kGreeting) {
            m_Step = kUser;
            SendCommand("USER " + m_Parts.User);
        } else if (m_Step == kUser) {
            m_Step = kPass;
            SendCommand("PASS " + m_Parts.Password);
        } else {
            m_Step = kStat;
            SendCommand("STAT");
        }
        break;
    case kStat:
        if (!m_Mailbox.SetStat(line)) {
            Fail(NS_ERROR_POP3_PROTOCOL);
        } else {
            m_Step = kListHead;
            SendCommand("LIST");
        }
        break;
    case kListHead:
    case kUidlHead:
        if (kind == POP3_REPLY_OK) {
            m_Step = m_Step == kListHead ? kList : kUidl;
        } else if (m_Step == kUidlHead) {
            // UIDL is optional (RFC 1939): the mailbox is complete without it.
            m_Step = kQuit;
            SendCommand("QUIT");
        } else {
            Fail(NS_ERROR_POP3_PROTOCOL);
        }
        break;
    case kList:
    case kUidl:
        if (line == ".") {
            m_Step = m_Step == kList ? kUidlHead : kQuit;
            SendCommand(m_Step == kQuit ? "QUIT" : "UIDL");
        } else if (!(m_Step == kList ? m_Mailbox.AddListLine(line) : m_Mailbox.AddUidlLine(line))) {
            Fail(NS_ERROR_POP3_PROTOCOL);
        }
        break;
    case kQuit:
        Succeed();
        break;
    }
}

void CPop3Transfer::SendCommand(const std::string& command)
{
    m_Out += command + "\r\n";
    Flush();
}

void CPop3Transfer::Flush()
{
    while (!m_Out.empty() && m_Socket != INVALID_SOCKET) {
        int n = send(m_Socket, m_Out.data(), (int)m_Out.size(), 0);
        if (n <= 0) {
            if (WSAGetLastError() != WSAEWOULDBLOCK)
                Fail(NS_ERROR_NET_INTERRUPT);
            return;
        }
        m_Out.erase(0, (size_t)n);
    }
}

void CPop3Transfer::Fail(nsresult result)
{
    if (m_Over)
        return;
    Abandon();
    m_Sink->OnDone(result);
}

void CPop3Transfer::Succeed()
{
    if (m_Over)
        return;
    Abandon();
    std::string reply = m_Mailbox.BuildReply();
    m_Sink->OnHead(200, "text/xml", (uint32_t)reply.size(), std::string());
    m_Sink->OnData(reply.data(), reply.size());
    m_Sink->OnDone(NS_OK);
}

} // namespace

std::unique_ptr<CNetTransfer> POP3_NewTransfer(const CUrlParts& parts, uint32_t maxBody)
{
    return std::unique_ptr<CNetTransfer>(new (std::nothrow) CPop3Transfer(parts, maxBody));
}
