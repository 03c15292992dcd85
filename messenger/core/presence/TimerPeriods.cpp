#include "TimerPeriods.h"

namespace {

const int kDefaultRefreshSeconds = 300;
// Timers take 32-bit milliseconds; a longer period is held at this.
const int kMaxSeconds = 0x7FFFFFFF / 1000;

unsigned int ToMs(int seconds)
{
    return static_cast<unsigned int>(seconds > kMaxSeconds ? kMaxSeconds : seconds) * 1000u;
}

}  // namespace

unsigned int Timer_RefreshPeriodMs(int seconds)
{
    return ToMs(seconds > 0 ? seconds : kDefaultRefreshSeconds);
}

unsigned int Timer_OptionalPeriodMs(int seconds)
{
    return seconds > 0 ? ToMs(seconds) : 0;
}
