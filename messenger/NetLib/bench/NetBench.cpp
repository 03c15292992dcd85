// Figures of the request layer under load: 500 PUTs of 1 KB in flight at
// once to a loopback server, and the memory a completed request leaves
// behind after 10,000 of them.
#include "BenchServer.h"
#include "NetLib.h"
#include "NetRequest.h"
#include "rdflib.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

const int kConcurrent = 500;
const int kMemoryRounds = 20;  // 20 x 500 = 10,000 requests
const size_t kBodySize = 1024;
const UINT_PTR kTickTimer = 1;

int g_Completed;
int g_Failed;

class CBenchRequest : public CNetRequest {
public:
    explicit CBenchRequest(const char* url) : CNetRequest(url, 0) {}
    int OnComplete(int ok, const char*, const char*, size_t) override
    {
        ++g_Completed;
        if (!ok)
            ++g_Failed;
        return 1;
    }
};

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    static LARGE_INTEGER frequency;
    if (!frequency.QuadPart)
        QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Round {
    double WallSeconds;
    double SendMs;        // handing the batch to the layer, pump stopped
    double LongestGapMs;  // while the batch runs
    int Failed;
};

// Sends one batch and pumps messages until every request completed; the
// gap is the longest time the UI thread spent away from its pump.
Round RunBatch(const std::string& url, const std::string& body)
{
    g_Completed = 0;
    g_Failed = 0;
    LARGE_INTEGER start, last, now;
    QueryPerformanceCounter(&start);
    double gap = 0;
    last = start;
    // The pump wakes at least every 10 ms, so a longer gap is time the
    // layer kept the UI thread.
    for (int i = 0; i < kConcurrent; ++i) {
        CBenchRequest* request = new CBenchRequest(url.c_str());
        request->SetMethod(kNetPut);
        request->SetMode(kNetModeSilent);
        request->AddPostData(body.data(), body.size());
        request->Send();
    }
    QueryPerformanceCounter(&now);
    const double sendMs = Seconds(last, now) * 1000;
    last = now;
    SetTimer(nullptr, kTickTimer, 10, nullptr);
    MSG message;
    while (g_Completed < kConcurrent && GetMessageA(&message, nullptr, 0, 0) > 0) {
        QueryPerformanceCounter(&now);
        gap = std::max(gap, Seconds(last, now) * 1000);
        TranslateMessage(&message);
        DispatchMessageA(&message);
        QueryPerformanceCounter(&now);
        gap = std::max(gap, Seconds(last, now) * 1000);
        last = now;
        if (Seconds(start, now) > 120)
            break;
    }
    KillTimer(nullptr, kTickTimer);
    QueryPerformanceCounter(&now);
    return {Seconds(start, now), sendMs, gap, g_Failed + (kConcurrent - g_Completed)};
}

// Lets the layer release finished requests (its window frees them after
// completion) before memory is read.
void Settle()
{
    const DWORD start = GetTickCount();
    MSG message;
    while (NetLib_GetOutstandingCount() > 0 && GetTickCount() - start < 3000) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
}

// Committed bytes (Wine leaves PrivateUsage at 0) and the working set.
PROCESS_MEMORY_COUNTERS Memory()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return counters;
}

}  // namespace

int main()
{
    RDFLib_Initialize();
    if (!NetLib_Initialize()) {
        fprintf(stderr, "the request layer did not start\n");
        return 1;
    }
    NetLib_SetTimeouts(10000, 10000, 60000);
    // Never deleted: connection threads may outlive main's last line.
    CBenchServer& server = *new CBenchServer;
    if (!server.Start()) {
        fprintf(stderr, "no loopback server\n");
        return 1;
    }
    const std::string url = server.BaseUrl() + "/Message";
    const std::string body(kBodySize, 'q');

    const Round first = RunBatch(url, body);
    printf("%d concurrent PUTs of %zu bytes\n", kConcurrent, kBodySize);
    printf("  wall time            %.3f s\n", first.WallSeconds);
    printf("  requests per second  %.0f\n", kConcurrent / first.WallSeconds);
    printf("  peak open sockets    %d (%d connections)\n", server.GetPeakOpen(), server.GetConnections());
    printf("  sending the batch    %.1f ms\n", first.SendMs);
    printf("  longest pump gap     %.1f ms\n", first.LongestGapMs);
    printf("  failed               %d\n", first.Failed);

    Settle();
    const PROCESS_MEMORY_COUNTERS before = Memory();
    const int connectionsBefore = server.GetConnections();
    int failed = 0;
    double longest = 0;
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    for (int i = 0; i < kMemoryRounds; ++i) {
        const Round round = RunBatch(url, body);
        failed += round.Failed;
        longest = std::max(longest, round.LongestGapMs);
    }
    QueryPerformanceCounter(&end);
    Settle();
    const PROCESS_MEMORY_COUNTERS after = Memory();
    const int total = kMemoryRounds * kConcurrent;
    printf("%d more requests in batches of %d\n", total, kConcurrent);
    printf("  wall time            %.3f s (%.0f requests per second)\n", Seconds(start, end),
           total / Seconds(start, end));
    printf("  longest pump gap     %.1f ms\n", longest);
    printf("  failed               %d\n", failed);
    printf("  outstanding after    %d\n", NetLib_GetOutstandingCount());
    printf("  new connections      %d (each a server thread)\n", server.GetConnections() - connectionsBefore);
    printf("  committed memory     %zu KB before, %zu KB after: %.1f bytes per request\n",
           before.PagefileUsage / 1024, after.PagefileUsage / 1024,
           (static_cast<double>(after.PagefileUsage) - static_cast<double>(before.PagefileUsage)) / total);
    printf("  working set          %zu KB before, %zu KB after: %.1f bytes per request\n",
           before.WorkingSetSize / 1024, after.WorkingSetSize / 1024,
           (static_cast<double>(after.WorkingSetSize) - static_cast<double>(before.WorkingSetSize)) / total);
    server.Stop();
    NetLib_Shutdown();
    RDFLib_Shutdown();
    return 0;
}
