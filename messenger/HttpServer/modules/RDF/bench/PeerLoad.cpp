// Winsock before anything that brings windows.h.
#include "PeerClient.h"

#include "PeerLoad.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <csignal>
#endif

namespace {

typedef std::chrono::steady_clock Clock;

double MsSince(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// A message element of 1 KB from the buddy, unique by client and count.
std::string MessageBody(int client, int count)
{
    const std::string head = std::string("<child href=\"") + kPeerLoadBuddyId + std::to_string(client * 1000000 + count)
                             + "\" Fromid=\"" + kPeerLoadBuddyId + "\" Toid=\"" + kPeerLoadOwnId
                             + "\" MsgType=\"MESSAGE\" Content=\"";
    const std::string tail = "\" />";
    return head + std::string(1024 - head.size() - tail.size(), 'Q') + tail;
}

bool IsOk(const std::string& answer)
{
    return answer.compare(0, 13, "HTTP/1.1 200 ") == 0 || answer.compare(0, 13, "HTTP/1.0 200 ") == 0;
}

double Percentile(std::vector<double>* values, double fraction)
{
    if (values->empty())
        return 0;
    const size_t at = static_cast<size_t>(fraction * static_cast<double>(values->size() - 1));
    std::nth_element(values->begin(), values->begin() + static_cast<std::ptrdiff_t>(at), values->end());
    return (*values)[at];
}

double TimedRequest(int port, const std::string& request, bool* answered)
{
    const Clock::time_point from = Clock::now();
    *answered = IsOk(Peer_Talk(port, {request}));
    return MsSince(from);
}

HeaderList BuddyHeaders(const std::string& key)
{
    return Peer_Headers(kPeerLoadBuddyId, kPeerLoadBuddyNumber, kPeerLoadOwnId, "me", key);
}

CPeerLoadResult Load(const std::string& kind, int port, int clients, const std::string& key)
{
    CPeerLoadResult result;
    const HeaderList headers = BuddyHeaders(key);
    const std::string fixed = kind == "plain" ? Peer_RequestText("GET", "/", {}, "")
                                              : Peer_RequestText("GET", "/Dummy", headers, "");
    std::atomic<long long> ok(0), failed(0);
    std::mutex lock;
    std::vector<double> latencies;
    const Clock::time_point start = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            std::vector<double> mine;
            for (int n = 0; MsSince(start) < kPeerLoadMs; ++n) {
                const std::string request =
                    kind == "put" ? Peer_RequestText("PUT", "/Message", headers, MessageBody(c, n)) : fixed;
                bool answered = false;
                const double ms = TimedRequest(port, request, &answered);
                if (answered) {
                    ++ok;
                    mine.push_back(ms);
                } else {
                    ++failed;
                }
            }
            std::lock_guard<std::mutex> hold(lock);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    }
    for (std::thread& t : threads)
        t.join();
    result.Ms = std::max(static_cast<long>(MsSince(start)), 1L);
    result.Ok = ok;
    result.Failed = failed;
    result.PerSecond = static_cast<double>(result.Ok) * 1000.0 / static_cast<double>(result.Ms);
    result.P50Ms = Percentile(&latencies, 0.5);
    result.P99Ms = Percentile(&latencies, 0.99);
    return result;
}

CPeerLoadResult Fetch(int port, const std::string& key, const std::string& path, const std::string& range)
{
    CPeerLoadResult result;
    HeaderList headers = BuddyHeaders(key);
    if (!range.empty())
        headers.push_back({"Range", range});
    const std::string request = Peer_RequestText("GET", "/File/" + Peer_Base64(path), headers, "");
    const Clock::time_point start = Clock::now();
    SOCKET s = Peer_Connect(port);
    std::string status;
    if (s != INVALID_SOCKET && send(s, request.data(), static_cast<int>(request.size()), 0) > 0) {
        std::vector<char> buffer(256 * 1024);
        int got;
        while ((got = static_cast<int>(recv(s, buffer.data(), static_cast<int>(buffer.size()), 0))) > 0) {
            if (status.size() < 13)
                status.append(buffer.data(), static_cast<size_t>(std::min(got, 13)));
            result.Bytes += got;
        }
    }
    closesocket(s);
    result.Ms = std::max(static_cast<long>(MsSince(start)), 1L);
    result.Ok = IsOk(status) || status.compare(0, 13, "HTTP/1.1 206 ") == 0;
    return result;
}

void SetNonBlocking(SOCKET s)
{
#ifdef _WIN32
    u_long on = 1;
    ioctlsocket(s, FIONBIO, &on);
#else
    fcntl(s, F_SETFL, fcntl(s, F_GETFL) | O_NONBLOCK);
#endif
}

// One more byte of a head on every hostile connection still open: each
// byte keeps it from going idle.
void Trickle(const std::vector<SOCKET>& sockets)
{
    for (SOCKET s : sockets)
        if (s != INVALID_SOCKET)
            send(s, "X", 1, 0);
}

// The first request right after both floods, the worst of them, and one
// once the hostile connections are gone.
void Attack(int port, const std::string& key)
{
    std::vector<SOCKET> slow;
    for (int i = 0; i < kPeerLoadSlowHeads; ++i) {
        const std::string from = "127.0.1." + std::to_string(2 + i / 2);
        SOCKET s = Peer_Connect(port, 0, from.c_str());
        if (s != INVALID_SOCKET)
            SetNonBlocking(s);
        slow.push_back(s);
        Trickle({s});
    }
    for (int i = 0; i < kPeerLoadResets; ++i) {
        SOCKET s = Peer_Connect(port);
        linger hard = {1, 0};
        setsockopt(s, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&hard), sizeof(hard));
        closesocket(s);
    }
    double first = 0, worst = 0;
    int answeredCount = 0;
    const std::string request = Peer_RequestText("GET", "/Dummy", BuddyHeaders(key), "");
    for (int i = 0; i < kPeerLoadAttackRequests; ++i) {
        bool answered = false;
        const double ms = TimedRequest(port, request, &answered);
        first = i == 0 ? ms : first;
        worst = std::max(worst, ms);
        answeredCount += answered;
        Trickle(slow);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    for (SOCKET s : slow)
        closesocket(s);
    bool answeredAfter = false;
    const double after = TimedRequest(port, request, &answeredAfter);
    printf("%f %f %f %d %d\n", first, worst, after, answeredCount, answeredAfter ? 1 : 0);
}

}  // namespace

int PeerLoad_Main(int argc, char** argv)
{
    if (argc < 5)
        return 2;
#ifdef _WIN32
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
#else
    // A server that closed first must not end the load with a signal.
    signal(SIGPIPE, SIG_IGN);
#endif
    const std::string kind = argv[1];
    const int port = atoi(argv[2]);
    const std::string key = argv[4];
    if (kind == "attack") {
        Attack(port, key);
        return 0;
    }
    const CPeerLoadResult r = kind == "fetch" ? Fetch(port, key, argc > 5 ? argv[5] : "", argc > 6 ? argv[6] : "")
                                              : Load(kind, port, atoi(argv[3]), key);
    fputs(PeerLoad_Line(r).c_str(), stdout);
    return 0;
}

std::string PeerLoad_Line(const CPeerLoadResult& r)
{
    char line[256];
    snprintf(line, sizeof(line), "%f %f %f %lld %lld %lld %ld\n", r.PerSecond, r.P50Ms, r.P99Ms, r.Ok, r.Failed,
             r.Bytes, r.Ms);
    return line;
}

bool PeerLoad_ReadLine(const std::string& line, CPeerLoadResult* r)
{
    return sscanf(line.c_str(), "%lf %lf %lf %lld %lld %lld %ld", &r->PerSecond, &r->P50Ms, &r->P99Ms, &r->Ok,
                  &r->Failed, &r->Bytes, &r->Ms)
           == 7;
}
