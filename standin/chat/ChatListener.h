// The chat server's sockets: it listens on loopback, gathers what every
// connection sends into whole messages up to a size cap, hands them to the
// server, and sends the server's messages with a bounded queue per
// connection. Runs on the thread of the library's event window.
#pragma once

#include "ChatServer.h"
#include "FanOut.h"
#include "LaterStep.h"
#include "MessageReader.h"
#include "OutQueue.h"
#include "StreamSocket.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

struct CChatLimits {
    size_t MessageMax = 16 * 1024;   // bytes of one received message
    size_t QueueMax = 1024 * 1024;   // bytes waiting to go to one connection
    // Sends to at least HelpFrom connections at once go out from this
    // thread and SendHelpers threads together (each send is Wine server
    // round trips, which then overlap); 0 helpers: this thread alone.
    int SendHelpers = 3;
    size_t HelpFrom = 8;
};

class CChatListener : public CStreamCallback, public CChatOutput {
public:
    explicit CChatListener(const CChatLimits& limits);
    ~CChatListener() override;
    CChatListener(const CChatListener&) = delete;
    CChatListener& operator=(const CChatListener&) = delete;

    // 127.0.0.1 on port (0: any free one); the port in use, 0 when it failed.
    int Listen(int port);
    void SetServer(CChatServer* server) { m_Server = server; }
    void SetLogSink(std::function<void(const std::string&)> sink) { m_LogSink = std::move(sink); }
    // Ends connections that were closed by the server but whose peer has not
    // closed its side since the last tick.
    void Tick();
    // Runs work (the server's clock, say) as one event of the listener, so
    // that connections it drops reach the server afterwards.
    void Run(const std::function<void()>& work);
    size_t LinkCount() const { return m_Links.size(); }

    void StreamCallback(int userValue, STREAMEVENT event, int error, char* data) override;

    void Send(int link, const ChatText& message) override;
    void Close(int link) override;
    void Log(const std::string& line) override;

private:
    struct CLink;
    class CScope;

    void OnAccept();
    void OnLinkEvent(CLink* link, STREAMEVENT event, int error, char* data);
    void ReadAll(CLink* link);
    // Closes the connection; report: the server hears of it once the
    // current event is done.
    void Drop(CLink* link, bool report);
    void ShutDownWhenSent(CLink* link);
    void Flush(CLink* link);
    // The batch went (result 0), waits in the queue or ended the link.
    void Sent(CLink* link, const ChatText& text, int result);
    void FlushAll();
    // Sends what the server sent and reports dropped connections to it;
    // mayWait lets the sends wait behind socket notices already queued.
    void Settle(bool mayWait);

    CChatLimits m_Limits;
    CStreamSocket m_Listen;
    CChatServer* m_Server = nullptr;
    std::function<void(const std::string&)> m_LogSink;
    std::map<int, std::unique_ptr<CLink>> m_Links;
    std::vector<int> m_Dropped;  // to report to the server
    std::vector<int> m_Unsent;   // links with a batch to send
    std::vector<std::unique_ptr<CLink>> m_Graveyard;
    std::unique_ptr<CFanOut> m_FanOut;  // made on the first round it helps
    int m_NextLink = 1;
    int m_Depth = 0;
    CLaterStep m_Later{[this] {
        if (m_Depth == 0)
            Settle(false);
    }};
};
