// The choice of the next server-message poll interval: the normal one,
// five times longer while the user is away, or the fast one during a fast
// phase. Pure computation.
#pragma once

#include <cstdint>

const uint32_t kPollMinInterval = 1000;
const uint32_t kPollMaxInterval = 1500000;

struct CPollSchedule {
    uint32_t Normal = 0;
    bool Fast = false;
    uint32_t FastStart = 0;  // tick count when the fast phase began
    uint32_t FastDuration = 0;
    uint32_t FastInterval = 0;
};

// The interval to wait from `now` (a tick count), kept between
// kPollMinInterval and kPollMaxInterval. A fast phase whose duration has
// passed ends here.
uint32_t Poll_NextInterval(CPollSchedule* schedule, uint32_t now, bool away);
