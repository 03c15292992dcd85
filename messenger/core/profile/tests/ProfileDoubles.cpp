// Test doubles of the presence module's timer functions.
#include "ProfileDoubles.h"

#include "presence/PresenceSync.h"

CPresenceCalls g_PresenceCalls;

int Main_StartStatusRefreshTimer(void)
{
    ++g_PresenceCalls.StartStatusRefreshTimer;
    return 1;
}

int Main_TakeDeferredStatusRefresh(void)
{
    const int deferred = g_PresenceCalls.DeferredRefresh;
    g_PresenceCalls.DeferredRefresh = 0;
    return deferred;
}
