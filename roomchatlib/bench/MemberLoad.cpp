#include "MemberLoad.h"
#include "OwnerWindow.h"

#include "PPClient.h"
#include "PPCPParser.h"
#include "TestLoop.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

const size_t MessageSize = 200;
const int InFlight = 4;
const UINT MemberMessageBase = WM_APP;
// Latencies a process keeps (a uniform sample of all it measured).
const size_t SampleCap = 20000;
const DWORD JoinMs = 30000;
const double DrainQuietUs = 2e6;

LARGE_INTEGER Frequency()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    return frequency;
}

long long Now()
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

double Microseconds(long long ticks)
{
    return static_cast<double>(ticks) * 1e6 / static_cast<double>(Frequency().QuadPart);
}

std::string Item(const std::string& key, const std::string& value)
{
    return key + ":" + std::to_string(value.size()) + "=" + value;
}

struct CMember {
    int Index = 0;  // across all processes
    std::unique_ptr<CPPClient> Client;
    bool Connected = false;
    bool Joined = false;
    int Outstanding = 0;
    int Sequence = 0;
    std::map<int, int> Expected;  // per sender: the next sequence number
    std::map<char*, std::unique_ptr<std::string>> Queued;
};

struct CMembers {
    HWND Window = nullptr;
    LOADMODE Mode = LOAD_RELAY;
    std::string Kavoid;
    std::string RoomId;
    std::vector<std::unique_ptr<CMember>> Members;
    bool Running = false;
    long long Sent = 0;
    long long Received = 0;
    long long Delivered = 0;
    long long Reordered = 0;
    long long LastArrival = 0;
    std::vector<double> Samples;
    long long Seen = 0;
    std::mt19937 Random{12345};

    void SendText(CMember* member, std::unique_ptr<std::string> text)
    {
        char* bytes = &(*text)[0];
        int result = member->Client->SendData(bytes, text->size());
        if (result == WSAEWOULDBLOCK)
            member->Queued[bytes] = std::move(text);
    }

    // Room entry messages carry the member's profile as a chat client's do.
    void SendEntry(CMember* member, const char* command)
    {
        const std::string id = "m" + std::to_string(member->Index);
        CPPCPParser message(command, nullptr, 0);
        message.AddValue("kavoid", Kavoid.c_str(), 0);
        if (!RoomId.empty())
            message.AddValue("roomid", RoomId.c_str(), 0);
        message.AddValue("userid", id.c_str(), 0);
        message.AddValue("nick", ("n" + std::to_string(member->Index)).c_str(), 0);
        message.AddValue("clientinfo", "buddy", 0);
        message.AddValue("roomtitle", "load", 0);
        message.AddValue("roomtype", "public", 0);
        message.AddValue("maxmembers", 100);
        message.AddValue("ava", 0);
        char* text = nullptr;
        int length = 0;
        message.GetURL(&text, &length, 1);
        SendText(member, std::unique_ptr<std::string>(new std::string(text, static_cast<size_t>(length))));
    }

    void SendLine(CMember* member)
    {
        std::string items;
        if (Mode == LOAD_CHAT) {
            items = Item("kavoid", Kavoid) + "&" + Item("roomid", RoomId) + "&" +
                    Item("userid", "m" + std::to_string(member->Index)) + "&" +
                    Item("nick", "n" + std::to_string(member->Index)) + "&";
        }
        items += Item("from", std::to_string(member->Index)) + "&" + Item("n", std::to_string(member->Sequence++)) +
                 "&" + Item("t", std::to_string(Now())) + "&data:";
        // The head with its item-length field, and the closing CR LF.
        const std::string command = "ppcp:///message";
        size_t fixed = command.size() + 1 + items.size() + 4 + 2;
        size_t room = MessageSize > fixed + 8 ? MessageSize - fixed - 8 : 1;
        items += std::to_string(room) + "=" + std::string(room, 'x');
        std::string text = command;
        if (Mode == LOAD_CHAT)
            text += ":" + std::to_string(items.size());
        text += "?" + items + "\r\n";
        SendText(member, std::unique_ptr<std::string>(new std::string(text)));
        ++member->Outstanding;
        ++Sent;
    }

    void Sample(double us)
    {
        // Reservoir sampling: every measurement is kept with equal chance.
        ++Seen;
        if (Samples.size() < SampleCap) {
            Samples.push_back(us);
            return;
        }
        std::uniform_int_distribution<long long> pick(0, Seen - 1);
        long long at = pick(Random);
        if (at < static_cast<long long>(SampleCap))
            Samples[static_cast<size_t>(at)] = us;
    }

    void OnLine(CMember* member, size_t length)
    {
        std::vector<char> line(length + 1);
        if (!member->Client->ReadData(line.data(), line.size()) || !line[0])
            return;
        CPPCPParser parsed;
        if (!parsed.SetURL(line.data()))
            return;
        const std::string command = parsed.GetCommand();
        if (command == "createjoin" || command == "joinroom") {
            char* value = nullptr;
            int valueLength = 0;
            if (parsed.GetValue("result", &value, &valueLength) && value && strcmp(value, "success") == 0) {
                if (parsed.GetValue("roomid", &value, &valueLength) && value)
                    RoomId.assign(value, static_cast<size_t>(valueLength));
                member->Joined = true;
            }
            return;
        }
        if (command != "message")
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
        LastArrival = Now();
        if (sequence != expected)
            ++Reordered;
        expected = sequence + 1;
        if (stamp && Running) {
            Sample(Microseconds(Now() - _atoi64(stamp)));
            ++Delivered;
        }
        if (from == member->Index) {
            --member->Outstanding;
            if (Running)
                SendLine(member);
        }
    }

    void OnConnected(CMember* member)
    {
        member->Connected = true;
        if (Mode == LOAD_RELAY)
            member->Joined = true;
        else
            SendEntry(member, RoomId.empty() ? "createjoin" : "joinroom");
    }

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        CMembers* self = reinterpret_cast<CMembers*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self && message >= MemberMessageBase && message < MemberMessageBase + 1000) {
            size_t index = message - MemberMessageBase;
            if (index < self->Members.size()) {
                CMember* member = self->Members[index].get();
                if (wParam == PPN_LINE)
                    self->OnLine(member, static_cast<size_t>(lParam));
                else if (wParam == PPN_CONNECTED)
                    self->OnConnected(member);
                else if (wParam == PPN_WRITTEN)
                    member->Queued.erase(reinterpret_cast<char*>(lParam));
            }
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }

    void Add(int index, u_short port)
    {
        std::unique_ptr<CMember> member(new CMember);
        member->Index = index;
        const int local = static_cast<int>(Members.size());
        member->Client.reset(new CPPClient("127.0.0.1", port, 0, Window, static_cast<int>(MemberMessageBase) + local,
                                           GetModuleHandleA(nullptr), Mode == LOAD_RELAY ? 1 : 0, nullptr));
        Members.push_back(std::move(member));
    }

    bool AllJoined() const
    {
        for (const auto& member : Members) {
            if (!member->Joined)
                return false;
        }
        return true;
    }
};

HWND MakeWindow(CMembers* members)
{
    return Bench_MakeOwnerWindow("MemberLoadOwner", CMembers::WindowProc, members);
}

// Pumps this thread's messages until the handles are all signalled or
// timeoutMs passes.
bool PumpUntilSignalled(const std::vector<HANDLE>& handles, DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    for (;;) {
        bool all = true;
        for (HANDLE handle : handles)
            all = all && WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
        if (all)
            return true;
        if (GetTickCount() - start >= timeoutMs)
            return false;
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        MsgWaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE, 10, QS_ALLINPUT);
    }
}

std::string EventName(const std::string& base, const char* what, int part)
{
    std::string name = "Local\\" + base.substr(base.find_last_of("\\/") + 1) + "-" + what + std::to_string(part);
    return name;
}

double Percentile(std::vector<double>* values, double fraction)
{
    if (values->empty())
        return 0;
    size_t at = static_cast<size_t>(fraction * static_cast<double>(values->size() - 1));
    std::nth_element(values->begin(), values->begin() + static_cast<long>(at), values->end());
    return (*values)[at];
}

struct CProcess {
    PROCESS_INFORMATION Info = {};
    HANDLE Ready = nullptr;
    bool Started = false;
};

bool StartMembers(const std::string& base, int part, u_short port, int first, int count, LOADMODE mode,
                  const std::string& kavoid, const std::string& roomId, DWORD runMs, CProcess* process)
{
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, sizeof self);
    std::string command = "\"" + std::string(self) + "\" members \"" + base + "\" " + std::to_string(part) + " " +
                          std::to_string(port) + " " + std::to_string(first) + " " + std::to_string(count) + " " +
                          (mode == LOAD_CHAT ? "chat" : "relay") + " " + (kavoid.empty() ? "-" : kavoid) + " " +
                          (roomId.empty() ? "-" : roomId) + " " + std::to_string(runMs);
    process->Ready = CreateEventA(nullptr, TRUE, FALSE, EventName(base, "ready", part).c_str());
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    process->Started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                      &process->Info) != FALSE;
    return process->Started;
}

}  // namespace

CLoadResult LoadMembers_Run(u_short port, int count, int processes, LOADMODE mode, const std::string& kavoid,
                            DWORD runMs)
{
    static int runs = 0;
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string base =
        std::string(temp) + "member-load-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++runs);
    HANDLE go = CreateEventA(nullptr, TRUE, FALSE, EventName(base, "go", 0).c_str());
    processes = std::max(1, std::min(processes, count));
    std::vector<CProcess> parts(static_cast<size_t>(processes));
    std::vector<HANDLE> ready;
    CLoadResult result;
    bool started = true;
    std::string roomId;
    int first = 0;
    for (int part = 0; part < processes && started; ++part) {
        const int share = count / processes + (part < count % processes ? 1 : 0);
        started = StartMembers(base, part, port, first, share, mode, kavoid, roomId, runMs, &parts[static_cast<size_t>(part)]);
        first += share;
        ready.push_back(parts[static_cast<size_t>(part)].Ready);
        if (started && mode == LOAD_CHAT && part == 0) {
            // The first process makes the room; the others enter it.
            started = PumpUntilSignalled({parts[0].Ready}, JoinMs);
            FILE* in = fopen((base + ".room").c_str(), "r");
            char text[64] = "";
            if (in) {
                if (fscanf(in, "%63s", text) != 1)
                    text[0] = '\0';
                fclose(in);
            }
            DeleteFileA((base + ".room").c_str());
            roomId = text;
            started = started && !roomId.empty();
        }
    }
    if (started && PumpUntilSignalled(ready, JoinMs)) {
        SetEvent(go);
        std::vector<HANDLE> ended;
        for (const CProcess& process : parts)
            ended.push_back(process.Info.hProcess);
        PumpUntilSignalled(ended, runMs + 60000);
        long long sent = 0, received = 0, delivered = 0, reordered = 0;
        double seconds = 0;
        std::vector<double> samples;
        bool ran = true;
        for (int part = 0; part < processes; ++part) {
            const std::string file = base + "." + std::to_string(part);
            FILE* in = fopen(file.c_str(), "r");
            int partRan = 0;
            long long s = 0, r = 0, d = 0, o = 0, n = 0;
            double partSeconds = 0;
            if (!in || fscanf(in, "%d %lld %lld %lld %lld %lf %lld", &partRan, &s, &r, &d, &o, &partSeconds, &n) != 7)
                partRan = 0;
            for (long long i = 0; in && partRan && i < n; ++i) {
                double us = 0;
                if (fscanf(in, "%lf", &us) == 1)
                    samples.push_back(us);
            }
            if (in)
                fclose(in);
            DeleteFileA(file.c_str());
            ran = ran && partRan != 0;
            sent += s;
            received += r;
            delivered += d;
            reordered += o;
            seconds = std::max(seconds, partSeconds);
        }
        if (ran && seconds > 0) {
            result.Ran = true;
            result.PerSecond = static_cast<double>(delivered) / seconds / static_cast<double>(count);
            result.MedianUs = Percentile(&samples, 0.5);
            result.P99Us = Percentile(&samples, 0.99);
            result.Lost = std::max(0LL, sent * count - received);
            result.Reordered = reordered;
        }
    }
    for (CProcess& process : parts) {
        if (process.Started) {
            if (WaitForSingleObject(process.Info.hProcess, 0) != WAIT_OBJECT_0)
                TerminateProcess(process.Info.hProcess, 1);
            CloseHandle(process.Info.hThread);
            CloseHandle(process.Info.hProcess);
        }
        if (process.Ready)
            CloseHandle(process.Ready);
    }
    CloseHandle(go);
    return result;
}

bool LoadMembers_Main(int argc, char** argv, int* exitCode)
{
    if (argc != 11 || strcmp(argv[1], "members") != 0)
        return false;
    const std::string base = argv[2];
    const int part = atoi(argv[3]);
    const u_short port = static_cast<u_short>(atoi(argv[4]));
    const int first = atoi(argv[5]);
    const int count = atoi(argv[6]);
    const DWORD runMs = static_cast<DWORD>(atoi(argv[10]));
    TestLoop_Start();
    CMembers load;
    load.Window = MakeWindow(&load);
    load.Mode = strcmp(argv[7], "chat") == 0 ? LOAD_CHAT : LOAD_RELAY;
    load.Kavoid = strcmp(argv[8], "-") == 0 ? "" : argv[8];
    load.RoomId = strcmp(argv[9], "-") == 0 ? "" : argv[9];
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, EventName(base, "ready", part).c_str());
    HANDLE go = OpenEventA(SYNCHRONIZE, FALSE, EventName(base, "go", 0).c_str());
    *exitCode = 1;
    if (!ready || !go)
        return true;

    bool joined = true;
    int next = 0;
    if (load.Mode == LOAD_CHAT && load.RoomId.empty()) {
        // The room's maker goes first; the rest follow into its room.
        load.Add(first, port);
        joined = TestLoop_PumpUntil([&] { return load.AllJoined(); }, JoinMs);
        next = 1;
    }
    for (int i = next; i < count && joined; ++i)
        load.Add(first + i, port);
    joined = joined && TestLoop_PumpUntil([&] { return load.AllJoined(); }, JoinMs);
    if (joined && part == 0 && load.Mode == LOAD_CHAT) {
        FILE* out = fopen((base + ".room").c_str(), "w");
        if (out) {
            fprintf(out, "%s\n", load.RoomId.c_str());
            fclose(out);
        }
    }
    SetEvent(ready);
    double seconds = 0;
    if (joined && PumpUntilSignalled({go}, JoinMs + 60000)) {
        load.Running = true;
        for (const auto& member : load.Members) {
            for (int i = 0; i < InFlight; ++i)
                load.SendLine(member.get());
        }
        long long start = Now();
        TestLoop_Pump(runMs);
        seconds = Microseconds(Now() - start) / 1e6;
        load.Running = false;
        // What is still on its way arrives before anything is counted; the
        // other processes may still be sending theirs for a while.
        load.LastArrival = Now();
        TestLoop_PumpUntil([&] { return Microseconds(Now() - load.LastArrival) > DrainQuietUs; }, 20000);
    }
    FILE* out = fopen((base + "." + std::to_string(part)).c_str(), "w");
    if (out) {
        fprintf(out, "%d %lld %lld %lld %lld %f %zu\n", joined ? 1 : 0, load.Sent, load.Received, load.Delivered,
                load.Reordered, seconds, load.Samples.size());
        for (double us : load.Samples)
            fprintf(out, "%.1f\n", us);
        fclose(out);
    }
    load.Members.clear();
    DestroyWindow(load.Window);
    CloseHandle(ready);
    CloseHandle(go);
    *exitCode = 0;
    return true;
}

void LoadMembers_Print(const char* name, int members, const CLoadResult& r)
{
    if (!r.Ran) {
        printf("%3d members, %s: the members could not all join\n", members, name);
        return;
    }
    printf("%3d members, %-14s %8.0f messages relayed/s, latency p50 %6.0f us, p99 %7.0f us, "
           "%lld lost, %lld out of order\n",
           members, name, r.PerSecond, r.MedianUs, r.P99Us, r.Lost, r.Reordered);
}
