// Starts the members, natively or as processes under Wine, gives them a
// common start and gathers their figures.
#include "MemberLoadParts.h"

#include "PlainRelay.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The native load's program (a Windows path to a Linux executable, which
// Wine starts as it is); empty for the load under Wine.
std::string g_NativeLoad;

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

std::string Arguments(u_short port, int first, int count, LOADMODE mode, const std::string& kavoid,
                      const std::string& roomId, DWORD runMs, DWORD paceMs)
{
    return std::to_string(port) + " " + std::to_string(first) + " " + std::to_string(count) + " " +
           (mode == LOAD_CHAT ? "chat" : "relay") + " " + (kavoid.empty() ? "-" : kavoid) + " " +
           (roomId.empty() ? "-" : roomId) + " " + std::to_string(runMs) + " " + std::to_string(paceMs);
}

bool Start(const std::string& command, PROCESS_INFORMATION* info)
{
    std::string line = command;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    return CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, info) != FALSE;
}

struct CProcess {
    PROCESS_INFORMATION Info = {};
    HANDLE Ready = nullptr;
    bool Started = false;
};

bool StartMembers(const std::string& base, int part, const std::string& arguments, CProcess* process)
{
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, sizeof self);
    process->Ready = CreateEventA(nullptr, TRUE, FALSE, LoadMembers_EventName(base, "ready", part).c_str());
    process->Started = Start("\"" + std::string(self) + "\" members \"" + base + "\" " + std::to_string(part) +
                                 " " + arguments,
                             &process->Info);
    return process->Started;
}

std::string ReadAll(const std::string& file)
{
    std::string text;
    FILE* in = fopen(file.c_str(), "rb");
    if (!in)
        return text;
    char chunk[65536];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, in)) > 0)
        text.append(chunk, got);
    fclose(in);
    return text;
}

// The members spread over processes of this program under Wine, each with
// a crowd of its own, all started by one event.
std::vector<CCrowdFigures> RunUnderWine(u_short port, int count, int processes, LOADMODE mode,
                                        const std::string& kavoid, DWORD runMs, DWORD paceMs)
{
    static int runs = 0;
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string base =
        std::string(temp) + "member-load-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++runs);
    HANDLE go = CreateEventA(nullptr, TRUE, FALSE, LoadMembers_EventName(base, "go", 0).c_str());
    processes = std::max(1, std::min(processes, count));
    std::vector<CProcess> parts(static_cast<size_t>(processes));
    std::vector<HANDLE> ready;
    std::vector<CCrowdFigures> figures;
    bool started = true;
    std::string roomId;
    int first = 0;
    for (int part = 0; part < processes && started; ++part) {
        const int share = count / processes + (part < count % processes ? 1 : 0);
        started = StartMembers(base, part, Arguments(port, first, share, mode, kavoid, roomId, runMs, paceMs),
                               &parts[static_cast<size_t>(part)]);
        first += share;
        ready.push_back(parts[static_cast<size_t>(part)].Ready);
        if (started && mode == LOAD_CHAT && part == 0) {
            // The first process makes the room; the others enter it.
            started = PumpUntilSignalled({parts[0].Ready}, LoadJoinMs);
            char text[64] = "";
            if (sscanf(ReadAll(base + ".room").c_str(), "%63s", text) != 1)
                text[0] = '\0';
            DeleteFileA((base + ".room").c_str());
            roomId = text;
            started = started && !roomId.empty();
        }
    }
    if (started && PumpUntilSignalled(ready, LoadJoinMs)) {
        SetEvent(go);
        std::vector<HANDLE> ended;
        for (const CProcess& process : parts)
            ended.push_back(process.Info.hProcess);
        PumpUntilSignalled(ended, runMs + 60000);
        for (int part = 0; part < processes; ++part) {
            const std::string file = base + "." + std::to_string(part);
            figures.emplace_back();
            if (!CrowdFigures_Read(ReadAll(file), &figures.back()))
                figures.back().Ran = false;
            DeleteFileA(file.c_str());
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
    return figures;
}

// Reads what the connection brings until its end, pumping meanwhile.
bool ReadToEnd(SOCKET connection, DWORD timeoutMs, std::string* text)
{
    WSAEVENT event = WSACreateEvent();
    bool ended = false;
    if (WSAEventSelect(connection, event, FD_READ | FD_CLOSE) == 0) {
        const DWORD start = GetTickCount();
        while (!ended && PumpUntilSignalled({event}, timeoutMs - std::min(timeoutMs, GetTickCount() - start))) {
            WSANETWORKEVENTS happened;
            WSAEnumNetworkEvents(connection, event, &happened);
            char chunk[65536];
            int got;
            while ((got = recv(connection, chunk, sizeof chunk, 0)) > 0)
                text->append(chunk, static_cast<size_t>(got));
            ended = got == 0 || WSAGetLastError() != WSAEWOULDBLOCK;
        }
    }
    WSACloseEvent(event);
    return ended;
}

// All members in one native program, which hands its figures back over a
// loopback connection to this process (Wine gives a Linux program neither a
// process handle nor this process's pipes).
std::vector<CCrowdFigures> RunNatively(u_short port, int count, LOADMODE mode, const std::string& kavoid,
                                       DWORD runMs, DWORD paceMs)
{
    std::vector<CCrowdFigures> figures;
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof address;
    WSAEVENT accepted = WSACreateEvent();
    PROCESS_INFORMATION info = {};
    if (listener != INVALID_SOCKET && bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        listen(listener, 1) == 0 && getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
        WSAEventSelect(listener, accepted, FD_ACCEPT) == 0 &&
        Start("\"" + g_NativeLoad + "\" " + Arguments(port, 0, count, mode, kavoid, "", runMs, paceMs) + " " +
                  std::to_string(ntohs(address.sin_port)),
              &info) &&
        PumpUntilSignalled({accepted}, LoadJoinMs)) {
        SOCKET connection = accept(listener, nullptr, nullptr);
        std::string text;
        figures.emplace_back();
        if (connection == INVALID_SOCKET || !ReadToEnd(connection, LoadJoinMs + runMs + 60000, &text) ||
            !CrowdFigures_Read(text, &figures.back()))
            figures.back().Ran = false;
        if (connection != INVALID_SOCKET)
            closesocket(connection);
    }
    // Handles Wine may give for a program that is not Windows'.
    if (info.hThread)
        CloseHandle(info.hThread);
    if (info.hProcess)
        CloseHandle(info.hProcess);
    WSACloseEvent(accepted);
    if (listener != INVALID_SOCKET)
        closesocket(listener);
    return figures;
}

}  // namespace

double LoadMembers_Percentile(std::vector<double>* values, double fraction)
{
    if (values->empty())
        return 0;
    size_t at = static_cast<size_t>(fraction * static_cast<double>(values->size() - 1));
    std::nth_element(values->begin(), values->begin() + static_cast<long>(at), values->end());
    return (*values)[at];
}

std::string LoadMembers_EventName(const std::string& base, const char* what, int part)
{
    return "Local\\" + base.substr(base.find_last_of("\\/") + 1) + "-" + what + std::to_string(part);
}

std::string LoadMembers_Configure(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (strcmp(argv[i], "--native-load") == 0)
            g_NativeLoad = argv[i + 1];
    }
    return g_NativeLoad.empty() ? "members as Windows processes under Wine (their socket calls share the relay's "
                                  "Wine server)"
                                : "members in one native Linux process (" + g_NativeLoad + ")";
}

CLoadResult LoadMembers_Run(u_short port, int count, LOADMODE mode, const std::string& kavoid, DWORD paceMs)
{
    const std::vector<CCrowdFigures> parts =
        g_NativeLoad.empty() ? RunUnderWine(port, count, LoadMemberProcesses, mode, kavoid, LoadRunMs, paceMs)
                             : RunNatively(port, count, mode, kavoid, LoadRunMs, paceMs);
    long long sent = 0, received = 0, delivered = 0, reordered = 0;
    double seconds = 0, busy = 0;
    std::vector<double> samples;
    bool ran = !parts.empty();
    for (const CCrowdFigures& part : parts) {
        ran = ran && part.Ran;
        sent += part.Sent;
        received += part.Received;
        delivered += part.Delivered;
        reordered += part.Reordered;
        seconds = std::max(seconds, part.Seconds);
        busy = std::max(busy, part.Busy);
        samples.insert(samples.end(), part.LatenciesUs.begin(), part.LatenciesUs.end());
    }
    CLoadResult result;
    if (ran && seconds > 0) {
        result.Ran = true;
        result.PerSecond = static_cast<double>(delivered) / seconds / static_cast<double>(count);
        result.MedianUs = LoadMembers_Percentile(&samples, 0.5);
        result.P99Us = LoadMembers_Percentile(&samples, 0.99);
        result.Lost = std::max(0LL, sent * count - received);
        result.Reordered = reordered;
        result.MemberBusy = busy;
    }
    return result;
}

void LoadMembers_Print(const char* name, int members, const CLoadResult& r)
{
    if (!r.Ran) {
        printf("%3d members, %s: the members could not all join\n", members, name);
        return;
    }
    printf("%3d members, %-14s %8.0f messages relayed/s, latency p50 %6.0f us, p99 %7.0f us, "
           "%lld lost, %lld out of order; busiest members' process %.0f%% of a processor\n",
           members, name, r.PerSecond, r.MedianUs, r.P99Us, r.Lost, r.Reordered, r.MemberBusy * 100);
}

void LoadMembers_Compare(const char* name, int members, const LOADTARGET& measured)
{
    const LOADTARGET minimal = [](int count, DWORD paceMs) {
        CPlainRelay relay;
        return LoadMembers_Run(relay.Port(), count, LOAD_RELAY, "", paceMs);
    };
    const CLoadResult plain = minimal(members, 0);
    const CLoadResult ours = measured(members, 0);
    printf("flat out, %d in flight per member:\n", LoadInFlight);
    LoadMembers_Print("minimal relay", members, plain);
    LoadMembers_Print(name, members, ours);
    if (plain.Ran && ours.Ran && plain.PerSecond > 0 && plain.MedianUs > 0 && plain.P99Us > 0) {
        printf("%3d members: %s at %.2fx the minimal relay's rate (goal at least 0.5x); latency p50 %.2fx, p99 %.2fx "
               "of it; lines in flight / rate gives a mean of %.1f ms\n",
               members, name, ours.PerSecond / plain.PerSecond, ours.MedianUs / plain.MedianUs,
               ours.P99Us / plain.P99Us, LoadInFlight * members * 1000.0 / ours.PerSecond);
    }

    const DWORD paceMs = static_cast<DWORD>(members * 1000 / LoadRoomLinesPerSecond);
    const CLoadResult plainPaced = minimal(members, paceMs);
    const CLoadResult oursPaced = measured(members, paceMs);
    printf("a busy room, %d lines/s (each member every %lu ms):\n", LoadRoomLinesPerSecond,
           static_cast<unsigned long>(paceMs));
    LoadMembers_Print("minimal relay", members, plainPaced);
    LoadMembers_Print(name, members, oursPaced);
    if (plainPaced.Ran && oursPaced.Ran && plainPaced.MedianUs > 0 && plainPaced.P99Us > 0) {
        printf("%3d members: %s p50 %.2f ms (x%.2f of the 5 ms goal), p99 %.2f ms; %.2fx and %.2fx the minimal "
               "relay's\n",
               members, name, oursPaced.MedianUs / 1000.0, oursPaced.MedianUs / 5000.0, oursPaced.P99Us / 1000.0,
               oursPaced.MedianUs / plainPaced.MedianUs, oursPaced.P99Us / plainPaced.P99Us);
    }
}
