// Requests sent in rounds: a burst (a notice to each of many buddies) goes
// to netlib a few milliseconds' worth at a time, each round on a tick of the
// hidden window's timer. A tick comes only once the thread's queue holds no
// posted message, input or paint, so none of them waits for the whole burst.
#include "NetLayer.h"
#include "NetLib.h"
#include "NetRequest.h"

#include <deque>
#include <string>
#include <utility>

namespace {

// A round hands no further request to netlib after this long; it hands one
// at least.
DWORD g_RoundMs = 5;
// The next round comes this long after one ends: the library's own round
// that begins the transfers, and their news, run in between, and the
// queue runs dry before the next.
const UINT kRoundPeriodMs = 20;

// Each request with its header block.
std::deque<std::pair<CNetRequest*, std::string>> g_Queue;
// A failed send completes its request, whose owner may run a modal loop:
// the ticks inside it wait for the round to end.
bool g_InRound;

}  // namespace

int CNetRequest::SendInRounds()
{
    std::string headers;
    if (!PrepareToSend(nullptr, nullptr, nullptr, 0, &headers))
        return Fail();
    if (g_Queue.empty() && !SetTimer(NetLayer_GetWindow(), kNetSendTimer, kRoundPeriodMs, nullptr))
        return StartTransfer(headers);
    g_Queue.emplace_back(this, std::move(headers));
    // Listed while it waits: an owner that closes is forgotten by it too.
    NetLayer_AddOutstanding(this);
    return 1;
}

void NetLayer_SendRound(void)
{
    if (g_InRound)
        return;
    g_InRound = true;
    const DWORD start = GetTickCount();
    while (!g_Queue.empty()) {
        std::pair<CNetRequest*, std::string> next = std::move(g_Queue.front());
        g_Queue.pop_front();
        NetLayer_RemoveOutstanding(next.first);
        next.first->StartTransfer(next.second);
        if (GetTickCount() - start >= g_RoundMs)
            break;
    }
    // Set again, the timer ticks a whole period after the round.
    if (g_Queue.empty())
        KillTimer(NetLayer_GetWindow(), kNetSendTimer);
    else
        SetTimer(NetLayer_GetWindow(), kNetSendTimer, kRoundPeriodMs, nullptr);
    g_InRound = false;
}

void NetLib_SetSendRoundMs(unsigned ms)
{
    g_RoundMs = ms;
}

void NetLayer_DropWaiting(void)
{
    std::deque<std::pair<CNetRequest*, std::string>> waiting;
    waiting.swap(g_Queue);
    for (const auto& request : waiting)
        delete request.first;
}
