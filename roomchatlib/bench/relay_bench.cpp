// Relay throughput and latency on loopback: a relay with 2, 10 and 50
// members, each sending 200-byte messages with a few in flight at a time,
// side by side with a minimal relay of plain Winsock under the same Wine;
// the members run in a process of their own and check that every message
// came, in its sender's order. Then the process memory while one member
// stalls. Prints figures only.
#include "PPClient.h"
#include "PPCPParser.h"
#include "PPServer.h"
#include "TestLoop.h"

#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

const size_t MessageSize = 200;
const int InFlight = 4;
const DWORD RunMs = 3000;
const UINT MemberMessageBase = WM_APP;
const UINT ServerMessage = WM_APP - 1;

LARGE_INTEGER g_Frequency;

long long Now()
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

double Microseconds(long long ticks)
{
    return static_cast<double>(ticks) * 1e6 / static_cast<double>(g_Frequency.QuadPart);
}

size_t WorkingSetKB()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.WorkingSetSize / 1024;
}

struct CBench;

struct CBenchMember {
    int Index = 0;
    std::unique_ptr<CPPClient> Client;
    bool Connected = false;
    int Outstanding = 0;
    int Sequence = 0;
    // Per sender: the next sequence number expected from it.
    std::map<int, int> Expected;
    std::map<char*, std::unique_ptr<std::string>> Queued;
};

struct CBench {
    HWND Window = nullptr;
    std::vector<std::unique_ptr<CBenchMember>> Members;
    std::unique_ptr<CPPServer> Server;
    bool Running = false;
    long long Delivered = 0;
    long long Sent = 0;
    long long Received = 0;
    long long Reordered = 0;  // a message out of its sender's order
    std::vector<double> Latencies;

    void Send(CBenchMember* member)
    {
        std::string head = "ppcp:///message?from:" + std::to_string(std::to_string(member->Index).size()) +
                           "=" + std::to_string(member->Index);
        std::string stamp = std::to_string(Now());
        std::string sequence = std::to_string(member->Sequence++);
        head += "&n:" + std::to_string(sequence.size()) + "=" + sequence;
        head += "&t:" + std::to_string(stamp.size()) + "=" + stamp + "&data:";
        size_t room = MessageSize - head.size() - 2 - 4;
        std::string data(room, 'x');
        std::unique_ptr<std::string> text(
            new std::string(head + std::to_string(data.size()) + "=" + data + "\r\n"));
        char* bytes = &(*text)[0];
        int result = member->Client->SendData(bytes, text->size());
        if (result == WSAEWOULDBLOCK)
            member->Queued[bytes] = std::move(text);
        else if (result != 0)
            return;
        ++member->Outstanding;
        ++Sent;
    }

    void OnLine(CBenchMember* member, size_t length)
    {
        std::vector<char> line(length + 1);
        if (!member->Client->ReadData(line.data(), line.size()) || !line[0])
            return;
        CPPCPParser parsed;
        if (!parsed.SetURL(line.data()))
            return;
        int from = -1;
        int sequence = -1;
        char* stamp = nullptr;
        int stampLength = 0;
        parsed.GetValue("from", &from);
        parsed.GetValue("n", &sequence);
        parsed.GetValue("t", &stamp, &stampLength);
        int& expected = member->Expected[from];
        ++Received;
        if (sequence != expected)
            ++Reordered;
        expected = sequence + 1;
        if (stamp && Running) {
            Latencies.push_back(Microseconds(Now() - _atoi64(stamp)));
            ++Delivered;
        }
        if (from == member->Index) {
            --member->Outstanding;
            if (Running)
                Send(member);
        }
    }

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        CBench* bench = reinterpret_cast<CBench*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (bench && message >= MemberMessageBase && message < MemberMessageBase + 1000) {
            size_t index = message - MemberMessageBase;
            if (index < bench->Members.size()) {
                CBenchMember* member = bench->Members[index].get();
                if (wParam == PPN_LINE)
                    bench->OnLine(member, static_cast<size_t>(lParam));
                else if (wParam == PPN_CONNECTED)
                    member->Connected = true;
                else if (wParam == PPN_WRITTEN)
                    member->Queued.erase(reinterpret_cast<char*>(lParam));
            }
            return 0;
        }
        if (message == ServerMessage)
            return 0;
        return DefWindowProcA(window, message, wParam, lParam);
    }
};

HWND MakeWindow(CBench* bench)
{
    static bool registered = false;
    if (!registered) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = CBench::WindowProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "RelayBenchOwner";
        RegisterClassA(&windowClass);
        registered = true;
    }
    HWND window = CreateWindowExA(0, "RelayBenchOwner", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(bench));
    return window;
}

bool Join(CBench* bench, int count, u_short port)
{
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CBenchMember> member(new CBenchMember);
        member->Index = static_cast<int>(bench->Members.size());
        member->Client.reset(new CPPClient("127.0.0.1", port, 0, bench->Window,
                                           static_cast<int>(MemberMessageBase) + member->Index,
                                           GetModuleHandleA(nullptr), 1, nullptr));
        bench->Members.push_back(std::move(member));
    }
    return TestLoop_PumpUntil([&] {
        for (const auto& member : bench->Members) {
            if (!member->Connected)
                return false;
        }
        return true;
    }, 20000);
}

u_short ServerPort(CPPServer* server)
{
    char address[21];
    u_short port = 0;
    server->GetIPAddressAndPort(address, sizeof address, &port);
    return port;
}

double Percentile(std::vector<double>* values, double fraction)
{
    if (values->empty())
        return 0;
    size_t at = static_cast<size_t>(fraction * static_cast<double>(values->size() - 1));
    std::nth_element(values->begin(), values->begin() + static_cast<long>(at), values->end());
    return (*values)[at];
}

// What the members' process found.
struct CLoadResult {
    double PerSecond = 0;  // messages relayed per second
    double MedianUs = 0;
    double P99Us = 0;
    long long Lost = 0;
    long long Reordered = 0;
    bool Ran = false;
};

CLoadResult RunLoad(CBench* bench, DWORD ms)
{
    bench->Running = true;
    for (const auto& member : bench->Members) {
        for (int i = 0; i < InFlight; ++i)
            bench->Send(member.get());
    }
    long long start = Now();
    TestLoop_Pump(ms);
    double seconds = Microseconds(Now() - start) / 1e6;
    bench->Running = false;
    // Whatever is still on its way arrives before anything is counted.
    long long members = static_cast<long long>(bench->Members.size());
    TestLoop_PumpUntil([&] { return bench->Received >= bench->Sent * members; }, 5000);
    CLoadResult result;
    result.Ran = true;
    result.PerSecond = static_cast<double>(bench->Delivered) / seconds / static_cast<double>(members);
    result.MedianUs = Percentile(&bench->Latencies, 0.5);
    result.P99Us = Percentile(&bench->Latencies, 0.99);
    result.Lost = std::max(0LL, bench->Sent * members - bench->Received);
    result.Reordered = bench->Reordered;
    return result;
}

// The members' process: count members against the relay at port.
int MembersMain(const char* resultFile, u_short port, int count)
{
    CBench bench;
    bench.Window = MakeWindow(&bench);
    CLoadResult result;
    if (Join(&bench, count, port))
        result = RunLoad(&bench, RunMs);
    bench.Members.clear();
    DestroyWindow(bench.Window);
    FILE* out = fopen(resultFile, "w");
    if (!out)
        return 1;
    fprintf(out, "%d %f %f %f %lld %lld\n", result.Ran ? 1 : 0, result.PerSecond, result.MedianUs, result.P99Us,
            result.Lost, result.Reordered);
    fclose(out);
    return 0;
}

// Runs the members' process against the relay at port while this thread
// pumps its messages (which is what moves a relay of ours).
CLoadResult RunMembers(u_short port, int count)
{
    CLoadResult result;
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, sizeof self);
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    std::string resultFile = std::string(temp) + "relay-bench-" + std::to_string(GetCurrentProcessId());
    std::string command = "\"" + std::string(self) + "\" members \"" + resultFile + "\" " + std::to_string(port) +
                          " " + std::to_string(count);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return result;
    while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    FILE* in = fopen(resultFile.c_str(), "r");
    if (in) {
        int ran = 0;
        if (fscanf(in, "%d %lf %lf %lf %lld %lld", &ran, &result.PerSecond, &result.MedianUs, &result.P99Us,
                   &result.Lost, &result.Reordered) == 6)
            result.Ran = ran != 0;
        fclose(in);
    }
    DeleteFileA(resultFile.c_str());
    return result;
}

// The yardstick: the least a relay on plain Winsock does under the same
// Wine: greet, read, pass every whole line on to every member, on a thread
// of its own with one select.
class CPlainRelay {
public:
    CPlainRelay()
    {
        m_Listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = CSockAddr(0, INADDR_LOOPBACK);
        bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_Listener, SOMAXCONN);
        int length = sizeof address;
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        m_Thread = std::thread([this] { Serve(); });
    }
    ~CPlainRelay()
    {
        m_Stop = true;
        m_Thread.join();
        for (const Member& member : m_Members)
            closesocket(member.Socket);
        closesocket(m_Listener);
    }
    u_short Port() const { return m_Port; }

private:
    struct Member {
        SOCKET Socket;
        std::string Pending;
    };

    void Serve()
    {
        while (!m_Stop) {
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(m_Listener, &readable);
            for (const Member& member : m_Members)
                FD_SET(member.Socket, &readable);
            timeval wait = {0, 50000};
            if (select(0, &readable, nullptr, nullptr, &wait) <= 0)
                continue;
            if (FD_ISSET(m_Listener, &readable)) {
                SOCKET s = accept(m_Listener, nullptr, nullptr);
                if (s != INVALID_SOCKET) {
                    BOOL on = TRUE;
                    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
                    send(s, "success\r\n", 9, 0);
                    m_Members.push_back({s, std::string()});
                }
            }
            for (size_t i = 0; i < m_Members.size(); ++i) {
                if (!FD_ISSET(m_Members[i].Socket, &readable))
                    continue;
                char chunk[16384];
                int got = recv(m_Members[i].Socket, chunk, sizeof chunk, 0);
                if (got <= 0)
                    continue;
                std::string& pending = m_Members[i].Pending;
                pending.append(chunk, static_cast<size_t>(got));
                size_t end = pending.rfind("\r\n");
                if (end == std::string::npos)
                    continue;
                for (const Member& to : m_Members)
                    send(to.Socket, pending.data(), static_cast<int>(end + 2), 0);
                pending.erase(0, end + 2);
            }
        }
    }

    SOCKET m_Listener;
    u_short m_Port = 0;
    std::vector<Member> m_Members;
    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
};

void PrintLoad(const char* name, int members, const CLoadResult& r)
{
    if (!r.Ran) {
        printf("%3d members, %s: the members could not all connect\n", members, name);
        return;
    }
    printf("%3d members, %-13s %8.0f messages relayed/s, latency p50 %6.0f us, p99 %7.0f us, "
           "%lld lost, %lld out of order\n",
           members, name, r.PerSecond, r.MedianUs, r.P99Us, r.Lost, r.Reordered);
}

void Throughput(int members)
{
    CLoadResult plain;
    {
        CPlainRelay relay;
        plain = RunMembers(relay.Port(), members);
    }
    CBench bench;
    bench.Window = MakeWindow(&bench);
    bench.Server.reset(new CPPServer(bench.Window, static_cast<int>(ServerMessage), members));
    CLoadResult ours = RunMembers(ServerPort(bench.Server.get()), members);
    bench.Server->Close();
    DestroyWindow(bench.Window);
    PrintLoad("minimal relay", members, plain);
    PrintLoad("CPPServer", members, ours);
    if (plain.PerSecond > 0)
        printf("%3d members: CPPServer at %.2fx the minimal relay's rate\n", members, ours.PerSecond / plain.PerSecond);
}

void StalledMemory(int members)
{
    CBench bench;
    bench.Window = MakeWindow(&bench);
    bench.Server.reset(new CPPServer(bench.Window, static_cast<int>(ServerMessage), members + 1));
    u_short port = ServerPort(bench.Server.get());
    if (!Join(&bench, members, port))
        return;
    size_t before = WorkingSetKB();
    SOCKET stalled = socket(AF_INET, SOCK_STREAM, 0);
    int small = 4096;
    setsockopt(stalled, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&small), sizeof small);
    sockaddr_in target = CSockAddr(port, INADDR_LOOPBACK);
    connect(stalled, reinterpret_cast<sockaddr*>(&target), sizeof target);
    TestLoop_PumpUntil([&] { return bench.Server->GetMemberCount() == members + 1; }, 5000);
    CPPServerChild* child = bench.Server->GetServerChild(members + 1);

    size_t peakKB = before;
    size_t peakQueued = 0;
    bench.Running = true;
    for (const auto& member : bench.Members) {
        for (int i = 0; i < InFlight; ++i)
            bench.Send(member.get());
    }
    long long start = Now();
    bool dropped = false;
    while (Microseconds(Now() - start) < 6e6) {
        TestLoop_Pump(50);
        peakKB = std::max(peakKB, WorkingSetKB());
        if (bench.Server->GetMemberCount() == members + 1)
            peakQueued = std::max(peakQueued, child->GetQueuedBytes());
        else
            dropped = true;
    }
    bench.Running = false;
    TestLoop_Pump(300);
    printf("%3d members and 1 stalled: working set %zu KB before, %zu KB at most (+%zu KB); "
           "stalled member's queue at most %zu KB, %s\n",
           members, before, peakKB, peakKB - before, peakQueued / 1024,
           dropped ? "dropped at its bound" : "not dropped");
    closesocket(stalled);
    bench.Server->Close();
    bench.Members.clear();
    DestroyWindow(bench.Window);
}

}  // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    QueryPerformanceFrequency(&g_Frequency);
    TestLoop_Start();
    if (argc == 5 && strcmp(argv[1], "members") == 0)
        return MembersMain(argv[2], static_cast<u_short>(atoi(argv[3])), atoi(argv[4]));
    printf("relay_bench: %zu-byte messages, %d in flight per member, %lu ms per run\n", MessageSize,
           InFlight, static_cast<unsigned long>(RunMs));
    for (int members : {2, 10, 50})
        Throughput(members);
    StalledMemory(10);
    return 0;
}
