#include "ChatListener.h"

namespace {

// Read per socket event: the rest waits for the next one, so that one busy
// connection does not hold up the others.
const size_t ReadChunk = 16 * 1024;
const int ReadsPerEvent = 4;
const size_t SocketSendBuffer = 64 * 1024;

}  // namespace

struct CChatListener::CLink : public CStreamCallback {
    CLink(CChatListener* owner, int id, size_t messageMax) : Owner(owner), Id(id), Reader(messageMax) {}

    void StreamCallback(int, STREAMEVENT event, int error, char* data) override
    {
        Owner->OnLinkEvent(this, event, error, data);
    }

    CChatListener* Owner;
    int Id;
    std::unique_ptr<CStreamSocket> Socket;
    CMessageReader Reader;
    COutQueue Sent;
    // What the server sent during the current event, sent in one chunk
    // when the event is done.
    std::string Batch;
    bool Closing = false;   // the server ended it; it goes once sent
    bool ShutDown = false;  // our side is shut; waiting for the peer's
    int ClosingTicks = 0;
    bool Gone = false;
};

// Keeps dropped connections alive while any event of the listener runs,
// and reports them to the server once it is done.
class CChatListener::CScope {
public:
    explicit CScope(CChatListener* listener) : m_Listener(listener) { ++m_Listener->m_Depth; }
    ~CScope()
    {
        if (--m_Listener->m_Depth == 0)
            m_Listener->Settle(true);
    }

private:
    CChatListener* m_Listener;
};

CChatListener::CChatListener(const CChatLimits& limits) : m_Limits(limits)
{
    m_Listen.SetCallback(this, 0);
}

CChatListener::~CChatListener()
{
    for (auto& entry : m_Links)
        entry.second->Socket->Close();
    m_Listen.Close();
}

int CChatListener::Listen(int port)
{
    // Accepted connections take this size. Left to grow, the system would
    // hold megabytes for a member that stopped reading before the queue
    // bound is ever reached.
    int sendBuffer = static_cast<int>(SocketSendBuffer);
    m_Listen.SetSockOpt(SOL_SOCKET, SO_SNDBUF, reinterpret_cast<const char*>(&sendBuffer), sizeof sendBuffer);
    if (m_Listen.Listen(CSockAddr(static_cast<u_short>(port), INADDR_LOOPBACK), SOMAXCONN) != 0)
        return 0;
    CSockAddr local;
    return m_Listen.GetSockName(&local) == 0 ? local.Port() : 0;
}

void CChatListener::StreamCallback(int, STREAMEVENT event, int, char*)
{
    if (event == SE_ACCEPT)
        OnAccept();
}

void CChatListener::OnAccept()
{
    CScope scope(this);
    const int id = m_NextLink++;
    std::unique_ptr<CLink> link(new CLink(this, id, m_Limits.MessageMax));
    CSockAddr peer;
    link->Socket.reset(m_Listen.Accept(link.get(), 0, &peer));
    if (!link->Socket)
        return;
    // Chat lines are small and waited for: none may sit out a delayed
    // acknowledgement of the one before.
    BOOL noDelay = TRUE;
    link->Socket->SetSockOpt(IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof noDelay);
    m_Links[id] = std::move(link);
    if (m_Server)
        m_Server->OnOpen(id);
}

void CChatListener::OnLinkEvent(CLink* link, STREAMEVENT event, int error, char* data)
{
    CScope scope(this);
    if (link->Gone)
        return;
    switch (event) {
    case SE_READ:
        ReadAll(link);
        break;
    case SE_WRITE: {
        COutQueue::Entry done;
        link->Sent.PopHead(data, &done);
        if (error != 0)
            Drop(link, !link->Closing);
        else if (link->Closing)
            ShutDownWhenSent(link);
        break;
    }
    case SE_CLOSE:
        // Whole messages it sent before closing still count.
        ReadAll(link);
        if (!link->Gone)
            Drop(link, !link->Closing);
        break;
    default:
        break;
    }
}

void CChatListener::ReadAll(CLink* link)
{
    bool more = true;
    for (int reads = 0; reads < ReadsPerEvent && more && !link->Gone; ++reads) {
        char chunk[ReadChunk];
        size_t size = sizeof chunk;
        const int result = link->Socket->Receive(chunk, &size, 0);
        if (result == WSAEWOULDBLOCK || (result == 0 && size == 0))
            return;
        if (result != 0) {
            Drop(link, !link->Closing);
            return;
        }
        // A short read took all there was: asking again would only hear
        // "would block", three Wine server calls on every line's way.
        more = size == sizeof chunk;
        // A connection the server has ended is only drained.
        if (link->Closing)
            continue;
        link->Reader.Append(chunk, size);
        for (;;) {
            std::string message;
            size_t lineLength = 0;
            const int got = link->Reader.Next(&message, &lineLength);
            if (got == 0)
                break;
            if (got < 0) {
                Log("CHAT message over " + std::to_string(m_Limits.MessageMax) + " bytes: connection closed");
                Drop(link, true);
                return;
            }
            if (m_Server)
                m_Server->OnMessage(link->Id, message);
            if (link->Gone || link->Closing)
                return;
        }
    }
}

void CChatListener::Send(int id, const ChatText& message)
{
    auto found = m_Links.find(id);
    if (found == m_Links.end() || message->empty())
        return;
    CLink* link = found->second.get();
    if (link->Gone || link->Closing)
        return;
    if (link->Sent.QueuedBytes() + link->Batch.size() + message->size() > m_Limits.QueueMax) {
        // A member that stopped reading must not hold the server's memory.
        Log("CHAT send queue over " + std::to_string(m_Limits.QueueMax) + " bytes: connection closed");
        Drop(link, true);
        return;
    }
    // Under load one event brings many lines for each member: they go out
    // in one send per member, not one per line.
    if (link->Batch.empty())
        m_Unsent.push_back(id);
    link->Batch += *message;
    if (m_Depth == 0)
        CScope sendNow(this);
}

void CChatListener::Flush(CLink* link)
{
    if (link->Gone || link->Batch.empty())
        return;
    ChatText text = std::make_shared<const std::string>(std::move(link->Batch));
    link->Batch.clear();
    Sent(link, text, link->Socket->Send(const_cast<char*>(text->data()), text->size(), 0));
}

void CChatListener::Sent(CLink* link, const ChatText& text, int result)
{
    if (result == WSAEWOULDBLOCK)
        link->Sent.Push(const_cast<char*>(text->data()), text->size(), false, text);
    else if (result != 0)
        Drop(link, !link->Closing);
}

void CChatListener::FlushAll()
{
    std::vector<int> unsent;
    unsent.swap(m_Unsent);
    std::vector<CLink*> links;
    for (int id : unsent) {
        auto found = m_Links.find(id);
        if (found != m_Links.end() && !found->second->Gone && !found->second->Batch.empty())
            links.push_back(found->second.get());
    }
    // A room's line to many members goes out from the helpers too.
    std::vector<ChatText> texts(links.size());
    std::vector<FANOUT_TARGET> targets;
    std::vector<size_t> helped(links.size(), links.size());
    if (m_Limits.SendHelpers > 0 && links.size() >= m_Limits.HelpFrom) {
        for (size_t i = 0; i < links.size(); ++i) {
            if (!links[i]->Socket->CanSendNow())
                continue;
            texts[i] = std::make_shared<const std::string>(std::move(links[i]->Batch));
            links[i]->Batch.clear();
            helped[i] = targets.size();
            targets.push_back(FANOUT_TARGET{links[i]->Socket->GetSocket(), texts[i]->data(), texts[i]->size(), 0, 0, 0, 0});
        }
        if (!targets.empty()) {
            if (!m_FanOut)
                m_FanOut.reset(new CFanOut(m_Limits.SendHelpers));
            m_FanOut->Send(&targets);
        }
    }
    for (size_t i = 0; i < links.size(); ++i) {
        if (helped[i] == links.size()) {
            Flush(links[i]);
            continue;
        }
        const FANOUT_TARGET& target = targets[helped[i]];
        char* bytes = const_cast<char*>(texts[i]->data());
        Sent(links[i], texts[i], links[i]->Socket->TakeOverSend(bytes, texts[i]->size(), target.Sent, target.Error));
    }
}

void CChatListener::Close(int id)
{
    auto found = m_Links.find(id);
    if (found == m_Links.end() || found->second->Gone)
        return;
    CLink* link = found->second.get();
    Flush(link);
    if (link->Gone)
        return;
    link->Closing = true;
    ShutDownWhenSent(link);
}

void CChatListener::ShutDownWhenSent(CLink* link)
{
    if (!link->Sent.IsEmpty() || link->ShutDown)
        return;
    // Closing at once could reset the connection and lose the last notice;
    // the peer closes its side after reading it.
    shutdown(link->Socket->GetSocket(), SD_SEND);
    link->ShutDown = true;
}

void CChatListener::Tick()
{
    CScope scope(this);
    std::vector<CLink*> late;
    for (auto& entry : m_Links) {
        CLink* link = entry.second.get();
        if (link->Closing && !link->Gone && ++link->ClosingTicks > 2)
            late.push_back(link);
    }
    for (CLink* link : late)
        Drop(link, false);
}

void CChatListener::Run(const std::function<void()>& work)
{
    CScope scope(this);
    work();
}

void CChatListener::Log(const std::string& line)
{
    if (m_LogSink)
        m_LogSink(line);
}

void CChatListener::Drop(CLink* link, bool report)
{
    if (link->Gone)
        return;
    link->Gone = true;
    link->Socket->Close();
    link->Sent.TakeAll();
    auto found = m_Links.find(link->Id);
    if (found != m_Links.end()) {
        m_Graveyard.push_back(std::move(found->second));
        m_Links.erase(found);
    }
    if (report)
        m_Dropped.push_back(link->Id);
}

void CChatListener::Settle(bool mayWait)
{
    ++m_Depth;
    while (!m_Dropped.empty() || !m_Unsent.empty()) {
        // Under load the lines of the other members' queued notices join
        // these, and a member gets one send for all of them.
        const bool waits = mayWait && !m_Unsent.empty() && m_Later.PutOff();
        if (!waits)
            FlushAll();
        std::vector<int> dropped;
        dropped.swap(m_Dropped);
        for (int id : dropped) {
            if (m_Server)
                m_Server->OnClosed(id);
        }
        if (waits && m_Dropped.empty())
            break;
    }
    m_Graveyard.clear();
    --m_Depth;
}
