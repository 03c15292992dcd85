#include "PPClient.h"

namespace {

const size_t ReadChunk = 4096;
const char Greeting[] = "success";

}  // namespace

CPPClient::CPPClient(const char* host, u_short port, int ipType, HWND notifyWindow,
                     int notifyMessage, HINSTANCE instance, int expectGreeting, void* userData)
    : m_UserData(userData), m_Port(port), m_NotifyWindow(notifyWindow),
      m_NotifyMessage(notifyMessage), m_Instance(instance), m_State(0),
      m_CurrentEvent(EVENT_START), m_LastError(0), m_Dotted(0),
      m_Reader(PPCP_ROOM_MESSAGE_MAX), m_Enabled(1), m_IPType(ipType),
      m_ExpectGreeting(expectGreeting), m_GreetingPending(1)
{
    if (!host)
        return;
    m_Host = host;
    m_Socket.SetCallback(this, 0);
    Event(EVENT_START);
}

CPPClient::~CPPClient()
{
    m_Lookup.StopLookup();
    CloseSocket();
}

void CPPClient::Post(int code, LPARAM lParam)
{
    PostMessageA(m_NotifyWindow, static_cast<UINT>(m_NotifyMessage), static_cast<WPARAM>(code), lParam);
}

void CPPClient::CloseSocket()
{
    std::deque<COutQueue::Entry> queued = m_Sent.TakeAll();
    m_Socket.Close();
    for (const COutQueue::Entry& entry : queued) {
        if (entry.Owners)
            Post(PPN_WRITTEN, reinterpret_cast<LPARAM>(entry.Start));
    }
}

void CPPClient::Fail()
{
    CloseSocket();
    Post(PPN_SENDFAILED, reinterpret_cast<LPARAM>(this));
}

int CPPClient::SendData(char* buffer, size_t length)
{
    int result = m_Socket.Send(buffer, length, 0);
    if (result == WSAEWOULDBLOCK)
        m_Sent.Push(buffer, length, true, nullptr);
    return result;
}

int CPPClient::ReadData(char* text, size_t size)
{
    if (!text || size == 0)
        return 0;
    if (m_Lines.empty()) {
        text[0] = '\0';
        return 1;
    }
    const std::string& first = m_Lines.front();
    if (first.size() >= size) {
        // The owner sized its buffer from an older notice; tell it the real length.
        Post(PPN_LINE, static_cast<LPARAM>(first.size()));
        return 0;
    }
    memcpy(text, first.data(), first.size());
    text[first.size()] = '\0';
    DropLine();
    return 1;
}

int CPPClient::TakeLine(std::string* line)
{
    if (!line)
        return 0;
    if (m_Lines.empty()) {
        line->clear();
        return 1;
    }
    line->swap(m_Lines.front());
    m_Reader.Recycle(&m_Lines.front());
    DropLine();
    return 1;
}

void CPPClient::DropLine()
{
    m_Lines.pop_front();
    if (!m_Lines.empty())
        AnnounceLine(false);
}

int CPPClient::Close()
{
    CloseSocket();
    return 1;
}

void CPPClient::AnnounceLine(bool sent)
{
    LPARAM length = static_cast<LPARAM>(m_Lines.front().size());
    if (sent)
        SendMessageA(m_NotifyWindow, static_cast<UINT>(m_NotifyMessage), PPN_LINE, length);
    else
        Post(PPN_LINE, length);
}

void CPPClient::Event(EVENT event)
{
    m_CurrentEvent = event;
    for (;;) {
        int goOn = 0;
        switch (m_State) {
        case 0: goOn = Start(); break;
        case 1: goOn = AwaitLookup(); break;
        case 2: goOn = MakeConnection(); break;
        case 3: goOn = AwaitConnection(); break;
        case 7: goOn = ErrorExit(); break;
        default: return;
        }
        if (!goOn)
            return;
        m_CurrentEvent = EVENT_START;
    }
}

int CPPClient::Start()
{
    u_long dotted = inet_addr(m_Host.c_str());
    if (dotted != INADDR_NONE) {
        m_Address.Set(0, ntohl(dotted));
        m_Dotted = 1;
        m_State = 2;
        return 1;
    }
    m_Dotted = 0;
    if (m_Lookup.StartLookup(m_Host.c_str(), this, 0) == 0) {
        m_State = 1;
        return 0;
    }
    WSC_DebugText("Couldn't start a name lookup in CPPClient::Start");
    m_State = 7;
    return 1;
}

int CPPClient::AwaitLookup()
{
    if (m_CurrentEvent != EVENT_LOOKUP)
        return 0;
    if (m_LastError == 0) {
        int found = 0;
        m_Address = m_Lookup.FirstAddr(&found);
        if (found) {
            m_State = 2;
            return 1;
        }
        MessageBoxA(m_NotifyWindow, "Error accessing address after lookup.", "Error", MB_ICONWARNING);
    } else if (m_LastError != WSAHOST_NOT_FOUND && m_LastError != WSATRY_AGAIN &&
               m_LastError != WSANO_DATA) {
        WSC_DebugText("Unexpected error while looking up address for host '%s'.", m_Host.c_str());
    }
    m_State = 7;
    return 1;
}

int CPPClient::MakeConnection()
{
    m_Address.Port(m_Port);
    // Lines are short and each is waited for at the other end.
    BOOL noDelay = TRUE;
    m_Socket.SetSockOpt(IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof noDelay);
    int result = m_Socket.Connect(m_Address);
    if (result == 0 || result == WSAEWOULDBLOCK) {
        m_State = 3;
        return 0;
    }
    WSC_DebugText("Error while connecting to foreign host '%s'.", m_Host.c_str());
    m_State = 7;
    return 1;
}

int CPPClient::AwaitConnection()
{
    if (m_CurrentEvent != EVENT_CONNECT)
        return 0;
    switch (m_LastError) {
    case 0:
        m_State = 4;
        return 0;
    case WSAENETUNREACH:
    case WSAETIMEDOUT:
        if (!m_Dotted) {
            int found = 0;
            CSockAddr next = m_Lookup.NextAddr(&found);
            if (found) {
                m_Address = next;
                m_Socket.Close();
                m_State = 2;
                return 1;
            }
        }
        break;
    case WSAECONNREFUSED:
        break;
    default:
        WSC_DebugText("Error while connecting to host '%s'.", m_Host.c_str());
        break;
    }
    m_State = 7;
    return 1;
}

int CPPClient::ErrorExit()
{
    Post(PPN_NOCONNECTION, reinterpret_cast<LPARAM>(this));
    m_State = 6;
    return 0;
}

void CPPClient::AsyncDBCallback(int, int error)
{
    m_LastError = error;
    Event(EVENT_LOOKUP);
}

int CPPClient::ReadPacket(size_t* received)
{
    char chunk[ReadChunk];
    size_t size = sizeof chunk;
    int error = m_Socket.Receive(chunk, &size, 0);
    if (received)
        *received = size;
    if (error != 0)
        return error;
    if (size == 0)
        return 0;
    m_Reader.Append(chunk, size);
    std::string message;
    size_t lineLength = 0;
    int got;
    while ((got = m_Reader.Next(&message, &lineLength)) == 1) {
        message.resize(lineLength);
        m_Lines.push_back(std::move(message));
    }
    return got < 0 ? WSAEMSGSIZE : 0;
}

void CPPClient::CheckConnected()
{
    if (m_Lines.empty())
        return;
    bool success = m_Lines.front() == Greeting;
    m_Lines.pop_front();
    m_GreetingPending = 0;
    if (!success) {
        Post(PPN_REFUSED, reinterpret_cast<LPARAM>(this));
        return;
    }
    Post(PPN_CONNECTED, reinterpret_cast<LPARAM>(this));
    // Lines that came with the greeting would otherwise wait for the next read.
    if (!m_Lines.empty())
        AnnounceLine(false);
}

void CPPClient::OnRead()
{
    int error = ReadPacket();
    if (error == WSAEMSGSIZE) {
        // Whole lines that came before the oversized one still count.
        if (!m_ExpectGreeting || !m_GreetingPending) {
            std::shared_ptr<const bool> alive = m_Live.Watch();
            if (!m_Lines.empty())
                AnnounceLine(true);
            if (!*alive)
                return;
        }
        Fail();
        return;
    }
    if (m_ExpectGreeting && m_GreetingPending) {
        if (error != 0 && error != WSAEWOULDBLOCK) {
            m_GreetingPending = 0;
            Post(PPN_REFUSED, reinterpret_cast<LPARAM>(this));
            return;
        }
        CheckConnected();
        return;
    }
    if (error == 0 && !m_Lines.empty())
        AnnounceLine(true);
}

void CPPClient::OnClosed()
{
    // The peer's last bytes may still be unread when its close is reported.
    size_t received = 0;
    do {
        int error = ReadPacket(&received);
        if (error == WSAEMSGSIZE) {
            Fail();
            return;
        }
        if (error != 0)
            break;
    } while (received > 0);

    if (m_ExpectGreeting && m_GreetingPending) {
        m_GreetingPending = 0;
        bool success = !m_Lines.empty() && m_Lines.front() == Greeting;
        if (!success) {
            Post(PPN_REFUSED, reinterpret_cast<LPARAM>(this));
            return;
        }
        m_Lines.pop_front();
        Post(PPN_CONNECTED, reinterpret_cast<LPARAM>(this));
    }
    if (!m_Lines.empty()) {
        std::shared_ptr<const bool> alive = m_Live.Watch();
        AnnounceLine(true);
        if (!*alive)
            return;
    }
    Post(PPN_CLOSED, reinterpret_cast<LPARAM>(this));
}

void CPPClient::StreamCallback(int, STREAMEVENT event, int error, char* data)
{
    if (event == SE_WRITE) {
        // Buffers go back to the owner even while notices are switched off.
        COutQueue::Entry entry;
        if (m_Sent.PopHead(data, &entry) && entry.Owners)
            Post(PPN_WRITTEN, reinterpret_cast<LPARAM>(entry.Start));
        if (m_Enabled && error != 0)
            Post(PPN_SENDFAILED, reinterpret_cast<LPARAM>(this));
        return;
    }
    if (!m_Enabled)
        return;
    m_LastError = error;
    switch (event) {
    case SE_CONNECT:
        Event(EVENT_CONNECT);
        if (m_State == 4 && !m_ExpectGreeting)
            Post(PPN_CONNECTED, reinterpret_cast<LPARAM>(this));
        break;
    case SE_READ:
        OnRead();
        break;
    case SE_CLOSE:
        OnClosed();
        break;
    default:
        WSC_DebugText("Unexpected socket event in CPPClient::StreamCallback");
        break;
    }
}
