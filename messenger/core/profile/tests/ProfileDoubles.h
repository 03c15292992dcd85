// What the profile module asked of the presence module, recorded by the
// test doubles of its functions.
#pragma once

struct CPresenceCalls {
    int StartStatusRefreshTimer = 0;
    // What the next Main_TakeDeferredStatusRefresh hands out.
    int DeferredRefresh = 0;
};

extern CPresenceCalls g_PresenceCalls;
