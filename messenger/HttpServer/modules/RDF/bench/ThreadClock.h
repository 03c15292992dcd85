// The UI thread's own time, split the way Linux's scheduler counts it: on
// a processor (its work, Wine's client side included) and waiting in the
// run queue for one. Whatever else passes, the thread was blocked: under
// Wine mostly on the Wine server's answers and on messages to come.
#pragma once

struct CThreadClock {
    double RunMs = 0;
    double QueueMs = 0;
};

// The calling thread's totals so far. Under Wine the scheduler's own
// figures (to the nanosecond); elsewhere the processor time alone.
CThreadClock ThreadClock_Read();
