// The stock server's request forms and the portfolio's trade figures.
#include "StockRequests.h"
#include "StockTrade.h"

#include <gtest/gtest.h>

namespace {

TEST(StockForms, SearchesAndLoadsJoinTheServiceAddressWhateverItsQueryHolds)
{
    struct Case {
        std::string Got;
        const char* Wanted;
    } cases[] = {
        {Stock_LetterSearchUrl("http://s/StockCode", "cha", 0), "http://s/StockCode?Initial=cha&Place=0"},
        {Stock_TextSearchUrl("http://s/StockCode", "Sam sung&Place=1", 2),
         "http://s/StockCode?userkey=Sam+sung%26Place%3D1&Place=2"},
        {Stock_TextSearchUrl("http://s/StockCode?lang=ko", "x", 1), "http://s/StockCode?lang=ko&userkey=x&Place=1"},
        {Stock_TextSearchUrl("http://s/StockCode?", "x", 7), "http://s/StockCode?userkey=x&Place=0"},
        {Stock_LoadUrl("http://s/MyQuoteInfo", "erin&x", "Group=Watch"), "http://s/MyQuoteInfo?id=erin%26x&Group=Watch"},
        {Stock_LoadUrl("http://s/MyStockInfo", "erin", ""), "http://s/MyStockInfo?id=erin&"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Wanted, c.Got);
}

TEST(StockForms, ChangesCarryTheirFieldsCodedAndNothingWithoutASyncAddress)
{
    EXPECT_EQ("http://s/QuoteSync?id=erin&Command=3&Name=%BB%EF&Code=005930&AlarmHigh=70000&AlarmLow=0&Group=Watch",
              Stock_ChangeUrl("http://s/QuoteSync", "erin", 3,
                              {{"Name", "\xBB\xEF"}, {"Code", "005930"}, {"AlarmHigh", "70000"},
                               {"AlarmLow", Stock_NumberOrZero("")}},
                              "Group=Watch"));
    // The stock pane's form of the same key ends with '?'.
    EXPECT_EQ("http://s/StockSync?id=erin&Command=1&Code=1%26Command%3D9&Name=x&",
              Stock_ChangeUrl("http://s/StockSync?", "erin", 1, {{"Code", "1&Command=9"}, {"Name", "x"}}, ""));
    EXPECT_EQ("", Stock_ChangeUrl("", "erin", 4, {{"Code", "1"}}, "Group=a"));
    EXPECT_EQ("", Stock_ChangeUrl(nullptr, "erin", 4, {{"Code", "1"}}, "Group=a"));
    EXPECT_EQ("12", Stock_NumberOrZero("12"));
    EXPECT_EQ("0", Stock_NumberOrZero(nullptr));
}

TEST(StockTrade, PurchasesAverageAndSalesMayGoBelowZero)
{
    struct Case {
        const char* Name;
        CStockHolding Got;
        CStockHolding Wanted;
    } cases[] = {
        {"buying 10 at 1,000 onto 10 for 9,000", Stock_Buy({900, 10, 9000}, 1000, 10), {950, 20, 19000}},
        {"a first purchase", Stock_Buy({0, 0, 0}, 71000, 3), {71000, 3, 213000}},
        {"a purchase that brings the amount to 0", Stock_Buy({500, 5, 2500}, 400, -5), {0, 0, 500}},
        {"selling part", Stock_Sell({950, 20, 19000}, 1200, 5), {1200, 15, 13000}},
        {"selling more than is held", Stock_Sell({950, 20, 19000}, 1000, 30), {1000, -10, -11000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Wanted.Average, c.Got.Average) << c.Name;
        EXPECT_EQ(c.Wanted.Amount, c.Got.Amount) << c.Name;
        EXPECT_EQ(c.Wanted.Total, c.Got.Total) << c.Name;
    }
    EXPECT_EQ(1000, Stock_ParseNumber("1000"));
    EXPECT_EQ(0, Stock_ParseNumber("10a"));
    EXPECT_EQ(0, Stock_ParseNumber(""));
}

TEST(StockTrade, TradeDatesAreKeptAsEightDigitsAndCheckedByTheCalendar)
{
    CStockDate date = {};
    ASSERT_TRUE(Stock_ParseDate("20261218", &date));
    EXPECT_EQ(2026, date.Year);
    EXPECT_EQ(12, date.Month);
    EXPECT_EQ(18, date.Day);
    EXPECT_EQ("20260105", Stock_DateText({2026, 1, 5}));
    for (const char* bad : {"2026-12-18", "2026121", "2026121x", "", "202612180"})
        EXPECT_FALSE(Stock_ParseDate(bad, &date)) << bad;
    EXPECT_FALSE(Stock_ParseDate(nullptr, &date));
    struct Case {
        CStockDate Date;
        bool Valid;
    } cases[] = {
        {{2026, 12, 18}, true}, {{2024, 2, 29}, true}, {{2023, 2, 29}, false},
        {{2050, 1, 1}, false},  {{2026, 13, 1}, false}, {{0, 0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Valid, Stock_IsTradeDate(c.Date)) << c.Date.Year << "-" << c.Date.Month << "-" << c.Date.Day;
}

}  // namespace
