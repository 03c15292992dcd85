// Loopback load on a running peer server, from a client process of its own
// so that the figures show the server's costs, not those of clients sharing
// its process: latency and requests per second with 1, 10 and 50 clients,
// side by side with a minimal Winsock HTTP loop doing the same socket work,
// the rate of a 100 MB file, and how long the UI thread's message loop is
// held up meanwhile, and how much of that was the server's own work.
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
                LARGE_INTEGER from, to;
                QueryPerformanceCounter(&from);
                const bool answered = IsOk(Peer_Talk(port, {request}));
                QueryPerformanceCounter(&to);
                if (answered) {
                    ++ok;
                    mine.push_back(Milliseconds(from, to));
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

int ClientMain(int argc, char** argv)
{
    // client <result file> <kind> <port> <clients> [path [range]]
    if (argc < 6)
        return 2;
    const std::string kind = argv[3];
    const int port = atoi(argv[4]);
    const CLoadResult r = kind == "fetch" ? ClientFetch(port, argc > 6 ? argv[6] : "", argc > 7 ? argv[7] : "")
                                          : ClientLoad(kind, port, atoi(argv[5]));
    FILE* out = fopen(argv[2], "w");
    if (!out)
        return 1;
    fprintf(out, "%f %f %f %lld %lld %lld %lu\n", r.PerSecond, r.P50Ms, r.P99Ms, r.Ok, r.Failed, r.Bytes,
            static_cast<unsigned long>(r.Ms));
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
// until it ends (pumping is what steps the server); its figures and the
// longest UI gap meanwhile.
CLoadResult RunClient(const std::string& arguments, bool pump)
{
    CLoadResult result;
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
        return result;
    }
    if (pump) {
        GapMeter_Start(g_Manager, 10);
        g_MostWorkMs = 0;
        g_BusyMs = 0;
        g_WorkMs = 0;
        while (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT)
            PumpOnce(process.hProcess);
        result.Gap = GapMeter_Stop(g_Manager);
        result.Work = static_cast<DWORD>(g_MostWorkMs + 0.5);
        result.BusyMs = g_BusyMs;
        result.WorkMs = g_WorkMs;
    } else {
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    FILE* in = fopen(resultFile.c_str(), "r");
    if (in) {
        unsigned long ms = 0;
        if (fscanf(in, "%lf %lf %lf %lld %lld %lld %lu", &result.PerSecond, &result.P50Ms, &result.P99Ms, &result.Ok,
                   &result.Failed, &result.Bytes, &ms) == 7)
            result.Ms = ms;
        fclose(in);
    }
    DeleteFileA(resultFile.c_str());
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

// With client counts given, only their comparisons run: a figure can be
// taken again and again in the same minute as its yardstick.
int ServerMain(const std::vector<int>& only)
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
    if (!only.empty()) {
        for (int clients : only)
            CompareLoad(clients);
        HttpSvr_Stop();
        RemoveDirectoryA(folder.c_str());
        return 0;
    }
    for (int clients : {1, 10, 50})
        CompareLoad(clients);
    for (int clients : {1, 10})
        PutLoad(clients);
    RunIdle(50);
    const std::string path = folder + "\\fetch.bin";
    if (BenchHost_MakeFile(path, kFetchBytes)) {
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
    } else {
        printf("cannot write %s\n", path.c_str());
    }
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
    std::vector<int> only;
    for (int i = 1; i < argc; ++i)
        only.push_back(atoi(argv[i]));
    return ServerMain(only);
}
