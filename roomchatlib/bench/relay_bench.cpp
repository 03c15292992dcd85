// Relay throughput and latency on loopback: a relay with 2, 10 and 50
// members, each sending 200-byte messages with a few in flight at a time,
// side by side with a minimal relay of plain Winsock under the same Wine;
// the members run in processes of their own and check that every message
// came, in its sender's order. Two loads: flat out, each member with a few
// lines in flight, for the rate (a line then waits behind every line in
// flight, so its latency is lines in flight / rate); and a busy room of a
// fixed number of lines a second, for the latency of a line. Then the
// process memory while one member stalls. For the rounds the relay's helpers
// sent, it also prints where a round's time went, from the read notice to
// the middle and last member's send. Prints figures only.
// run_relay_bench.sh runs it with the members as a native program.
#include "FanOut.h"
#include "MemberLoad.h"
#include "OwnerWindow.h"
#include "PPClient.h"
#include "PPCPParser.h"
#include "PPServer.h"
#include "TestLoop.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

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
        size_t room = LoadMessageSize - head.size() - 2 - 4;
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
    return Bench_MakeOwnerWindow("RelayBenchOwner", CBench::WindowProc, bench);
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

// "--one-thread": the relay sends without its helpers, to compare.
bool g_OneThread = false;

// Where the time of a round that the helpers sent goes, from the read
// notice that began it to its members' sends.
struct CRoundSplit : CRelayWatch {
    std::vector<double> Read, Begin, First, Middle, Last, Busiest;

    void OnRound(const RELAY_ROUND& round) override
    {
        if (!round.Helped)
            return;
        std::vector<LONGLONG> done;
        std::map<int, size_t> bySender;
        for (size_t i = 0; i < round.HelpedCount; ++i) {
            done.push_back(round.Helped[i].DoneAt);
            ++bySender[round.Helped[i].Sender];
        }
        std::sort(done.begin(), done.end());
        size_t most = 0;
        for (const auto& sender : bySender)
            most = std::max(most, sender.second);
        Read.push_back(Microseconds(round.ReadAt - round.NoticeAt));
        Begin.push_back(Microseconds(round.SendAt - round.NoticeAt));
        First.push_back(Microseconds(done.front() - round.NoticeAt));
        Middle.push_back(Microseconds(done[done.size() / 2] - round.NoticeAt));
        Last.push_back(Microseconds(done.back() - round.NoticeAt));
        Busiest.push_back(static_cast<double>(most) / static_cast<double>(round.HelpedCount));
    }

    void Print(int members, DWORD paceMs)
    {
        if (Last.empty())
            return;
        const auto median = [](std::vector<double>* values) { return LoadMembers_Percentile(values, 0.5); };
        printf("%3d members, CPPServer %s, %zu rounds sent with helpers, medians after the read notice: read done "
               "%.0f us, sends begin %.0f us, first member sent %.0f us, middle member %.0f us, last %.0f us; the "
               "busiest thread sent %.0f%% of a round\n",
               members, paceMs ? "in the busy room" : "flat out", Last.size(), median(&Read), median(&Begin),
               median(&First), median(&Middle), median(&Last), median(&Busiest) * 100);
    }
};

CLoadResult ServerLoad(int members, DWORD paceMs)
{
    CBench bench;
    bench.Window = MakeWindow(&bench);
    bench.Server.reset(new CPPServer(bench.Window, static_cast<int>(ServerMessage), members));
    if (g_OneThread)
        bench.Server->SetSendHelpers(0, 0);
    CRoundSplit split;
    bench.Server->SetRelayWatch(&split);
    CLoadResult result = LoadMembers_Run(ServerPort(bench.Server.get()), members, LOAD_RELAY, "", paceMs);
    split.Print(members, paceMs);
    bench.Server->Close();
    DestroyWindow(bench.Window);
    return result;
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
        for (int i = 0; i < LoadInFlight; ++i)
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
    int exitCode = 0;
    if (LoadMembers_Main(argc, argv, &exitCode))
        return exitCode;
    const std::string load = LoadMembers_Configure(argc, argv);
    for (int i = 1; i < argc; ++i)
        g_OneThread = g_OneThread || strcmp(argv[i], "--one-thread") == 0;
    printf("relay_bench: %zu-byte messages, %lu ms per run; %s; CPPServer sends %s\n", LoadMessageSize,
           static_cast<unsigned long>(LoadRunMs), load.c_str(),
           g_OneThread ? "from its own thread only" : "with its helpers from 8 members on");
    for (int members : {2, 10, 50})
        LoadMembers_Compare("CPPServer", members, ServerLoad);
    StalledMemory(10);
    return 0;
}
