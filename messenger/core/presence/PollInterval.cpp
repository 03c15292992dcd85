#include "PollInterval.h"

uint32_t Poll_NextInterval(CPollSchedule* schedule, uint32_t now, bool away)
{
    uint64_t interval;
    // Unsigned difference, so a tick count that wrapped still measures.
    if (schedule->Fast && now - schedule->FastStart < schedule->FastDuration) {
        interval = schedule->FastInterval;
    } else {
        schedule->Fast = false;
        // 64 bits: five times a large normal interval must not wrap below
        // the cap.
        interval = static_cast<uint64_t>(schedule->Normal) * (away ? 5 : 1);
    }
    if (interval < kPollMinInterval)
        return kPollMinInterval;
    return interval > kPollMaxInterval ? kPollMaxInterval : static_cast<uint32_t>(interval);
}
