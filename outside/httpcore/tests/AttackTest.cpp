// Hostile clients: heads sent a byte at a time from one address or from
// many, and connections reset before they are accepted. A legitimate
// request must still be answered in time, and the core must work after.
#include "Harness.h"
#include "HttpCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

const char kRequest[] = "GET /text HTTP/1.1\r\nHost: peer\r\nContent-Type: test/x\r\n\r\n";
// Generous: the goal is far below it, but the machine may be busy.
const DWORD kAnswerBoundMs = 3000;

class AttackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        m_Root = std::string(temp) + "httpcore-attack-" + std::to_string(GetCurrentProcessId());
        for (char& c : m_Root)
            if (c == '\\')
                c = '/';
        for (const char* sub : {"", "/htdocs", "/pmdocs"})
            CreateDirectoryA((m_Root + sub).c_str(), nullptr);
    }
    void TearDown() override
    {
        httpd_set_limits(nullptr);
        Harness_GiveNoTime(false);
        for (const char* sub : {"/pmdocs", "/htdocs", ""})
            RemoveDirectoryA((m_Root + sub).c_str());
    }
    bool Run(const std::function<void(int)>& client) { return Harness_Run(m_Root, {}, client, nullptr); }

    std::string m_Root;
};

// A non-blocking connection from the given loopback address.
SOCKET ConnectFrom(int port, const char* from)
{
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in local = {};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = inet_addr(from);
    sockaddr_in server = {};
    server.sin_family = AF_INET;
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    server.sin_port = htons(static_cast<u_short>(port));
    if (bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0
        || connect(s, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        closesocket(s);
        return INVALID_SOCKET;
    }
    u_long on = 1;
    ioctlsocket(s, FIONBIO, &on);
    return s;
}

// Whether the server has closed the connection (or reset it).
bool IsClosed(SOCKET s)
{
    char buf[256];
    int n = recv(s, buf, sizeof buf, 0);
    return n == 0 || (n < 0 && WSAGetLastError() != WSAEWOULDBLOCK);
}

// The time a legitimate client waits for its answer; 0 when none came.
DWORD TimedRequest(int port, int* status)
{
    const DWORD start = GetTickCount();
    *status = Client_Exchange(port, kRequest).Status;
    return GetTickCount() - start;
}

// Sends one more byte of a request head on every open connection.
void Trickle(const std::vector<SOCKET>& sockets)
{
    for (SOCKET s : sockets)
        if (s != INVALID_SOCKET)
            send(s, "X", 1, 0);
}

TEST_F(AttackTest, SlowHeadsFromOneAddressAreCappedAndDue)
{
    httpd_limits_rec limits = {1500, 0, 0, 0};
    httpd_set_limits(&limits);
    int during = 0, after = 0;
    DWORD waited = 0;
    size_t refusedAtOnce = 0, openAtDeadline = 0;
    ASSERT_TRUE(Run([&](int port) {
        std::vector<SOCKET> flood;
        for (int i = 0; i < 300; ++i) {
            flood.push_back(ConnectFrom(port, "127.0.0.2"));
            if (flood.back() != INVALID_SOCKET)
                send(flood.back(), "GET / HTTP/1.1\r\n", 16, 0);
        }
        Sleep(500);
        refusedAtOnce = static_cast<size_t>(std::count_if(flood.begin(), flood.end(), IsClosed));
        waited = TimedRequest(port, &during);
        // A byte every 300 ms keeps each connection from going idle, not
        // its head from being due.
        for (int i = 0; i < 10; ++i) {
            Trickle(flood);
            Sleep(300);
        }
        openAtDeadline = flood.size() - static_cast<size_t>(std::count_if(flood.begin(), flood.end(), IsClosed));
        for (SOCKET s : flood)
            closesocket(s);
        TimedRequest(port, &after);
    }));
    RecordProperty("waited_ms", static_cast<int>(waited));
    EXPECT_EQ(200, during) << "answer during the flood";
    EXPECT_LT(waited, kAnswerBoundMs) << "ms waited during the flood";
    EXPECT_GE(refusedAtOnce, 300u - 128u) << "connections over the per-address limit";
    EXPECT_EQ(0u, openAtDeadline) << "trickling connections still open after their head was due";
    EXPECT_EQ(200, after) << "answer after the flood";
}

TEST_F(AttackTest, SlowHeadsFromManyAddressesGiveWay)
{
    int during = 0, after = 0;
    DWORD waited = 0;
    ASSERT_TRUE(Run([&](int port) {
        // Two from each of 150 addresses: no address is over its limit,
        // together they are over the core's.
        std::vector<SOCKET> flood;
        for (int i = 0; i < 300; ++i) {
            const std::string from = "127.0.1." + std::to_string(2 + i / 2);
            flood.push_back(ConnectFrom(port, from.c_str()));
            Trickle({flood.back()});
        }
        Sleep(300);
        Trickle(flood);
        waited = TimedRequest(port, &during);
        for (SOCKET s : flood)
            closesocket(s);
        TimedRequest(port, &after);
    }));
    RecordProperty("waited_ms", static_cast<int>(waited));
    EXPECT_EQ(200, during) << "answer while every slot was taken";
    EXPECT_LT(waited, kAnswerBoundMs) << "ms waited while every slot was taken";
    EXPECT_EQ(200, after) << "answer after the flood";
}

TEST_F(AttackTest, ResetsBeforeAcceptDoNotStallIt)
{
    int burstStatus = 0, after = 0;
    DWORD burstWait = 0, steadyWorst = 0;
    int steadyFailed = 0;
    ASSERT_TRUE(Run([&](int port) {
        auto reset = [port] {
            SOCKET s = Client_Connect(port);
            linger hard = {1, 0};
            setsockopt(s, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&hard), sizeof hard);
            closesocket(s);
        };
        for (int i = 0; i < 200; ++i)
            reset();
        burstWait = TimedRequest(port, &burstStatus);
        // A steady 15 resets per second beside requests every 200 ms.
        std::atomic<bool> stop(false);
        std::thread flood([&] {
            while (!stop) {
                reset();
                Sleep(66);
            }
        });
        for (int i = 0; i < 10; ++i) {
            int status = 0;
            steadyWorst = std::max(steadyWorst, TimedRequest(port, &status));
            steadyFailed += status != 200;
            Sleep(200);
        }
        stop = true;
        flood.join();
        TimedRequest(port, &after);
    }));
    RecordProperty("burst_waited_ms", static_cast<int>(burstWait));
    RecordProperty("steady_worst_ms", static_cast<int>(steadyWorst));
    EXPECT_EQ(200, burstStatus) << "answer after 200 resets";
    EXPECT_LT(burstWait, kAnswerBoundMs) << "ms waited after 200 resets";
    EXPECT_EQ(0, steadyFailed) << "requests unanswered beside 15 resets/s";
    EXPECT_LT(steadyWorst, kAnswerBoundMs) << "longest wait beside 15 resets/s, ms";
    EXPECT_EQ(200, after) << "answer after the resets";
}

// Connections answered when, of the listener's notices, only the first is
// served and everything already waits in the backlog by then.
int AnsweredAfterOneListenerNotice(const std::string& root)
{
    const int kWaiting = 20;
    HANDLE gate = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    int answered = 0;
    const bool ran = Harness_RunOnOneAcceptNotice(root, gate, [&](int port) {
        std::vector<SOCKET> clients;
        for (int i = 0; i < kWaiting; ++i) {
            clients.push_back(Client_Connect(port, 3000));
            Client_Send(clients.back(), kRequest);
        }
        SetEvent(gate);
        for (SOCKET s : clients) {
            answered += Client_Read(s).Status == 200;
            closesocket(s);
        }
    });
    CloseHandle(gate);
    EXPECT_TRUE(ran);
    EXPECT_EQ(kWaiting, answered) << "connections answered after one notice of the listener";
    return answered;
}

// A notice names the listener once however many connections wait (the
// messenger's batches fold a socket's notices into one): a client behind a
// flood must not wait for a notice per connection ahead of it.
TEST_F(AttackTest, OneListenerNoticeTakesTheWholeBacklog)
{
    // Time enough in the step for every accept on a busy machine.
    httpd_limits_rec limits = {0, 0, 0, 2000};
    httpd_set_limits(&limits);
    AnsweredAfterOneListenerNotice(m_Root);
}

// Out of time after one accept, the listener asks to be called again, as a
// connection cut short in its sending does: no notice may come for the rest.
TEST_F(AttackTest, AListenerOutOfTimeIsCalledAgain)
{
    Harness_GiveNoTime(true);
    AnsweredAfterOneListenerNotice(m_Root);
}

}  // namespace
