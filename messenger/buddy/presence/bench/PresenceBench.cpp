// presence_bench: one user with 200 watchers changes state. The watchers
// are 200 web servers on loopback ports of this process; the figures are
// the time until the last of them has the notice, and the longest gap of
// the sender's message pump from the change to then.
#define FD_SETSIZE 512
#include <winsock2.h>

#include "PresenceNotices.h"
#include "SetInfoMsg.h"

#include "BuddyPresenceIds.h"
#include "RequestContext.h"

#include "MainState.h"
#include "NetLib.h"
#include "Session.h"
#include "rdflib.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

const int kWatchers = 200;

double Now()
{
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The watchers' web servers: every request read whole is answered and its
// arrival time kept.
class CWatchers {
public:
    bool Start(int count)
    {
        for (int i = 0; i < count; ++i) {
            SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
            sockaddr_in address = {};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            int length = sizeof address;
            if (listener == INVALID_SOCKET || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address)
                || listen(listener, 8) || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length))
                return false;
            m_Listeners.push_back(listener);
            m_Ports.push_back(ntohs(address.sin_port));
        }
        m_Thread = std::thread([this] { Serve(); });
        return true;
    }
    void Stop()
    {
        m_Stop = true;
        if (m_Thread.joinable())
            m_Thread.join();
        for (SOCKET s : m_Listeners)
            closesocket(s);
    }
    const std::vector<int>& Ports() const { return m_Ports; }
    int Received() const { return m_Received; }
    double LastArrival() const { return m_Last; }

private:
    struct Connection {
        SOCKET Socket;
        std::string Data;
    };

    static bool Complete(const std::string& data)
    {
        const size_t head = data.find("\r\n\r\n");
        if (head == std::string::npos)
            return false;
        const size_t field = data.find("Content-Length:");
        const size_t length = field < head ? strtoul(data.c_str() + field + 15, nullptr, 10) : 0;
        return data.size() >= head + 4 + length;
    }

    void Serve()
    {
        std::vector<Connection> open;
        while (!m_Stop) {
            fd_set readable;
            FD_ZERO(&readable);
            for (SOCKET s : m_Listeners)
                FD_SET(s, &readable);
            for (const Connection& c : open)
                FD_SET(c.Socket, &readable);
            timeval wait = {0, 20000};
            if (select(0, &readable, nullptr, nullptr, &wait) <= 0)
                continue;
            for (SOCKET s : m_Listeners)
                if (FD_ISSET(s, &readable))
                    open.push_back({accept(s, nullptr, nullptr), std::string()});
            for (size_t i = 0; i < open.size();) {
                Connection& c = open[i];
                bool done = false;
                if (FD_ISSET(c.Socket, &readable)) {
                    char buffer[4096];
                    const int got = recv(c.Socket, buffer, sizeof buffer, 0);
                    if (got <= 0) {
                        done = true;
                    } else {
                        c.Data.append(buffer, static_cast<size_t>(got));
                        if (Complete(c.Data)) {
                            m_Last = Now();
                            ++m_Received;
                            static const char kReply[] =
                                "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                            send(c.Socket, kReply, sizeof kReply - 1, 0);
                            done = true;
                        }
                    }
                }
                if (done) {
                    closesocket(c.Socket);
                    open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
                } else {
                    ++i;
                }
            }
        }
        for (const Connection& c : open)
            closesocket(c.Socket);
    }

    std::vector<SOCKET> m_Listeners;
    std::vector<int> m_Ports;
    std::thread m_Thread;
    std::atomic<bool> m_Stop{false};
    std::atomic<int> m_Received{0};
    std::atomic<double> m_Last{0};
};

// The watcher status reply as the presence server sends it.
RDF_Resource WatcherReply(const std::vector<int>& ports)
{
    std::string text = "<RDF:RDF><Topic id=\"ResultList\">";
    for (size_t i = 0; i < ports.size(); ++i)
        text += "<child href=\"pmtp:///watcher" + std::to_string(i) + "@127.0.0.1\" Status=\"Online\" url=\"http://127.0.0.1:"
            + std::to_string(ports[i]) + "\" IsPrivateIP=\"0\" />";
    text += "</Topic></RDF:RDF>";
    return RDF_MakeResource("http://127.0.0.1/WatcherStatus", text.c_str(), static_cast<ptrdiff_t>(text.size()));
}

// Milliseconds per round of `work` over every watcher, the best of three.
template <typename Work>
double PerWatcher(Work work)
{
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        const double start = Now();
        for (int i = 0; i < kWatchers; ++i)
            work(i);
        const double spent = (Now() - start) / kWatchers;
        if (spent < best)
            best = spent;
    }
    return best;
}

// Where the broadcast's time on the UI thread goes, each piece timed alone
// per watcher: the notice element, the standard headers' texts read for
// each request or once for the burst, and a whole request made but not
// sent. Run before the broadcast, it also loads the language resources and
// reads the settings files, as a running messenger has long done when its
// state changes.
void PrintWhereTheTimeGoes()
{
    const std::string id = "watcher0@127.0.0.1";
    CSetInfoMsg notice(id.c_str(), IDS_NOTICE_BUSY, IDS_NOTICE_BUSY_TEXT, nullptr);
    const double element = PerWatcher([&](int) { notice.BuildElement(true); });
    const double record = PerWatcher([&](int) { CSetInfoMsg made(id.c_str(), IDS_NOTICE_BUSY, IDS_NOTICE_BUSY_TEXT, nullptr); });
    auto headers = [&](int) {
        NETHEADERINPUT input;
        std::string store[5];
        std::string block, cookie;
        NetReq_GatherHeaderInput("http://127.0.0.1:1/Message", id.c_str(), 0, &input, store);
        NetReq_BuildStandardHeaders(input, &block, &cookie);
    };
    const double alone = PerWatcher(headers);
    double batched = 0;
    {
        CNetHeaderBatch batch;
        batched = PerWatcher(headers);
    }
    const double request = PerWatcher([&](int) { delete notice.MakeRequest("http://127.0.0.1:1"); });
    printf("  where a watcher's time goes on the UI thread (each alone):\n");
    printf("    notice record made:          %.3f ms\n", record);
    printf("    notice element:              %.3f ms\n", element);
    printf("    standard headers, each read: %.3f ms\n", alone);
    printf("    standard headers, read once: %.3f ms\n", batched);
    printf("    request made, not sent:      %.3f ms\n", request);
}

}  // namespace

int main()
{
    WSADATA winsock;
    WSAStartup(MAKEWORD(2, 2), &winsock);
    if (!RDFLib_Initialize() || NetLib_Initialize() != 1) {
        fprintf(stderr, "presence_bench: the store or the request layer did not start\n");
        return 1;
    }
    Session_Install();
    g_Session.SetLoginId("sender@127.0.0.1");
    g_Session.SetCredentials("sender@127.0.0.1", "pw");
    g_Session.SetLocalAddress("127.0.0.1");
    g_Session.SetOnlineState(2, 0);

    CWatchers watchers;
    if (!watchers.Start(kWatchers)) {
        fprintf(stderr, "presence_bench: cannot listen for %d watchers\n", kWatchers);
        return 1;
    }
    RDF_Resource reply = WatcherReply(watchers.Ports());
    PrintWhereTheTimeGoes();

    const double start = Now();
    Presence_BroadcastStatus(RDF_GetResultList(reply));
    double last = Now();
    double longestGap = last - start;
    const double broadcastCall = longestGap;
    int messages = 0;
    // Count and time of each message number the pump handled, in all and
    // in the longest gap (the broadcast call is the first).
    std::map<UINT, std::pair<int, double>> byMessage, inGap, inLongestGap;
    double longestGapAt = 0;
    double longestMessage = 0;
    UINT longestMessageId = 0;
    while (watchers.Received() < kWatchers && Now() - start < 10000) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            const double before = Now();
            TranslateMessage(&message);
            DispatchMessageA(&message);
            const double spent = Now() - before;
            ++messages;
            byMessage[message.message].first++;
            byMessage[message.message].second += spent;
            inGap[message.message].first++;
            inGap[message.message].second += spent;
            if (spent > longestMessage) {
                longestMessage = spent;
                longestMessageId = message.message;
            }
        }
        const double now = Now();
        if (now - last > longestGap) {
            longestGap = now - last;
            longestGapAt = last - start;
            inLongestGap = inGap;
        }
        inGap.clear();
        last = now;
    }
    const int received = watchers.Received();
    const double lastArrival = watchers.LastArrival() - start;
    watchers.Stop();

    printf("presence_bench: one state change to %d watchers on loopback\n", kWatchers);
    printf("  watchers that got it:        %d of %d\n", received, kWatchers);
    printf("  time to the last watcher:    %.1f ms (goal under 1000 ms)\n", lastArrival);
    printf("  broadcast call on the UI:    %.1f ms\n", broadcastCall);
    printf("  longest UI pump gap:         %.1f ms (goal under 50 ms)\n", longestGap);
    printf("  messages pumped:             %d, the longest %.1f ms (message 0x%X)\n", messages, longestMessage,
           longestMessageId);
    for (const auto& kind : byMessage)
        printf("    message 0x%X: %d, %.1f ms in all\n", kind.first, kind.second.first, kind.second.second);
    printf("  the longest gap began at %.1f ms; its messages:\n", longestGapAt);
    for (const auto& kind : inLongestGap)
        printf("    message 0x%X: %d, %.1f ms\n", kind.first, kind.second.first, kind.second.second);
    NetLib_Shutdown();
    return received == kWatchers ? 0 : 1;
}
