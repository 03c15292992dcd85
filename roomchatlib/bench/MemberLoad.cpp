// Starts the members' processes, gives them a common start and gathers
// their figures.
#include "MemberLoadParts.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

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
                  const std::string& kavoid, const std::string& roomId, DWORD runMs, DWORD paceMs,
                  CProcess* process)
{
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, sizeof self);
    std::string command = "\"" + std::string(self) + "\" members \"" + base + "\" " + std::to_string(part) + " " +
                          std::to_string(port) + " " + std::to_string(first) + " " + std::to_string(count) + " " +
                          (mode == LOAD_CHAT ? "chat" : "relay") + " " + (kavoid.empty() ? "-" : kavoid) + " " +
                          (roomId.empty() ? "-" : roomId) + " " + std::to_string(runMs) + " " +
                          std::to_string(paceMs);
    process->Ready = CreateEventA(nullptr, TRUE, FALSE, LoadMembers_EventName(base, "ready", part).c_str());
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    process->Started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                      &process->Info) != FALSE;
    return process->Started;
}

}  // namespace

std::string LoadMembers_EventName(const std::string& base, const char* what, int part)
{
    return "Local\\" + base.substr(base.find_last_of("\\/") + 1) + "-" + what + std::to_string(part);
}

CLoadResult LoadMembers_Run(u_short port, int count, int processes, LOADMODE mode, const std::string& kavoid,
                            DWORD runMs, DWORD paceMs)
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
    CLoadResult result;
    bool started = true;
    std::string roomId;
    int first = 0;
    for (int part = 0; part < processes && started; ++part) {
        const int share = count / processes + (part < count % processes ? 1 : 0);
        started = StartMembers(base, part, port, first, share, mode, kavoid, roomId, runMs, paceMs,
                               &parts[static_cast<size_t>(part)]);
        first += share;
        ready.push_back(parts[static_cast<size_t>(part)].Ready);
        if (started && mode == LOAD_CHAT && part == 0) {
            // The first process makes the room; the others enter it.
            started = PumpUntilSignalled({parts[0].Ready}, LoadJoinMs);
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
    if (started && PumpUntilSignalled(ready, LoadJoinMs)) {
        SetEvent(go);
        std::vector<HANDLE> ended;
        for (const CProcess& process : parts)
            ended.push_back(process.Info.hProcess);
        PumpUntilSignalled(ended, runMs + 60000);
        long long sent = 0, received = 0, delivered = 0, reordered = 0;
        double seconds = 0, busy = 0;
        std::vector<double> samples;
        bool ran = true;
        for (int part = 0; part < processes; ++part) {
            const std::string file = base + "." + std::to_string(part);
            FILE* in = fopen(file.c_str(), "r");
            int partRan = 0;
            long long s = 0, r = 0, d = 0, o = 0, n = 0;
            double partSeconds = 0, partBusy = 0;
            if (!in || fscanf(in, "%d %lld %lld %lld %lld %lf %lf %lld", &partRan, &s, &r, &d, &o, &partSeconds,
                              &partBusy, &n) != 8)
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
            busy = std::max(busy, partBusy);
        }
        if (ran && seconds > 0) {
            result.Ran = true;
            result.PerSecond = static_cast<double>(delivered) / seconds / static_cast<double>(count);
            result.MedianUs = Percentile(&samples, 0.5);
            result.P99Us = Percentile(&samples, 0.99);
            result.Lost = std::max(0LL, sent * count - received);
            result.Reordered = reordered;
            result.MemberBusy = busy;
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
