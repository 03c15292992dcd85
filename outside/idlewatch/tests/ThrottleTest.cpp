#include "ReportThrottle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

struct Event {
    uint32_t now;
    bool reported;
};

TEST(ReportThrottle, FirstOfABurstThenOnePerInterval)
{
    const struct {
        const char* name;
        std::vector<Event> events;
    } cases[] = {
        {"from clock zero", {{0, true}, {1, false}, {999, false}, {1000, true}, {1500, false},
                             {1999, false}, {2000, true}, {90000, true}}},
        {"input after a long pause", {{50000, true}, {50001, false}, {51000, true}}},
        {"across the clock's wrap", {{0xFFFFFE00u, true}, {0xFFFFFFFFu, false}, {0x1E7u, false},
                                     {0x1E8u, true}, {0x1E9u, false}}},
    };
    for (const auto& c : cases) {
        CReportThrottle throttle(1000);
        for (const Event& e : c.events)
            EXPECT_EQ(e.reported, throttle.ShouldReport(e.now)) << c.name << ", at " << e.now;
    }
}

TEST(ReportThrottle, RacingThreadsReportOnce)
{
    CReportThrottle throttle(1000);
    std::atomic<int> reports(0);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            for (int n = 0; n < 1000; ++n)
                if (throttle.ShouldReport(5000))
                    ++reports;
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(1, reports.load());
}

}  // namespace
