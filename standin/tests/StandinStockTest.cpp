// The stock server over real HTTP: each list only for its owner, the
// group's rows with the market's prices, and the alarm change.
#include "StandinFixture.h"

namespace {

class StandinStockTest : public CStandinFixture {};

// The rows of a quote list: every nested <Topic> after the header.
int CountRows(const std::string& body)
{
    int topics = 0;
    for (size_t at = body.find("<Topic id=\"QP:StockRow:"); at != std::string::npos;
         at = body.find("<Topic id=\"QP:StockRow:", at + 1))
        ++topics;
    return topics - 1;
}

TEST_F(StandinStockTest, ListsAreServedOnlyToTheirOwner)
{
    const std::string erin = LoginCookie("erin", "erin-pw");
    const std::string alice = LoginCookie("alice", "alice-pw");
    ASSERT_FALSE(erin.empty());
    ASSERT_FALSE(alice.empty());
    struct Case {
        const char* Target;
        const std::string* Cookie;
        int Status;
    } cases[] = {
        {"/MyQuote?id=erin", &erin, 200},
        {"/MyQuote?id=erin@127.0.0.1", &erin, 200},
        {"/MyQuote?id=erin", &alice, 403},   // another user's list
        {"/MyStock?id=erin", &alice, 403},
        {"/MyStock?id=", &erin, 403},        // no id names nobody
        {"/StockSync?id=erin&Command=5&Code=005930&AlarmHigh=0&AlarmLow=0", &alice, 403},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Status, Send("GET", c.Target, {*c.Cookie}).Status) << c.Target;
    EXPECT_EQ(401, Send("GET", "/MyQuote?id=erin").Status) << "no session";
}

TEST_F(StandinStockTest, QuoteListsHoldTheGroupsRowsAndTheAlarmChangeSticks)
{
    const std::string erin = LoginCookie("erin", "erin-pw");
    ASSERT_FALSE(erin.empty());
    CHttpReply watch = Send("GET", "/MyQuote?id=erin", {erin});
    ASSERT_EQ(200, watch.Status);
    EXPECT_EQ("Watch", Test_Attribute(watch.Body, "Group")) << "the first group by default";
    EXPECT_EQ(2, CountRows(watch.Body)) << watch.Body;
    EXPECT_NE(std::string::npos, watch.Body.find("name=\"71000\"")) << "the market's price: " << watch.Body;
    EXPECT_NE(std::string::npos, watch.Body.find("name=\"70000\"")) << "the upper alarm: " << watch.Body;

    const CHttpReply later = Send("GET", "/MyQuote?id=erin&Group=Later", {erin});
    EXPECT_EQ(1, CountRows(later.Body)) << later.Body;
    EXPECT_EQ("Later", Test_Attribute(later.Body, "Group"));
    EXPECT_EQ(1, CountRows(Send("GET", "/MyStock?id=erin", {erin}).Body));

    EXPECT_EQ(200, Send("GET", "/StockSync?id=erin&Command=5&Code=005930&AlarmHigh=0&AlarmLow=0&Group=Watch",
                        {erin}).Status);
    watch = Send("GET", "/MyQuote?id=erin", {erin});
    EXPECT_EQ(std::string::npos, watch.Body.find("name=\"70000\"")) << "the alarm is cleared: " << watch.Body;
    EXPECT_EQ(404, Send("GET", "/StockSync?id=erin&Command=5&Code=999999&AlarmHigh=0&AlarmLow=0", {erin}).Status);
    EXPECT_EQ(400, Send("GET", "/StockSync?id=erin&Command=3&Code=005930", {erin}).Status);

    const CHttpReply groups = Send("GET", "/StockGroup", {erin});
    EXPECT_NE(std::string::npos, groups.Body.find("id=\"GROUP:Interest\" Default=\"Watch\"")) << groups.Body;
    EXPECT_NE(std::string::npos, groups.Body.find("code=\"Later\"")) << groups.Body;
}

}  // namespace
