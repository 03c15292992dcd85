#include "HostLookup.h"
#include "TestLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CLookupLog : public CAsyncDBCallback {
public:
    void AsyncDBCallback(int userValue, int error) override
    {
        Calls.push_back(std::make_pair(userValue, error));
    }
    std::vector<std::pair<int, int>> Calls;
};

TEST(HostLookup, FindsAddressesAndEndsOnce)
{
    TestLoop_Start();
    CLookupLog log;
    CHost host;
    ASSERT_EQ(0, host.StartLookup("localhost", &log, 7));
    EXPECT_EQ(CAsyncDB::STATE_PENDING, host.State());
    EXPECT_EQ(1, host.StartLookup("elsewhere", &log, 8)) << "one request at a time";
    ASSERT_TRUE(TestLoop_PumpUntil([&] { return !log.Calls.empty(); }, 10000));
    TestLoop_Pump(100);
    ASSERT_EQ(1u, log.Calls.size());
    EXPECT_EQ(std::make_pair(7, 0), log.Calls[0]);
    EXPECT_EQ(CAsyncDB::STATE_DONE, host.State());

    int found = 0;
    CSockAddr first = host.FirstAddr(&found);
    ASSERT_EQ(1, found);
    char text[16];
    first.GetAddr(text);
    EXPECT_EQ(0u, std::string(text).find("127.")) << text;
    EXPECT_EQ(0, first.Port());
    // Past the last address nothing more is found; FirstAddr starts over.
    int more = 1;
    for (int i = 0; i < 64 && more; ++i)
        host.NextAddr(&more);
    EXPECT_EQ(0, more);
    CSockAddr again = host.FirstAddr(&found);
    EXPECT_EQ(first.Addr(), again.Addr());

    EXPECT_EQ(2, host.StopLookup()) << "nothing is pending after the answer";
}

TEST(HostLookup, CancelledLookupNeverCallsBack)
{
    TestLoop_Start();
    CLookupLog log;
    CHost host("localhost", &log, 1);
    EXPECT_EQ(0, host.StopLookup());
    EXPECT_EQ(CAsyncDB::STATE_IDLE, host.State());
    TestLoop_Pump(500);
    EXPECT_TRUE(log.Calls.empty());
    int found = 1;
    host.FirstAddr(&found);
    EXPECT_EQ(0, found);
}

}  // namespace
