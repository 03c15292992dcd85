#include "PumpLog.h"

#include "GapMeter.h"
#include "ThreadClock.h"

#include <algorithm>
#include <cstdio>

namespace {

// GapMeter's period and timer id.
const UINT kMeterPeriodMs = 10;
const UINT_PTR kMeterTimerId = 1;

struct CMark {
    LARGE_INTEGER At;
    CThreadClock Clock;
};

HWND g_Meter;
CMark g_Last;
CGapParts g_Gap; // since the last tick
int g_Ticks;
CPumpFigures g_Figures;

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to)
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

CMark Now()
{
    CMark mark;
    QueryPerformanceCounter(&mark.At);
    mark.Clock = ThreadClock_Read();
    return mark;
}

// The time since the last mark, added to the split given.
CTimeSplit Mark(CTimeSplit* into)
{
    const CMark now = Now();
    CTimeSplit span;
    span.Ms = Milliseconds(g_Last.At, now.At);
    span.RunMs = now.Clock.RunMs - g_Last.Clock.RunMs;
    span.QueueMs = now.Clock.QueueMs - g_Last.Clock.QueueMs;
    into->Ms += span.Ms;
    into->RunMs += span.RunMs;
    into->QueueMs += span.QueueMs;
    g_Last = now;
    return span;
}

std::string NameOf(const MSG& msg)
{
    if (msg.message == WM_TIMER && msg.hwnd == g_Meter && msg.wParam == kMeterTimerId)
        return "gap meter tick";
    if (!msg.hwnd)
        return msg.message == WM_TIMER ? "thread timer" : "thread message";
    char windowClass[64] = "";
    GetClassNameA(msg.hwnd, windowClass, sizeof(windowClass));
    char name[96];
    if (msg.message == WM_TIMER)
        snprintf(name, sizeof(name), "%s timer", windowClass);
    else
        snprintf(name, sizeof(name), "%s 0x%04X", windowClass, msg.message);
    return name;
}

void Tick()
{
    if (g_Ticks++ > 0) {
        g_Gap.Ms = g_Gap.InMessages.Ms + g_Gap.Between.Ms;
        if (g_Gap.Ms > g_Figures.Longest.Ms)
            g_Figures.Longest = g_Gap;
    }
    g_Gap = CGapParts();
}

}  // namespace

void PumpLog_Start(HWND meterWindow)
{
    g_Meter = meterWindow;
    g_Figures = CPumpFigures();
    g_Gap = CGapParts();
    g_Ticks = 0;
    g_Last = Now();
    GapMeter_Start(meterWindow, kMeterPeriodMs);
}

void PumpLog_Once(HANDLE wake)
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        const std::string name = NameOf(msg);
        Mark(&g_Gap.Between);
        DispatchMessageA(&msg);
        const CTimeSplit span = Mark(&g_Gap.InMessages);
        CMessageTally& tally = g_Gap.Messages[name];
        ++tally.Count;
        tally.Ms += span.Ms;
        tally.RunMs += span.RunMs;
        CTimeSplit& all = g_Figures.AllMessages;
        all.Ms += span.Ms;
        all.RunMs += span.RunMs;
        all.QueueMs += span.QueueMs;
        g_Figures.MostRunMs = std::max(g_Figures.MostRunMs, span.RunMs);
        if (name == "gap meter tick")
            Tick();
    }
    MsgWaitForMultipleObjects(wake ? 1 : 0, wake ? &wake : nullptr, FALSE, 5, QS_ALLINPUT);
}

CPumpFigures PumpLog_Stop()
{
    g_Figures.GapMs = GapMeter_Stop(g_Meter);
    return g_Figures;
}

std::string PumpLog_Describe(const CGapParts& gap)
{
    auto split = [](const char* what, const CTimeSplit& s) {
        char text[160];
        snprintf(text, sizeof(text), "%s %.1f ms (work %.1f, waiting for a processor %.1f, blocked %.1f)", what, s.Ms,
                 s.RunMs, s.QueueMs, std::max(0.0, s.Ms - s.RunMs - s.QueueMs));
        return std::string(text);
    };
    std::string text = "longest gap " + std::to_string(static_cast<int>(gap.Ms + 0.5)) + " ms: "
                       + split("in messages", gap.InMessages) + "; " + split("between them", gap.Between) + "; ";
    const char* comma = "";
    for (const auto& m : gap.Messages) {
        char item[160];
        snprintf(item, sizeof(item), "%s%s x%d %.1f ms (work %.1f)", comma, m.first.c_str(), m.second.Count,
                 m.second.Ms, m.second.RunMs);
        text += item;
        comma = ", ";
    }
    return text;
}
