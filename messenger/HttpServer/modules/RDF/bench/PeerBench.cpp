// Loopback load on a running peer server, from a client process of its own
// so that the figures show the server's costs, not those of clients sharing
// its process: latency and requests per second with 1, 10 and 50 clients,
// side by side with a minimal Winsock HTTP loop doing the same socket work,
// the rate of a 100 MB file, how long the UI thread's message loop is
// held up meanwhile, and how much of that was the server's own work; last,
// how long a legitimate request waits under hostile traffic.
// Winsock before anything that brings windows.h.
#include "PeerClient.h"

#include "AuthToken.h"
#include "BenchHost.h"
#include "GapMeter.h"
#include "HttpSvr.h"
#include "SharedFileSet.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

const char kOwnId[] = "me@quill.test";
const char kOwnNumber[] = "10000001";
const char kBuddyId[] = "kim@quill.test";
const char kBuddyNumber[] = "10000002";
const DWORD kLoadMs = 3000;
const long long kFetchBytes = 100LL * 1024 * 1024;
const char kPlainAnswer[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nOK";
// The hostile traffic: heads sent a byte at a time from two connections
// per address (no address over its limit, all together over the core's
// 256 slots), then connections reset before they are accepted.
const int kSlowHeads = 300;
const int kResets = 200;
const int kAttackRequests = 5;
const DWORD kAttackGoalMs = 1000;

HWND g_Manager;

// What a client process found.
struct CLoadResult {
    double PerSecond = 0;
    double P50Ms = 0;
    double P99Ms = 0;
    long long Ok = 0;
    long long Failed = 0;
    long long Bytes = 0;
    DWORD Ms = 0;
    DWORD Gap = 0;  // the server side's longest UI gap meanwhile
    DWORD Work = 0; // and the most processor time one of its messages took
    double BusyMs = 0; // the UI thread's time in its messages, all told
    double WorkMs = 0; // and its processor time in them
};

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to)
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

HeaderList FreshHeaders()
{
    char key[600] = "";
    Crypt_MakeAuthKey(key, sizeof(key), kOwnId, kBuddyId, kOwnId, kBuddyNumber);
    return Peer_Headers(kBuddyId, kBuddyNumber, kOwnId, "me", key);
}

// A message element of 1 KB from the buddy, unique by client and count.
std::string MessageBody(int client, int count)
{
    const std::string head = "<child href=\"kim@quill.test" + std::to_string(client * 1000000 + count) + "\" Fromid=\""
                             + kBuddyId + "\" Toid=\"" + kOwnId + "\" MsgType=\"MESSAGE\" Content=\"";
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
    LARGE_INTEGER from, to;
    QueryPerformanceCounter(&from);
    *answered = IsOk(Peer_Talk(port, {request}));
    QueryPerformanceCounter(&to);
    return Milliseconds(from, to);
}

// The client process: kind "get", "put" or "plain" runs requests from the
// given number of threads for kLoadMs.
CLoadResult ClientLoad(const std::string& kind, int port, int clients)
{
    CLoadResult result;
    const HeaderList headers = FreshHeaders();
    const std::string fixed = kind == "plain" ? Peer_RequestText("GET", "/", {}, "")
                                              : Peer_RequestText("GET", "/Dummy", headers, "");
    std::atomic<long long> ok(0), failed(0);
    std::mutex lock;
    std::vector<double> latencies;
    const DWORD start = GetTickCount();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            std::vector<double> mine;
            for (int n = 0; GetTickCount() - start < kLoadMs; ++n) {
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
    result.Ms = std::max<DWORD>(GetTickCount() - start, 1);
    result.Ok = ok;
    result.Failed = failed;
    result.PerSecond = static_cast<double>(result.Ok) * 1000.0 / result.Ms;
    result.P50Ms = Percentile(&latencies, 0.5);
    result.P99Ms = Percentile(&latencies, 0.99);
    return result;
}

CLoadResult ClientFetch(int port, const std::string& path, const std::string& range)
{
    CLoadResult result;
    HeaderList headers = FreshHeaders();
    if (!range.empty())
        headers.push_back({"Range", range});
    const std::string request = Peer_RequestText("GET", "/File/" + Peer_Base64(path), headers, "");
    const DWORD start = GetTickCount();
    SOCKET s = Peer_Connect(port);
    std::string status;
    if (s != INVALID_SOCKET && send(s, request.data(), static_cast<int>(request.size()), 0) > 0) {
        std::vector<char> buffer(256 * 1024);
        int got;
        while ((got = recv(s, buffer.data(), static_cast<int>(buffer.size()), 0)) > 0) {
            if (status.size() < 13)
                status.append(buffer.data(), static_cast<size_t>(std::min(got, 13)));
            result.Bytes += got;
        }
    }
    closesocket(s);
    result.Ms = std::max<DWORD>(GetTickCount() - start, 1);
    result.Ok = IsOk(status) || status.compare(0, 13, "HTTP/1.1 206 ") == 0;
    return result;
}

// What a legitimate client found under attack.
struct CAttackResult {
    double FirstMs = 0; // the first request right after both floods
    double WorstMs = 0;
    double AfterMs = 0; // once the hostile connections are gone
    int Answered = 0;
    bool AnsweredAfter = false;
};

// One more byte of a head on every hostile connection still open: each
// byte keeps it from going idle.
void Trickle(const std::vector<SOCKET>& sockets)
{
    for (SOCKET s : sockets)
        if (s != INVALID_SOCKET)
            send(s, "X", 1, 0);
}

CAttackResult ClientAttack(int port)
{
    std::vector<SOCKET> slow;
    for (int i = 0; i < kSlowHeads; ++i) {
        const std::string from = "127.0.1." + std::to_string(2 + i / 2);
        SOCKET s = Peer_Connect(port, 0, from.c_str());
        if (s != INVALID_SOCKET) {
            u_long on = 1;
            ioctlsocket(s, FIONBIO, &on);
        }
        slow.push_back(s);
        Trickle({s});
    }
    for (int i = 0; i < kResets; ++i) {
        SOCKET s = Peer_Connect(port);
        linger hard = {1, 0};
        setsockopt(s, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&hard), sizeof(hard));
        closesocket(s);
    }
    CAttackResult r;
    const std::string request = Peer_RequestText("GET", "/Dummy", FreshHeaders(), "");
    for (int i = 0; i < kAttackRequests; ++i) {
        bool answered = false;
        const double ms = TimedRequest(port, request, &answered);
        r.FirstMs = i == 0 ? ms : r.FirstMs;
        r.WorstMs = std::max(r.WorstMs, ms);
        r.Answered += answered;
        Trickle(slow);
        Sleep(200);
    }
    for (SOCKET s : slow)
        closesocket(s);
    r.AfterMs = TimedRequest(port, request, &r.AnsweredAfter);
    return r;
}

int ClientMain(int argc, char** argv)
{
    // client <result file> <kind> <port> <clients> [path [range]]
    if (argc < 6)
        return 2;
    const std::string kind = argv[3];
    const int port = atoi(argv[4]);
    FILE* out = fopen(argv[2], "w");
    if (!out)
        return 1;
    if (kind == "attack") {
        const CAttackResult r = ClientAttack(port);
        fprintf(out, "%f %f %f %d %d\n", r.FirstMs, r.WorstMs, r.AfterMs, r.Answered, r.AnsweredAfter ? 1 : 0);
    } else {
        const CLoadResult r = kind == "fetch" ? ClientFetch(port, argc > 6 ? argv[6] : "", argc > 7 ? argv[7] : "")
                                              : ClientLoad(kind, port, atoi(argv[5]));
        fprintf(out, "%f %f %f %lld %lld %lld %lu\n", r.PerSecond, r.P50Ms, r.P99Ms, r.Ok, r.Failed, r.Bytes,
                static_cast<unsigned long>(r.Ms));
    }
    fclose(out);
    return 0;
}

// The UI thread's processor time in ms (Wine counts it in 10 ms ticks). On
// a busy machine the gaps grow with the wait for a processor; this shows
// what the server's own work per message was.
double ThreadWorkMs()
{
    FILETIME created, exited, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    auto ms = [](const FILETIME& t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4;
    };
    return ms(kernel) + ms(user);
}

double g_MostWorkMs;
double g_BusyMs;
double g_WorkMs;

void PumpOnce(HANDLE process)
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        const double before = ThreadWorkMs();
        LARGE_INTEGER from, to;
        QueryPerformanceCounter(&from);
        DispatchMessageA(&msg);
        QueryPerformanceCounter(&to);
        g_BusyMs += Milliseconds(from, to);
        const double work = ThreadWorkMs() - before;
        g_WorkMs += work;
        g_MostWorkMs = std::max(g_MostWorkMs, work);
    }
    MsgWaitForMultipleObjects(process ? 1 : 0, process ? &process : nullptr, FALSE, 5, QS_ALLINPUT);
}

// Runs a client process with the arguments and pumps this thread's messages
// until it ends (pumping is what steps the server); the line of figures it
// wrote, and the UI figures meanwhile in *ui.
std::string RunClientLine(const std::string& arguments, bool pump, CLoadResult* ui)
{
    std::string line;
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, sizeof(self));
    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    const std::string resultFile = std::string(temp) + "peer-bench-result-" + std::to_string(GetCurrentProcessId());
    std::string command = "\"" + std::string(self) + "\" client \"" + resultFile + "\" " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        printf("cannot start the client process: %lu\n", GetLastError());
        return line;
    }
    if (pump) {
        GapMeter_Start(g_Manager, 10);
        g_MostWorkMs = 0;
        g_BusyMs = 0;
        g_WorkMs = 0;
        while (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT)
            PumpOnce(process.hProcess);
        ui->Gap = GapMeter_Stop(g_Manager);
        ui->Work = static_cast<DWORD>(g_MostWorkMs + 0.5);
        ui->BusyMs = g_BusyMs;
        ui->WorkMs = g_WorkMs;
    } else {
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    FILE* in = fopen(resultFile.c_str(), "r");
    if (in) {
        char text[512];
        if (fgets(text, sizeof(text), in))
            line = text;
        fclose(in);
    }
    DeleteFileA(resultFile.c_str());
    return line;
}

CLoadResult RunClient(const std::string& arguments, bool pump)
{
    CLoadResult result;
    const std::string line = RunClientLine(arguments, pump, &result);
    unsigned long ms = 0;
    if (sscanf(line.c_str(), "%lf %lf %lf %lld %lld %lld %lu", &result.PerSecond, &result.P50Ms, &result.P99Ms,
               &result.Ok, &result.Failed, &result.Bytes, &ms) == 7)
        result.Ms = ms;
    return result;
}

// The yardstick: the least a server on Winsock under the same Wine does
// for one request (accept, read the head, answer, close), one at a time.
class CPlainLoop {
public:
    CPlainLoop()
    {
        m_Listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in addr = {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_Listener, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        listen(m_Listener, SOMAXCONN);
        int len = sizeof(addr);
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&addr), &len);
        m_Port = ntohs(addr.sin_port);
        m_Thread = std::thread([this] { Serve(); });
    }
    ~CPlainLoop()
    {
        m_Stop = true;
        closesocket(m_Listener);
        m_Thread.join();
    }
    int Port() const { return m_Port; }

private:
    void Serve()
    {
        while (!m_Stop) {
            SOCKET s = accept(m_Listener, nullptr, nullptr);
            if (s == INVALID_SOCKET)
                continue;
            BOOL on = TRUE;
            setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof(on));
            std::string head;
            char buffer[4096];
            int got;
            while (head.find("\r\n\r\n") == std::string::npos && (got = recv(s, buffer, sizeof(buffer), 0)) > 0)
                head.append(buffer, static_cast<size_t>(got));
            send(s, kPlainAnswer, sizeof(kPlainAnswer) - 1, 0);
            shutdown(s, SD_SEND);
            while (recv(s, buffer, sizeof(buffer), 0) > 0) {
            }
            closesocket(s);
        }
    }

    SOCKET m_Listener;
    int m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
};

void CompareLoad(int clients)
{
    CLoadResult plain;
    {
        CPlainLoop loop;
        plain = RunClient("plain " + std::to_string(loop.Port()) + " " + std::to_string(clients), false);
    }
    const CLoadResult ours = RunClient("get " + std::to_string(HttpSvr_GetPort()) + " " + std::to_string(clients), true);
    printf("GET /Dummy %2d clients: %7.0f requests/s (%lld failed), p50 %.2f ms, p99 %.2f ms | minimal loop %7.0f/s, "
           "p50 %.2f ms | ratio %.2fx | longest UI gap %lu ms, %lu ms work | UI thread busy %.3f ms, processor %.3f ms a "
           "request\n",
           clients, ours.PerSecond, ours.Failed, ours.P50Ms, ours.P99Ms, plain.PerSecond, plain.P50Ms,
           plain.PerSecond > 0 ? ours.PerSecond / plain.PerSecond : 0, static_cast<unsigned long>(ours.Gap),
           static_cast<unsigned long>(ours.Work), ours.Ok > 0 ? ours.BusyMs / static_cast<double>(ours.Ok) : 0.0,
           ours.Ok > 0 ? ours.WorkMs / static_cast<double>(ours.Ok) : 0.0);
}

void PutLoad(int clients)
{
    const CLoadResult ours = RunClient("put " + std::to_string(HttpSvr_GetPort()) + " " + std::to_string(clients), true);
    printf("PUT /Message %2d clients: %7.0f requests/s (%lld failed), p50 %.2f ms, p99 %.2f ms | longest UI gap %lu ms, "
           "%lu ms work\n",
           clients, ours.PerSecond, ours.Failed, ours.P50Ms, ours.P99Ms, static_cast<unsigned long>(ours.Gap),
           static_cast<unsigned long>(ours.Work));
}

void RunIdle(int count)
{
    std::vector<SOCKET> idle;
    for (int i = 0; i < count; ++i)
        idle.push_back(Peer_Connect(HttpSvr_GetPort()));
    const size_t open =
        static_cast<size_t>(std::count_if(idle.begin(), idle.end(), [](SOCKET s) { return s != INVALID_SOCKET; }));
    GapMeter_Start(g_Manager, 10);
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 3000)
        PumpOnce(nullptr);
    const DWORD gap = GapMeter_Stop(g_Manager);
    for (SOCKET s : idle)
        closesocket(s);
    printf("%zu idle connections, 3 s: longest UI gap %lu ms\n", open, static_cast<unsigned long>(gap));
}

void RunFetch(const std::string& path, const char* name, const char* range)
{
    std::string arguments = "fetch " + std::to_string(HttpSvr_GetPort()) + " 1 \"" + path + "\"";
    if (range)
        arguments += std::string(" ") + range;
    const CLoadResult r = RunClient(arguments, true);
    printf("%s: %s, %lld bytes in %lu ms = %.1f MB/s; longest UI gap %lu ms, %lu ms work\n", name,
           r.Ok ? "answered" : "NOT answered",
           r.Bytes, static_cast<unsigned long>(r.Ms), static_cast<double>(r.Bytes) * 1000.0 / r.Ms / (1024 * 1024),
           static_cast<unsigned long>(r.Gap), static_cast<unsigned long>(r.Work));
}

void RunAttack()
{
    CLoadResult ui;
    const std::string line = RunClientLine("attack " + std::to_string(HttpSvr_GetPort()) + " 1", true, &ui);
    CAttackResult r;
    int answeredAfter = 0;
    if (sscanf(line.c_str(), "%lf %lf %lf %d %d", &r.FirstMs, &r.WorstMs, &r.AfterMs, &r.Answered, &answeredAfter)
        != 5) {
        printf("attack: the client gave no figures\n");
        return;
    }
    printf("attack: %d slow heads from %d addresses, then %d resets before accept: first legitimate answer in "
           "%.1f ms, worst of %d %.1f ms (%d answered) | goal %lu ms, worst at %.2fx of it | after the attack "
           "%.1f ms (%s) | longest UI gap %lu ms, %lu ms work\n",
           kSlowHeads, kSlowHeads / 2, kResets, r.FirstMs, kAttackRequests, r.WorstMs, r.Answered,
           static_cast<unsigned long>(kAttackGoalMs), r.WorstMs / kAttackGoalMs, r.AfterMs,
           answeredAfter ? "answered" : "NOT answered", static_cast<unsigned long>(ui.Gap),
           static_cast<unsigned long>(ui.Work));
}

// The 100 MB file offered to the buddy and fetched by it.
void RunFile(const std::string& folder)
{
    const std::string path = folder + "\\fetch.bin";
    if (!BenchHost_MakeFile(path, kFetchBytes)) {
        printf("cannot write %s\n", path.c_str());
        return;
    }
    g_SharedFileSet.Add(path.c_str(), kBuddyId);
    // A buddy takes a moment to accept an offer; meanwhile the file is
    // digested aside.
    GapMeter_Start(g_Manager, 10);
    const DWORD offered = GetTickCount();
    while (GetTickCount() - offered < 3000)
        PumpOnce(nullptr);
    printf("3 s after the offer: longest UI gap %lu ms\n", static_cast<unsigned long>(GapMeter_Stop(g_Manager)));
    // The first byte alone shows what is left of the digest's cost.
    RunFetch(path, "100 MB file, first byte", "bytes=0-0");
    RunFetch(path, "100 MB file, whole", nullptr);
    DeleteFileA(path.c_str());
}

// With onlyAttack the loads and the file are left out. With client counts
// given, only their comparisons run: a figure can be taken again and again
// in the same minute as its yardstick.
int ServerMain(bool onlyAttack, const std::vector<int>& only)
{
    g_Manager = BenchHost_Install(kOwnId, kOwnNumber);

    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    const std::string folder = std::string(temp) + "peer-bench-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    if (!HttpSvr_Start(0, folder.c_str())) {
        printf("the server did not start in %s\n", folder.c_str());
        return 1;
    }
    printf("peer server on port %d; clients in a process of their own, %lu ms per run\n", HttpSvr_GetPort(),
           static_cast<unsigned long>(kLoadMs));
    for (int clients : only)
        CompareLoad(clients);
    if (!onlyAttack && only.empty()) {
        for (int clients : {1, 10, 50})
            CompareLoad(clients);
        for (int clients : {1, 10})
            PutLoad(clients);
        RunIdle(50);
        RunFile(folder);
    }
    if (only.empty())
        RunAttack();
    HttpSvr_Stop();
    RemoveDirectoryA(folder.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
    if (argc > 1 && strcmp(argv[1], "client") == 0)
        return ClientMain(argc, argv);
    const bool onlyAttack = argc > 1 && strcmp(argv[1], "attack") == 0;
    std::vector<int> only;
    for (int i = 1; i < argc && !onlyAttack; ++i)
        only.push_back(atoi(argv[i]));
    return ServerMain(onlyAttack, only);
}
