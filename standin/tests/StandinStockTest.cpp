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

// The stock windows' services: the code search by initial or text within a
// market, and each user's watched stocks and holdings changed through the
// two synchronisation URLs.
TEST_F(StandinStockTest, CodeSearchesFindByInitialOrTextWithinTheMarket)
{
    const std::string erin = LoginCookie("erin", "erin-pw");
    ASSERT_FALSE(erin.empty());
    struct Case {
        const char* Target;
        int Status;
        const char* Codes;  // every code found, in order
    } cases[] = {
        {"/StockCode?Initial=sa&Place=0", 200, "005930"},
        {"/StockCode?Initial=en&Place=0", 200, "000660"},
        {"/StockCode?Initial=aa&Place=1", 200, "247540"},
        {"/StockCode?Initial=aa&Place=0", 200, ""},
        {"/StockCode?userkey=%BB%EF&Place=0", 200, "005930"},
        {"/StockCode?userkey=005380&Place=0", 200, "005380"},
        {"/StockCode?Place=0", 400, ""},
        {"/StockCode?Initial=sa&userkey=x&Place=0", 400, ""},
    };
    for (const Case& c : cases) {
        const CHttpReply reply = Send("GET", c.Target, {erin});
        EXPECT_EQ(c.Status, reply.Status) << c.Target;
        std::string codes;
        for (size_t at = reply.Body.find("Code=\""); at != std::string::npos; at = reply.Body.find("Code=\"", at + 1))
            codes += (codes.empty() ? "" : ",") + reply.Body.substr(at + 6, 6);
        EXPECT_EQ(c.Codes, codes) << c.Target << "\n" << reply.Body;
    }
    EXPECT_EQ(401, Send("GET", "/StockCode?Initial=sa&Place=0").Status) << "no session";
}

TEST_F(StandinStockTest, TheWindowsListsChangeOnlyForTheirOwner)
{
    const std::string erin = LoginCookie("erin", "erin-pw");
    const std::string alice = LoginCookie("alice", "alice-pw");
    ASSERT_FALSE(erin.empty());
    EXPECT_EQ(403, Send("GET", "/MyQuoteInfo?id=erin", {alice}).Status);
    EXPECT_EQ(403, Send("GET", "/QuoteSync?id=erin&Command=3&Code=035420", {alice}).Status);
    EXPECT_EQ(403, Send("GET", "/StockSync?id=erin&Command=0&Code=035420", {alice}).Status);

    CHttpReply watch = Send("GET", "/MyQuoteInfo?id=erin&Group=Watch", {erin});
    ASSERT_EQ(200, watch.Status);
    EXPECT_NE(std::string::npos, watch.Body.find("NoticeHigh=\"70000\"")) << watch.Body;
    EXPECT_EQ(200, Send("GET", "/QuoteSync?id=erin&Command=3&Name=x&Code=035420&AlarmHigh=250000&AlarmLow=0&Group=Watch",
                        {erin}).Status);
    EXPECT_EQ(200, Send("GET", "/QuoteSync?id=erin&Command=4&Code=000660&Name=x&Group=Watch", {erin}).Status);
    EXPECT_EQ(404, Send("GET", "/QuoteSync?id=erin&Command=4&Code=000660&Name=x&Group=Watch", {erin}).Status);
    EXPECT_EQ(400, Send("GET", "/QuoteSync?id=erin&Command=0&Code=000660", {erin}).Status);
    watch = Send("GET", "/MyQuoteInfo?id=erin&Group=Watch", {erin});
    EXPECT_NE(std::string::npos, watch.Body.find("Code=\"035420\" NoticeHigh=\"250000\"")) << watch.Body;
    EXPECT_EQ(std::string::npos, watch.Body.find("000660")) << watch.Body;

    // Buying 5 more at 71,000 onto 10 at 65,000, a new holding, then
    // selling 3 at 80,000 and deleting the new one.
    EXPECT_EQ(200, Send("GET", "/StockSync?id=erin&Command=0&Name=x&Code=005930&BuyPrice=71000&BuyAmount=5"
                               "&BuyDate=20261218&Group=Main", {erin}).Status);
    EXPECT_EQ(200, Send("GET", "/StockSync?id=erin&Command=0&Name=x&Code=035420&BuyPrice=200000&BuyAmount=2"
                               "&BuyDate=20261218&Group=Main", {erin}).Status);
    CHttpReply held = Send("GET", "/MyStockInfo?id=erin&Group=Main", {erin});
    EXPECT_NE(std::string::npos, held.Body.find("Price=\"67000\" Amount=\"15\" Date=\"20261218\"")) << held.Body;
    EXPECT_NE(std::string::npos, held.Body.find("Code=\"035420\" Price=\"200000\" Amount=\"2\"")) << held.Body;
    EXPECT_EQ(200, Send("GET", "/StockSync?id=erin&Command=2&Code=005930&Name=x&BuyPrice=80000&BuyAmount=3"
                               "&BuyDate=20261219&Group=Main", {erin}).Status);
    EXPECT_EQ(200, Send("GET", "/StockSync?id=erin&Command=1&Code=035420&Name=x&Group=Main", {erin}).Status);
    EXPECT_EQ(404, Send("GET", "/StockSync?id=erin&Command=2&Code=035420&Name=x&Group=Main", {erin}).Status);
    held = Send("GET", "/MyStockInfo?id=erin&Group=Main", {erin});
    EXPECT_NE(std::string::npos, held.Body.find("Price=\"80000\" Amount=\"12\" Date=\"20261219\"")) << held.Body;
    EXPECT_EQ(std::string::npos, held.Body.find("035420")) << held.Body;
}

}  // namespace
