#include "PollInterval.h"
#include "TimerPeriods.h"

#include <gtest/gtest.h>

namespace {

TEST(PollIntervalTest, NormalAndAwayIntervalsAreClamped)
{
    struct Case {
        const char* name;
        uint32_t normal;
        bool away;
        uint32_t expected;
    } cases[] = {
        {"normal as given", 30000, false, 30000},
        {"too short raised", 500, false, 1000},
        {"too long cut", 2000000, false, 1500000},
        {"away is five times", 30000, true, 150000},
        {"away short stays above the floor", 100, true, 1000},
        {"away clamped after multiplying", 400000, true, 1500000},
        {"away does not wrap", 0xFFFFFFFFu / 4, true, 1500000},
    };
    for (const Case& c : cases) {
        CPollSchedule schedule;
        schedule.Normal = c.normal;
        EXPECT_EQ(c.expected, Poll_NextInterval(&schedule, 12345, c.away)) << c.name;
    }
}

TEST(PollIntervalTest, FastPhaseRunsForItsDurationThenEnds)
{
    CPollSchedule schedule;
    schedule.Normal = 60000;
    schedule.Fast = true;
    schedule.FastStart = 1000;
    schedule.FastDuration = 5000;
    schedule.FastInterval = 1000;

    EXPECT_EQ(1000u, Poll_NextInterval(&schedule, 1000, false)) << "at the start";
    EXPECT_EQ(1000u, Poll_NextInterval(&schedule, 5999, true)) << "away does not slow a fast phase";
    EXPECT_TRUE(schedule.Fast);
    EXPECT_EQ(60000u, Poll_NextInterval(&schedule, 6000, false)) << "the duration has passed";
    EXPECT_FALSE(schedule.Fast) << "the phase ends once it has run out";
    EXPECT_EQ(60000u, Poll_NextInterval(&schedule, 2000, false)) << "an ended phase does not come back";
}

TEST(PollIntervalTest, FastPhaseAcrossTickCountWrap)
{
    CPollSchedule schedule;
    schedule.Normal = 60000;
    schedule.Fast = true;
    schedule.FastStart = 0xFFFFF000u;
    schedule.FastDuration = 30000;
    schedule.FastInterval = 200;
    EXPECT_EQ(1000u, Poll_NextInterval(&schedule, 0x00000800u, false)) << "6 s after start, past the wrap";
    EXPECT_TRUE(schedule.Fast);
    EXPECT_EQ(60000u, Poll_NextInterval(&schedule, 0x00008000u, false)) << "36 s after start";
}

TEST(TimerPeriodTest, SecondsBecomeMilliseconds)
{
    struct Case {
        int seconds;
        unsigned int refresh;
        unsigned int optional;
    } cases[] = {
        {-1, 300000, 0},
        {0, 300000, 0},
        {1, 1000, 1000},
        {900, 900000, 900000},
        {10800, 10800000, 10800000},
        // Beyond what a timer takes: held at the largest whole second.
        {0x7FFFFFFF, 2147483000u, 2147483000u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.refresh, Timer_RefreshPeriodMs(c.seconds)) << "refresh of " << c.seconds << " s";
        EXPECT_EQ(c.optional, Timer_OptionalPeriodMs(c.seconds)) << "optional timer of " << c.seconds << " s";
    }
}

}  // namespace
