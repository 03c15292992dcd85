// Loopback load on a running peer server, from a client process of its own
// so that the figures show the server's costs, not those of clients sharing
// its process: latency and requests per second with 1, 10 and 50 clients,
// side by side with a minimal Winsock HTTP loop doing the same socket work,
// the rate of a 100 MB file, how long the UI thread's message loop is
// held up meanwhile and what its longest gap was made of; last, how long a
// legitimate request waits under hostile traffic.
//   peer_bench [--load <native load program>] [attack | client counts...]
// The load is a Wine process (this program) unless a native build of it
// is given: Wine-process clients share the one Wine server with the
// server's process, and their calls are then waits of its UI thread.
// Winsock before anything that brings windows.h.
#include "PeerClient.h"

#include "AuthToken.h"
#include "BenchHost.h"
#include "HttpSvr.h"
#include "PeerLoad.h"
#include "PumpLog.h"
#include "SharedFileSet.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

const long long kFetchBytes = 100LL * 1024 * 1024;
const char kPlainAnswer[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nOK";
const DWORD kAttackGoalMs = 1000;

HWND g_Manager;
// The native load program, or empty for this program as a Wine process.
std::string g_NativeLoad;

// What a load found, and the UI thread meanwhile.
struct CLoadResult : CPeerLoadResult {
    CPumpFigures Ui;
};

std::string AuthKey()
{
    char key[600] = "";
    Crypt_MakeAuthKey(key, sizeof(key), kPeerLoadOwnId, kPeerLoadBuddyId, kPeerLoadOwnId, kPeerLoadBuddyNumber);
    return key;
}

// What the load wrote so far, read without moving its position.
std::string ReadAll(HANDLE file)
{
    std::string text;
    char chunk[512];
    OVERLAPPED at = {};
    DWORD got = 0;
    while (ReadFile(file, chunk, sizeof(chunk), &got, &at) && got > 0) {
        text.append(chunk, got);
        at.Offset += got;
    }
    return text;
}

// Runs the load with the arguments (see PeerLoad.h) and, with pump, pumps
// this thread's messages until it ends (pumping is what steps the server);
// the line of figures it wrote. Its standard output is a file: Wine hands
// a native program a file's descriptor but not a pipe's, and gives no
// handle of its process, so a whole line tells that it is done.
std::string RunLoadLine(const std::string& arguments, bool pump, CPumpFigures* ui)
{
    std::string command;
    if (g_NativeLoad.empty()) {
        char self[MAX_PATH];
        GetModuleFileNameA(nullptr, self, sizeof(self));
        command = "\"" + std::string(self) + "\" client " + arguments;
    } else {
        command = "\"" + g_NativeLoad + "\" " + arguments;
    }
    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    const std::string resultFile = std::string(temp) + "peer-bench-result-" + std::to_string(GetCurrentProcessId());
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE out = CreateFileA(resultFile.c_str(), GENERIC_WRITE, share, &inherit, CREATE_ALWAYS, 0, nullptr);
    HANDLE in = CreateFileA(resultFile.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE,
                            nullptr);
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    const BOOL started = out != INVALID_HANDLE_VALUE && in != INVALID_HANDLE_VALUE
                         && CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                           &process);
    if (out != INVALID_HANDLE_VALUE)
        CloseHandle(out);
    std::string line;
    if (!started) {
        printf("cannot start the load: %lu\n", GetLastError());
    } else {
        auto done = [&] {
            if (process.hProcess)
                return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
            line = ReadAll(in);
            return line.find('\n') != std::string::npos;
        };
        if (pump)
            PumpLog_Start(g_Manager);
        while (!done()) {
            if (pump)
                PumpLog_Once(process.hProcess);
            else
                Sleep(5);
        }
        if (pump)
            *ui = PumpLog_Stop();
        if (process.hProcess) {
            line = ReadAll(in);
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
    }
    if (in != INVALID_HANDLE_VALUE)
        CloseHandle(in);
    return line;
}

CLoadResult RunLoad(const std::string& arguments, bool pump)
{
    CLoadResult result;
    PeerLoad_ReadLine(RunLoadLine(arguments, pump, &result.Ui), &result);
    return result;
}

std::string LoadArguments(const char* kind, int clients, const std::string& more = "")
{
    return std::string(kind) + " " + std::to_string(HttpSvr_GetPort()) + " " + std::to_string(clients) + " \""
           + AuthKey() + "\"" + more;
}

void PrintGap(const CPumpFigures& ui)
{
    if (ui.Longest.Ms > 0)
        printf("    %s\n", PumpLog_Describe(ui.Longest).c_str());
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
        plain = RunLoad("plain " + std::to_string(loop.Port()) + " " + std::to_string(clients) + " -", false);
    }
    const CLoadResult ours = RunLoad(LoadArguments("get", clients), true);
    const double perRequest = ours.Ok > 0 ? 1.0 / static_cast<double>(ours.Ok) : 0.0;
    printf("GET /Dummy %2d clients: %7.0f requests/s (%lld failed), p50 %.2f ms, p99 %.2f ms | minimal loop %7.0f/s, "
           "p50 %.2f ms | ratio %.2fx | longest UI gap %lu ms, %.0f ms work | UI thread busy %.3f ms, processor %.3f "
           "ms a request\n",
           clients, ours.PerSecond, ours.Failed, ours.P50Ms, ours.P99Ms, plain.PerSecond, plain.P50Ms,
           plain.PerSecond > 0 ? ours.PerSecond / plain.PerSecond : 0, static_cast<unsigned long>(ours.Ui.GapMs),
           ours.Ui.MostRunMs, ours.Ui.AllMessages.Ms * perRequest, ours.Ui.AllMessages.RunMs * perRequest);
    PrintGap(ours.Ui);
}

void PutLoad(int clients)
{
    const CLoadResult ours = RunLoad(LoadArguments("put", clients), true);
    printf("PUT /Message %2d clients: %7.0f requests/s (%lld failed), p50 %.2f ms, p99 %.2f ms | longest UI gap %lu ms, "
           "%.0f ms work\n",
           clients, ours.PerSecond, ours.Failed, ours.P50Ms, ours.P99Ms, static_cast<unsigned long>(ours.Ui.GapMs),
           ours.Ui.MostRunMs);
    PrintGap(ours.Ui);
}

void RunIdle(int count)
{
    std::vector<SOCKET> idle;
    for (int i = 0; i < count; ++i)
        idle.push_back(Peer_Connect(HttpSvr_GetPort()));
    const size_t open =
        static_cast<size_t>(std::count_if(idle.begin(), idle.end(), [](SOCKET s) { return s != INVALID_SOCKET; }));
    PumpLog_Start(g_Manager);
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 3000)
        PumpLog_Once(nullptr);
    const CPumpFigures ui = PumpLog_Stop();
    for (SOCKET s : idle)
        closesocket(s);
    printf("%zu idle connections, 3 s: longest UI gap %lu ms\n", open, static_cast<unsigned long>(ui.GapMs));
}

void RunFetch(const std::string& path, const char* name, const char* range)
{
    std::string more = " \"" + path + "\"";
    if (range)
        more += std::string(" ") + range;
    const CLoadResult r = RunLoad(LoadArguments("fetch", 1, more), true);
    printf("%s: %s, %lld bytes in %lu ms = %.1f MB/s; longest UI gap %lu ms, %.0f ms work\n", name,
           r.Ok ? "answered" : "NOT answered", r.Bytes, static_cast<unsigned long>(r.Ms),
           static_cast<double>(r.Bytes) * 1000.0 / static_cast<double>(std::max(r.Ms, 1L)) / (1024 * 1024),
           static_cast<unsigned long>(r.Ui.GapMs), r.Ui.MostRunMs);
    PrintGap(r.Ui);
}

void RunAttack()
{
    CPumpFigures ui;
    const std::string line = RunLoadLine(LoadArguments("attack", 1), true, &ui);
    double first = 0, worst = 0, after = 0;
    int answered = 0, answeredAfter = 0;
    if (sscanf(line.c_str(), "%lf %lf %lf %d %d", &first, &worst, &after, &answered, &answeredAfter) != 5) {
        printf("attack: the load gave no figures\n");
        return;
    }
    printf("attack: %d slow heads from %d addresses, then %d resets before accept: first legitimate answer in "
           "%.1f ms, worst of %d %.1f ms (%d answered) | goal %lu ms, worst at %.2fx of it | after the attack "
           "%.1f ms (%s) | longest UI gap %lu ms, %.0f ms work\n",
           kPeerLoadSlowHeads, kPeerLoadSlowHeads / 2, kPeerLoadResets, first, kPeerLoadAttackRequests, worst,
           answered, static_cast<unsigned long>(kAttackGoalMs), worst / kAttackGoalMs, after,
           answeredAfter ? "answered" : "NOT answered", static_cast<unsigned long>(ui.GapMs), ui.MostRunMs);
    PrintGap(ui);
}

// The 100 MB file offered to the buddy and fetched by it.
void RunFile(const std::string& folder)
{
    const std::string path = folder + "\\fetch.bin";
    if (!BenchHost_MakeFile(path, kFetchBytes)) {
        printf("cannot write %s\n", path.c_str());
        return;
    }
    g_SharedFileSet.Add(path.c_str(), kPeerLoadBuddyId);
    // A buddy takes a moment to accept an offer; meanwhile the file is
    // digested aside.
    PumpLog_Start(g_Manager);
    const DWORD offered = GetTickCount();
    while (GetTickCount() - offered < 3000)
        PumpLog_Once(nullptr);
    printf("3 s after the offer: longest UI gap %lu ms\n", static_cast<unsigned long>(PumpLog_Stop().GapMs));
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
    g_Manager = BenchHost_Install(kPeerLoadOwnId, kPeerLoadOwnNumber);

    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    const std::string folder = std::string(temp) + "peer-bench-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    if (!HttpSvr_Start(0, folder.c_str())) {
        printf("the server did not start in %s\n", folder.c_str());
        return 1;
    }
    printf("peer server on port %d; load from %s, %d ms per run\n", HttpSvr_GetPort(),
           g_NativeLoad.empty() ? "a Wine process (its calls share the Wine server with the server's)"
                                : ("a native Linux program, " + g_NativeLoad).c_str(),
           kPeerLoadMs);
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
    if (argc > 1 && strcmp(argv[1], "client") == 0)
        return PeerLoad_Main(argc - 1, argv + 1);
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
    int first = 1;
    if (argc > 2 && strcmp(argv[1], "--load") == 0) {
        g_NativeLoad = argv[2];
        first = 3;
    }
    const bool onlyAttack = argc > first && strcmp(argv[first], "attack") == 0;
    std::vector<int> only;
    for (int i = first; i < argc && !onlyAttack; ++i)
        only.push_back(atoi(argv[i]));
    return ServerMain(onlyAttack, only);
}
