#include "PPServer.h"

#include "FanOut.h"

#include <algorithm>
#include <cstring>

namespace {

// Reads from a member come in slices of this size; they are joined into
// whole messages before anything is relayed.
const size_t RelayChunk = 1024;
// Whole messages gathered from the members' reads before they are relayed.
// A round costs three Wine server calls per member whatever it carries, so
// a round that takes what the room has in flight (about 40 KB for fifty
// members) keeps up with it; but a round is queued whole or not at all, so
// it stays a small part of a member's queue bound, and a member is never
// dropped while far from it.
const size_t RoundMax = 64 * 1024;
const size_t RoundsPerQueue = 16;
const size_t DefaultQueueLimit = 256 * 1024;
const size_t SocketSendBuffer = 64 * 1024;
// With four threads sending, a round's Wine server round trips overlap
// about four-fold; a small room's round is over before helpers wake.
const int DefaultSendHelpers = 3;
const size_t DefaultHelpFrom = 8;

const char SuccessText[] = "success\r\n";
const char FailureText[] = "failure\r\n";

size_t RoundCap(size_t queueLimit)
{
    return std::max(RelayChunk, std::min(RoundMax, queueLimit / RoundsPerQueue));
}

LONGLONG Now()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

bool Remove(std::vector<CPPServerChild*>* list, CPPServerChild* child)
{
    auto it = std::find(list->begin(), list->end(), child);
    if (it == list->end())
        return false;
    list->erase(it);
    return true;
}

}  // namespace

// Keeps removed connections alive while any call of the server is running,
// so that nothing on the stack is left pointing at a freed one.
class CPPServer::CCallScope {
public:
    explicit CCallScope(CPPServer* server) : m_Server(server), m_Alive(server->m_Live.Watch())
    {
        ++m_Server->m_Depth;
    }
    ~CCallScope()
    {
        if (*m_Alive && --m_Server->m_Depth == 0)
            m_Server->FlushGraveyard();
    }
    bool Alive() const { return *m_Alive; }

private:
    CPPServer* m_Server;
    std::shared_ptr<const bool> m_Alive;
};

CPPServerChild::CPPServerChild(CPPServer* server)
    : m_LastError(0), m_Server(server), m_Socket(nullptr), m_Reader(PPCP_ROOM_MESSAGE_MAX),
      m_UserData(nullptr), m_Member(false), m_Gone(false)
{
    m_Peer.Set(0, 0);
}

CPPServerChild::~CPPServerChild()
{
    delete m_Socket;
}

void CPPServerChild::StreamCallback(int, STREAMEVENT event, int error, char* data)
{
    if (!m_Server)
        return;
    m_LastError = error;
    m_Server->ChildCallback(event, error, data, this);
}

int CPPServerChild::Enqueue(char* buffer, size_t length, bool owners,
                            std::shared_ptr<const std::string> hold)
{
    if (!m_Socket)
        return -1;
    int result = m_Socket->Send(buffer, length, 0);
    if (result == WSAEWOULDBLOCK)
        m_Sent.Push(buffer, length, owners, std::move(hold));
    return result;
}

int CPPServerChild::TakeOverSend(char* buffer, size_t length, size_t sent, int error,
                                 std::shared_ptr<const std::string> hold)
{
    const int result = m_Socket->TakeOverSend(buffer, length, sent, error);
    if (result == WSAEWOULDBLOCK)
        m_Sent.Push(buffer, length, false, std::move(hold));
    return result;
}

int CPPServerChild::SendData(char* buffer, size_t length)
{
    if (!buffer || length == 0 || buffer[0] == '\0')
        return -1;
    return Enqueue(buffer, length, true, nullptr);
}

int CPPServerChild::ReadData(char* buffer, size_t* size)
{
    if (!buffer || !size || *size == 0 || !m_Socket)
        return 0;
    int result = m_Socket->Receive(buffer, size, 0);
    if (result == 0 || result == WSAEWOULDBLOCK)
        return 1;
    m_LastError = result;
    return 0;
}

int CPPServerChild::GetRemoteIPAddress(char* text)
{
    if (!text)
        return -1;
    if (!m_Socket) {
        text[0] = '\0';
        return WSAENOTSOCK;
    }
    return m_Socket->GetRemoteIPAddress(text);
}

CPPServer::CPPServer(HWND notifyWindow, int notifyMessage, int maxMember)
    : m_NotifyWindow(notifyWindow), m_NotifyMessage(notifyMessage), m_MaxMember(maxMember),
      m_LastError(0), m_Depth(0), m_QueueLimit(DefaultQueueLimit), m_Filter(nullptr),
      m_SendHelpers(DefaultSendHelpers), m_HelpFrom(DefaultHelpFrom), m_Watch(nullptr), m_NoticeAt(0), m_ReadAt(0),
      m_Later([this] {
          CCallScope scope(this);
          FlushRelay();
      }),
      m_LocalIP()
{
    memcpy(m_Success, SuccessText, sizeof m_Success);
    memcpy(m_Failure, FailureText, sizeof m_Failure);
    m_ListenAddress.Set(0, INADDR_ANY);
    m_Listen.SetCallback(this, 0);
    // Accepted connections take this size. Left to grow, the system would
    // hold megabytes for a member that stopped reading before its own
    // queue bound is ever reached.
    int sendBuffer = static_cast<int>(SocketSendBuffer);
    m_Listen.SetSockOpt(SOL_SOCKET, SO_SNDBUF, reinterpret_cast<const char*>(&sendBuffer),
                        sizeof sendBuffer);
    m_Listen.Listen(m_ListenAddress, maxMember);
}

CPPServer::~CPPServer()
{
    for (CPPServerChild* child : m_Children)
        Bury(child);
    for (CPPServerChild* child : m_Refused)
        Bury(child);
    m_Children.clear();
    m_Refused.clear();
    FlushGraveyard();
    m_Listen.Close();
}

void CPPServer::SetSendHelpers(int helpers, size_t fromMembers)
{
    m_SendHelpers = helpers;
    m_HelpFrom = fromMembers;
    m_FanOut.reset();
}

int CPPServer::SetLocalIPAddress(const char* text)
{
    m_LocalIP[0] = '\0';
    if (text) {
        strncpy(m_LocalIP, text, sizeof m_LocalIP - 1);
        m_LocalIP[sizeof m_LocalIP - 1] = '\0';
    }
    return 1;
}

int CPPServer::GetIPAddressAndPort(char* text, size_t size, u_short* port)
{
    if (text && size > 0) {
        text[0] = '\0';
        if (m_LocalIP[0]) {
            snprintf(text, size, "%s", m_LocalIP);
        } else {
            char name[256];
            const hostent* self = nullptr;
            if (gethostname(name, sizeof name) == 0)
                self = gethostbyname(name);
            if (self && self->h_addrtype == AF_INET && self->h_addr_list && self->h_addr_list[0]) {
                in_addr address;
                memcpy(&address, self->h_addr_list[0], sizeof address);
                char dotted[16];
                CSockAddr(0, ntohl(address.s_addr)).GetAddr(dotted);
                snprintf(text, size, "%s", dotted);
            } else {
                m_LastError = WSAGetLastError();
            }
        }
    }
    if (port) {
        CSockAddr local;
        *port = m_Listen.GetSockName(&local) == 0 ? local.Port() : 0;
    }
    return 1;
}

CPPServerChild* CPPServer::GetServerChild(int index) const
{
    if (index < 1 || static_cast<size_t>(index) > m_Children.size())
        return nullptr;
    return m_Children[static_cast<size_t>(index) - 1];
}

int CPPServer::NotifyMessage(int code, CPPServerChild* child)
{
    // The owner hears of a member only after what was read before it.
    if (!FlushRelay())
        return 1;
    if ((code == PPN_MEMBER_CLOSED || code == PPN_SENDFAILED) && child) {
        SendMessageA(m_NotifyWindow, static_cast<UINT>(m_NotifyMessage), static_cast<WPARAM>(code),
                     reinterpret_cast<LPARAM>(child));
    }
    return 1;
}

void CPPServer::Bury(CPPServerChild* child)
{
    std::deque<COutQueue::Entry> queued = child->m_Sent.TakeAll();
    if (child->m_Socket)
        child->m_Socket->Close();
    child->m_Gone = true;
    m_Graveyard.push_back(child);
    for (const COutQueue::Entry& entry : queued) {
        if (entry.Owners) {
            PostMessageA(m_NotifyWindow, static_cast<UINT>(m_NotifyMessage), PPN_MEMBER_WRITTEN,
                         reinterpret_cast<LPARAM>(entry.Start));
        }
    }
}

void CPPServer::FlushGraveyard()
{
    std::vector<CPPServerChild*> dead;
    dead.swap(m_Graveyard);
    for (CPPServerChild* child : dead)
        delete child;
}

bool CPPServer::DropMember(CPPServerChild* child, int code)
{
    std::shared_ptr<const bool> alive = m_Live.Watch();
    NotifyMessage(code, child);
    if (!*alive)
        return false;
    // The owner may have closed everything during the notice.
    if (Remove(&m_Children, child))
        Bury(child);
    return true;
}

int CPPServer::SendData(int index, char* buffer, size_t length)
{
    CCallScope scope(this);
    // The owner's own line goes out after the members' lines read before it.
    if (!FlushRelay())
        return -1;
    CPPServerChild* child = GetServerChild(index);
    if (!child || !buffer || length == 0 || buffer[0] == '\0')
        return -1;
    if (child->GetQueuedBytes() + length > m_QueueLimit) {
        DropMember(child, PPN_SENDFAILED);
        return WSAENOBUFS;
    }
    int result = child->SendData(buffer, length);
    if (result != 0 && result != WSAEWOULDBLOCK)
        DropMember(child, PPN_SENDFAILED);
    return result;
}

int CPPServer::Close()
{
    CCallScope scope(this);
    std::vector<CPPServerChild*> all;
    all.swap(m_Children);
    all.insert(all.end(), m_Refused.begin(), m_Refused.end());
    m_Refused.clear();
    m_Gathered.clear();
    for (CPPServerChild* child : all)
        Bury(child);
    return 1;
}

void CPPServer::StreamCallback(int, STREAMEVENT event, int error, char*)
{
    m_LastError = error;
    switch (event) {
    case SE_ACCEPT:
        OnAccept();
        break;
    case SE_CLOSE:
        OnClose();
        break;
    case SE_CONNECT:
    case SE_READ:
    case SE_WRITE:
        break;
    default:
        WSC_DebugText("Unexpected socket event in CPPServer::StreamCallback");
        break;
    }
}

int CPPServer::OnAccept()
{
    CCallScope scope(this);
    // A new member hears nothing read before it came.
    if (!FlushRelay())
        return 1;
    CPPServerChild* child = new CPPServerChild(this);
    child->m_Socket = m_Listen.Accept(child, 1, &child->m_Peer);
    if (!child->m_Socket) {
        delete child;
        return 1;
    }
    // Each relayed message is small and waited for: it must not sit out a
    // delayed acknowledgement of the one before.
    BOOL noDelay = TRUE;
    child->m_Socket->SetSockOpt(IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay),
                                sizeof noDelay);
    child->m_Member = static_cast<int>(m_Children.size()) < m_MaxMember;
    if (!child->m_Member) {
        // Not counted, not announced and never relayed to: it only hears
        // "failure" and is closed as soon as that has gone.
        if (child->Enqueue(m_Failure, strlen(m_Failure), false, nullptr) == WSAEWOULDBLOCK)
            m_Refused.push_back(child);
        else
            Bury(child);
        return 1;
    }
    child->Enqueue(m_Success, strlen(m_Success), false, nullptr);
    m_Children.push_back(child);
    LPARAM count = static_cast<LPARAM>(m_Children.size());
    SendMessageA(m_NotifyWindow, static_cast<UINT>(m_NotifyMessage),
                 count == 1 ? PPN_MEMBER_FIRST : PPN_MEMBER_JOINED, count);
    return 1;
}

bool CPPServer::Gather(const std::string& messages)
{
    const size_t cap = RoundCap(m_QueueLimit);
    if (m_Gathered.size() + messages.size() > cap && !FlushRelay())
        return false;
    m_Gathered += messages;
    if (m_Gathered.size() >= cap)
        return FlushRelay();
    // Waiting pays only when other members' notices are queued behind this
    // one: alone, a message goes out at once.
    return m_Later.PutOff() || FlushRelay();
}

bool CPPServer::FlushRelay()
{
    if (m_Gathered.empty())
        return true;
    std::shared_ptr<const bool> alive = m_Live.Watch();
    auto gathered = std::make_shared<const std::string>(std::move(m_Gathered));
    m_Gathered.clear();
    Relay(gathered);
    return *alive;
}

void CPPServer::Relay(const std::shared_ptr<const std::string>& message)
{
    char* bytes = const_cast<char*>(message->data());
    const size_t size = message->size();
    // Members may leave during the notices below; work on a copy of the list.
    std::vector<CPPServerChild*> members = m_Children;
    // The members a send reaches at once get it from the helpers together.
    const size_t none = members.size();
    std::vector<size_t> helped(members.size(), none);
    std::vector<FANOUT_TARGET> targets;
    const LONGLONG sendAt = m_Watch ? Now() : 0;
    if (m_SendHelpers > 0 && members.size() >= m_HelpFrom) {
        for (size_t i = 0; i < members.size(); ++i) {
            CPPServerChild* member = members[i];
            if (member->m_Gone || !member->m_Socket || !member->m_Socket->CanSendNow() ||
                member->GetQueuedBytes() + size > m_QueueLimit)
                continue;
            helped[i] = targets.size();
            targets.push_back(FANOUT_TARGET{member->m_Socket->GetSocket(), bytes, size, 0, 0, 0, 0});
        }
        if (targets.size() >= m_HelpFrom) {
            if (!m_FanOut)
                m_FanOut.reset(new CFanOut(m_SendHelpers));
            m_FanOut->Send(&targets);
        } else {
            helped.assign(members.size(), none);
            targets.clear();
        }
    }
    if (m_Watch && m_NoticeAt) {
        m_Watch->OnRound(RELAY_ROUND{m_NoticeAt, m_ReadAt, sendAt, targets.empty() ? nullptr : targets.data(),
                                     targets.size()});
    }
    m_NoticeAt = 0;
    m_ReadAt = 0;
    // Every member has the message sent or queued before any is dropped:
    // the owner may send during a drop's notice, and its bytes must not
    // overtake a helper's send whose rest is not queued yet.
    std::vector<int> results(members.size(), 0);
    for (size_t i = 0; i < members.size(); ++i) {
        CPPServerChild* member = members[i];
        if (member->m_Gone)
            continue;
        if (helped[i] != none) {
            const FANOUT_TARGET& target = targets[helped[i]];
            results[i] = member->TakeOverSend(bytes, size, target.Sent, target.Error, message);
        } else if (member->GetQueuedBytes() + size > m_QueueLimit) {
            results[i] = WSAENOBUFS;
        } else {
            results[i] = member->Enqueue(bytes, size, false, message);
        }
    }
    for (size_t i = 0; i < members.size(); ++i) {
        if (results[i] != 0 && results[i] != WSAEWOULDBLOCK && !members[i]->m_Gone &&
            !DropMember(members[i], PPN_SENDFAILED))
            return;
    }
}

int CPPServer::SendDataToChildList(CPPServerChild* child)
{
    // Every whole message of what is there joins those gathered from the
    // other members: under load a member gets one send per round of reads,
    // not one per sender or per message.
    std::shared_ptr<const bool> alive = m_Live.Watch();
    std::string batch;
    // A slice that came back full may have left more behind; a short one
    // took all there was, and asking again would only hear "would block".
    bool more = false;
    bool tooLong = false;
    const size_t cap = RoundCap(m_QueueLimit);
    while (batch.size() < cap && !tooLong) {
        char chunk[RelayChunk];
        size_t size = sizeof chunk;
        if (!child->ReadData(chunk, &size) || size == 0) {
            more = false;
            break;
        }
        more = size == sizeof chunk;
        child->m_Reader.Append(chunk, size);
        for (;;) {
            std::string message;
            size_t lineLength = 0;
            int got = child->m_Reader.Next(&message, &lineLength);
            if (got == 0)
                break;
            if (got < 0) {
                tooLong = true;
                break;
            }
            // The filter may drop a member (the sender too) as it judges.
            if (!m_Filter || m_Filter->AllowRelay(child, message))
                batch += message;
            if (!*alive || child->m_Gone)
                return 0;
        }
        if (!more)
            break;
    }
    if (m_Watch && !m_ReadAt)
        m_ReadAt = Now();
    if (!batch.empty() && !Gather(batch))
        return 0;
    if (!*alive || child->m_Gone)
        return 0;
    if (tooLong) {
        DropMember(child, PPN_SENDFAILED);
        return 0;
    }
    return more ? 1 : 0;
}

void CPPServer::OnChildWritten(int error, char* data, CPPServerChild* child)
{
    COutQueue::Entry entry;
    bool known = child->m_Sent.PopHead(data, &entry);
    if (known && entry.Owners) {
        PostMessageA(m_NotifyWindow, static_cast<UINT>(m_NotifyMessage), PPN_MEMBER_WRITTEN,
                     reinterpret_cast<LPARAM>(entry.Start));
    }
    if (!child->m_Member) {
        if (child->m_Sent.IsEmpty() && Remove(&m_Refused, child))
            Bury(child);
        return;
    }
    if (error != 0)
        DropMember(child, PPN_SENDFAILED);
}

void CPPServer::ChildCallback(STREAMEVENT event, int error, char* data, CPPServerChild* child)
{
    CCallScope scope(this);
    if (child->m_Gone)
        return;
    switch (event) {
    case SE_READ:
        if (!child->m_Member) {
            // A refused connection's bytes are read only to be dropped.
            char chunk[RelayChunk];
            size_t size = sizeof chunk;
            child->ReadData(chunk, &size);
            break;
        }
        if (m_Watch && !m_NoticeAt)
            m_NoticeAt = Now();
        while (SendDataToChildList(child)) {
        }
        // A read that began no round times none.
        if (scope.Alive() && m_Gathered.empty()) {
            m_NoticeAt = 0;
            m_ReadAt = 0;
        }
        break;
    case SE_WRITE:
        OnChildWritten(error, data, child);
        break;
    case SE_CLOSE:
        if (!child->m_Member) {
            if (Remove(&m_Refused, child))
                Bury(child);
            break;
        }
        // Whole messages it sent before closing still go out.
        while (SendDataToChildList(child)) {
        }
        if (!scope.Alive() || child->m_Gone || m_Children.empty())
            break;
        NotifyMessage(PPN_MEMBER_CLOSED, child);
        if (!scope.Alive())
            break;
        if (!Remove(&m_Children, child))
            break;
        Bury(child);
        SendMessageA(m_NotifyWindow, static_cast<UINT>(m_NotifyMessage), PPN_MEMBER_LEFT,
                     static_cast<LPARAM>(m_Children.size()));
        break;
    default:
        WSC_DebugText("Unexpected socket event in CPPServer::StreamCallback");
        break;
    }
}
