// Lets the first event of a burst through and at most one per interval
// after it. Safe for several threads at once. Pure computation.
#ifndef IDLEWATCH_REPORT_THROTTLE_H
#define IDLEWATCH_REPORT_THROTTLE_H

#include <atomic>
#include <stdint.h>

class CReportThrottle {
public:
    explicit CReportThrottle(uint32_t intervalMs);

    // true when an event at `now` (milliseconds on a clock that wraps at
    // 2^32) is to be reported.
    bool ShouldReport(uint32_t now);

private:
    const uint32_t m_Interval;
    std::atomic<uint32_t> m_Last;
    std::atomic<bool> m_HasReported;
};

#endif
