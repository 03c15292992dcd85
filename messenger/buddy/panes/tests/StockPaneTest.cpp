// The stock pane against a scripted stock server: the quote list's columns
// and rows, the price alarms (cleared on the server, the rows selected, one
// box for all), the group choice, and the plain form's trees and holdings.
#include "LoopbackServer.h"

#include "MessageBoxAnswer.h"
#include "PanesFixture.h"
#include "TempProgramFolder.h"

#include "BuddyPanesIds.h"
#include "DriverList.h"
#include "ChannelTabs.h"
#include "ResString.h"
#include "ServiceLink.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "StockPane.h"
#include "StockQuotes.h"
#include "rdflib.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string Reply(const std::string& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// A row of nine cells: name (with the code), code, price, six more, the
// upper and lower limits in the last two.
std::string Row(const std::string& id, const std::string& name, const std::string& code, const std::string& price,
                const std::string& upper, const std::string& lower)
{
    const std::string cells[] = {name, code, price, "+5", "", "", "", upper, lower};
    std::string row = "<child><Topic id=\"" + id + "\">\n";
    for (int i = 0; i < 9; ++i) {
        row += "<child href=\"" + id + "#" + std::to_string(i) + "\" name=\"" + cells[i] + "\"";
        if (i == 0)
            row += " code=\"" + code + "\"";
        row += "/>\n";
    }
    return row + "</Topic></child>\n";
}

std::string Header(const std::string& id)
{
    return "<child><Topic id=\"" + id +
           "\">\n<child href=\"" + id + "#0\" name=\"Name\" Length=\"10\"/>\n"
           "<child href=\"" + id + "#1\" name=\"Code\" Align=\"center\"/>\n"
           "<child href=\"" + id + "#2\" name=\"Price\" Align=\"RIGHT\" Length=\"8\"/>\n"
           "<child href=\"" + id + "#3\" name=\"Change\"/>\n<child href=\"" + id + "#4\" name=\"\"/>\n"
           "<child href=\"" + id + "#5\" name=\"\"/>\n<child href=\"" + id + "#6\" name=\"\"/>\n"
           "<child href=\"" + id + "#7\" name=\"High\"/>\n<child href=\"" + id + "#8\" name=\"Low\"/>\n"
           "</Topic></child>\n";
}

std::string QuoteDocument(const std::string& group, const std::string& rows)
{
    return "<RDF:RDF>\n<Topic id=\"ResultList\" Group=\"" + group + "\">\n" + Header("QP:H" + group) + rows +
           "</Topic>\n</RDF:RDF>\n";
}

int g_Serial;

// The Watch group has two crossed limits and a row without a code; the
// Later group one quiet row. Trees have two pages.
CLoopbackServer::Script StockScript(CLoopbackServer* server)
{
    return [server](CServerConnection& c) {
        CRecordedRequest request;
        if (!c.ReadHttpRequest(&request))
            return;
        server->Record(request);
        const std::string line = request.RequestLine();
        const std::string n = std::to_string(++g_Serial);
        std::string body = Test_ResultList("");
        if (line.find("GET /MyQuote") == 0 && line.find("Group=Later") != std::string::npos)
            body = QuoteDocument("Later", Row("QP:L" + n, "Hyundai", "005380", "185000", "190000", "150000"));
        else if (line.find("GET /MyQuote") == 0)
            body = QuoteDocument("Watch", Row("QP:A" + n, "Samsung", "005930", "10000", "10000", "0") +
                                              Row("QP:B" + n, "Hynix", "000660", "10000", "0", "10000") +
                                              Row("QP:C" + n, "Index", "", "10000", "10000", "0"));
        else if (line.find("GET /StockIndex") == 0 || line.find("GET /StockNews") == 0)
            body = Test_ResultList("<child href=\"http://pages/1\" name=\"One\"/>\n"
                                   "<child href=\"http://pages/2\" name=\"Two\"/>\n");
        c.Send(Reply(body));
    };
}

class StockPaneTest : public CPanesTest {
protected:
    void SetUp() override
    {
        CPanesTest::SetUp();
        ASSERT_TRUE(m_Server.Start(StockScript(&m_Server)));
        const std::string base = m_Server.BaseUrl();
        Test_WriteFile(m_Folder.File("config.ini"), "[Server]\r\nStock=" + base + "\r\n[URL]\r\nStockGroup=" + base +
                                                        "/StockGroup\r\nStockSync=" + base + "/sync?\r\n");
        SvcUrl_Install();
        SvcUrl_LoadBases();
        g_Session.SetCredentials("alice", "");
        const std::string groups =
            "<RDF:RDF>\n<Topic id=\"ResultList\">\n<child><Topic id=\"GROUP:Interest\" Default=\"Watch\">\n"
            "<child href=\"GROUP:Interest#1\" name=\"First\" code=\"Watch\"/>\n"
            "<child href=\"GROUP:Interest#2\" name=\"Second\" code=\"Later\"/>\n"
            "<child href=\"GROUP:Interest#3\" name=\"No code\"/>\n</Topic></child>\n</Topic>\n</RDF:RDF>\n";
        if (RDF_Resource old = RDF_GetResource(RDFLib_GetDB(), "GROUP:Interest", 0))
            RDF_RemoveChildren(old);
        ASSERT_NE(nullptr, Test_MakeReply((base + "/StockGroup").c_str(), groups));
        if (RDF_Resource portfolio = RDF_GetResource(RDFLib_GetDB(), "QP:StockPortfolio", 0))
            RDF_RemoveChildren(portfolio);
    }
    void TearDown() override
    {
        m_Server.Stop();
        ServiceLink_Install(nullptr);
        g_Session.SetCredentials("", "");
        CPanesTest::TearDown();
    }
    // Pumps until the server has the count of requests and their replies
    // had time to land.
    void WaitForRequests(size_t count)
    {
        Test_PumpUntil([&] { return m_Server.Requests().size() >= count; });
    }
    std::vector<std::string> RequestLines()
    {
        std::vector<std::string> lines;
        for (const CRecordedRequest& r : m_Server.Requests())
            lines.push_back(r.RequestLine());
        return lines;
    }
    void LoadChannel(const std::string& child)
    {
        const std::string base = m_Server.BaseUrl();
        m_Tabs->Load(Test_MakeReply((base + "/MyChannel").c_str(), Test_ResultList(child)));
    }

    CTempProgramFolder m_Folder;
    CLoopbackServer m_Server;
};

}  // namespace

TEST(StockQuotesTest, AlarmsFollowThePriceAndTheLimits)
{
    struct Case {
        const char *Price, *Upper, *Lower;
        int Kind, Limit, Kept;
    } cases[] = {
        {"10000", "10000", "0", kStockUpperAlarm, 10000, 0},       // at the upper limit
        {"10000", "0", "10000", kStockLowerAlarm, 10000, 0},       // at the lower limit
        {"10500", "10000", "9000", kStockUpperAlarm, 10000, 9000},  // the lower limit is kept
        {"8000", "10000", "9000", kStockLowerAlarm, 9000, 10000},
        {"9500", "10000", "9000", kStockNoAlarm, 0, 0},            // between the limits
        {"10000", "", "", kStockNoAlarm, 0, 0},                    // empty cells are no limits
        {"10000", "-", "high", kStockNoAlarm, 0, 0},               // not starting with a digit
        {"", "10000", "10000", kStockNoAlarm, 0, 0},               // no price
        {"99999999999", "10000", "0", kStockUpperAlarm, 10000, 0},  // too large stays large
    };
    for (const Case& c : cases) {
        const CStockAlarm alarm = Stock_TestAlarm(c.Price, c.Upper, c.Lower);
        EXPECT_EQ(c.Kind, alarm.Kind) << c.Price << " " << c.Upper << " " << c.Lower;
        if (c.Kind != kStockNoAlarm) {
            EXPECT_EQ(c.Limit, alarm.Limit) << c.Price << " " << c.Upper << " " << c.Lower;
            EXPECT_EQ(c.Kept, alarm.KeptLimit) << c.Price << " " << c.Upper << " " << c.Lower;
        }
    }
    const CStockAlarm lower = Stock_TestAlarm("8000", "12000", "9000");
    EXPECT_EQ("http://s/sync?id=a%26b&Command=5&Code=00%2B1&AlarmHigh=12000&AlarmLow=0&Group=G+1",
              Stock_BuildAlarmSyncUrl("http://s/sync?", "a&b", "00+1", lower, "G 1"));
    EXPECT_EQ("", Stock_BuildAlarmSyncUrl("", "a", "1", lower, "G")) << "no sync URL, no request";
}

TEST(StockQuotesTest, PortfolioBecomesNumberedQueryItems)
{
    RDFLib_Initialize();
    const std::string text =
        "<RDF:RDF>\n<Topic id=\"ResultList\">\n<child><Topic id=\"QP:TestPortfolio\">\n"
        "<child href=\"QP:TP1\" Code=\"005930\" Price=\"65000\" Amount=\"10\"/>\n"
        "<child href=\"QP:TP2\" Price=\"1\" Amount=\"1\"/>\n"  // no code: not counted
        "<child href=\"QP:TP3\" Code=\"000660\" Amount=\"5\"/>\n"
        "<child href=\"QP:TP4\" Code=\"A&amp;B\" Price=\"200000\"/>\n"
        "</Topic></child>\n</Topic>\n</RDF:RDF>\n";
    ASSERT_NE(nullptr, Test_MakeReply("http://127.0.0.1/portfolio", text));
    EXPECT_EQ("BuyCode01=005930&BuyPrice01=65000&BuyAmount01=10&BuyCode02=000660&BuyAmount02=5"
              "&BuyCode03=A%26B&BuyPrice03=200000",
              Stock_BuildPortfolioQuery(RDF_GetResource(RDFLib_GetDB(), "QP:TestPortfolio", 0)));
    EXPECT_EQ("", Stock_BuildPortfolioQuery(nullptr));
}

// Runs before any personal pane exists: once one does, the holdings are
// asked for by the user's id (the flag lasts for the run).
TEST_F(StockPaneTest, PlainPaneShowsTheIndexTreeOrTheHoldings)
{
    const std::string base = m_Server.BaseUrl();
    LoadChannel("<child href=\"Channel:Stock\" name=\"Stock\" type=\"LView\"/>\n");
    WaitForRequests(1);
    CStockPane* pane = Stock_GetStockPane();
    ASSERT_NE(nullptr, pane);
    EXPECT_EQ(4, pane->GetButtonCount());
    ASSERT_EQ(1u, m_Server.Requests().size());
    EXPECT_EQ("GET /StockIndex HTTP/1.1", RequestLines()[0]) << "without holdings the index tree comes first";
    EXPECT_EQ(kStockViewFirstTree, pane->GetView());
    EXPECT_EQ(2, static_cast<int>(SendMessageA(pane->GetFirstTree(), TVM_GETCOUNT, 0, 0)));

    pane->OnCommand(kStockViewSecondTree, 0);
    WaitForRequests(2);
    EXPECT_EQ("GET /StockNews HTTP/1.1", RequestLines()[1]);
    EXPECT_EQ(0, static_cast<int>(SendMessageA(pane->GetFirstTree(), TVM_GETCOUNT, 0, 0))) << "the tree left is emptied";
    EXPECT_EQ(2, static_cast<int>(SendMessageA(pane->GetSecondTree(), TVM_GETCOUNT, 0, 0)));
    pane->OnCommand(kStockViewSecondTree, 0);
    WaitForRequests(3);
    EXPECT_EQ(2, static_cast<int>(SendMessageA(pane->GetSecondTree(), TVM_GETCOUNT, 0, 0))) << "no page twice";

    pane->OnCommand(kStockPortfolioCommand, 0);
    Test_Pump();
    ASSERT_FALSE(Test_Posted().empty());
    EXPECT_EQ(static_cast<WPARAM>(kStockPortfolioCommand), Test_Posted().back().Id) << "the portfolio is the main "
                                                                                       "window's";
    // With holdings the list comes first, asked of the stock service.
    const std::string holdings =
        "<RDF:RDF>\n<Topic id=\"ResultList\">\n<child><Topic id=\"QP:StockPortfolio\">\n"
        "<child href=\"QP:SP1\" Code=\"005930\" Price=\"65000\" Amount=\"10\"/>\n</Topic></child>\n</Topic>\n"
        "</RDF:RDF>\n";
    ASSERT_NE(nullptr, Test_MakeReply("http://127.0.0.1/holdings", holdings));
    m_Tabs->Destroy();
    ASSERT_TRUE(m_Tabs->Create(m_Frame, 0, 0, 300, 440, GetModuleHandleA(nullptr), 40368));
    LoadChannel("<child href=\"Channel:Stock\" name=\"Stock\" type=\"LView\"/>\n");
    WaitForRequests(4);
    ASSERT_EQ(4u, m_Server.Requests().size());
    EXPECT_EQ("GET /MyStock?BuyCode01=005930&BuyPrice01=65000&BuyAmount01=10& HTTP/1.1", RequestLines()[3]);
    EXPECT_EQ(kStockViewList, Stock_GetStockPane()->GetView());
}

TEST_F(StockPaneTest, QuoteListRaisesItsAlarmsAndFollowsTheGroup)
{
    const std::string base = m_Server.BaseUrl();
    const std::string caption = Util_GetResString(IDS_STOCK_ALARM_CAPTION, 1);
    std::vector<std::string> boxes;
    {
        CMessageBoxAnswer answer(caption, IDOK);
        LoadChannel("<child href=\"Channel:MyQuote\" name=\"Quotes\" type=\"LViewQuote\" rdfurl=\"" + base +
                    "/MyQuote\"/>\n");
        WaitForRequests(3);
        boxes = answer.GetTexts();
    }
    CStockPane* pane = Stock_GetQuotePane();
    ASSERT_NE(nullptr, pane);
    const std::vector<std::string> lines = RequestLines();
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("GET /MyQuote?id=alice&Group=Watch HTTP/1.1", lines[0]);
    // The two clearing requests may arrive in either order.
    std::vector<std::string> syncs(lines.begin() + 1, lines.end());
    std::sort(syncs.begin(), syncs.end());
    EXPECT_EQ("GET /sync?id=alice&Command=5&Code=000660&AlarmHigh=0&AlarmLow=0&Group=Watch HTTP/1.1", syncs[0]);
    EXPECT_EQ("GET /sync?id=alice&Command=5&Code=005930&AlarmHigh=0&AlarmLow=0&Group=Watch HTTP/1.1", syncs[1]);

    HWND list = pane->GetListWindow();
    HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    ASSERT_EQ(9, static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)));
    struct Column {
        int Index, Width, Format;
    } columns[] = {{0, 70, LVCFMT_LEFT}, {1, 60, LVCFMT_CENTER}, {2, 60, LVCFMT_RIGHT}};
    for (const Column& c : columns) {
        LVCOLUMNA column = {};
        column.mask = LVCF_WIDTH | LVCF_FMT;
        SendMessageA(list, LVM_GETCOLUMNA, static_cast<WPARAM>(c.Index), reinterpret_cast<LPARAM>(&column));
        EXPECT_EQ(c.Width, column.cx) << "column " << c.Index;
        EXPECT_EQ(c.Format, column.fmt & LVCFMT_JUSTIFYMASK) << "column " << c.Index;
    }
    ASSERT_EQ(3, static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)));
    std::vector<std::vector<std::string>> rows;
    ASSERT_EQ(1, Drive_ReadList(list, 9, &rows));
    EXPECT_EQ("Samsung", rows[0][0]);
    EXPECT_EQ("10000", rows[1][8]);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(row < 2 ? LVIS_SELECTED : 0u,
                  static_cast<UINT>(SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED)))
            << "row " << row;

    ASSERT_EQ(1u, boxes.size()) << "one box for both alarms";
    const std::string upper = Util_GetResString(IDS_STOCK_UPPER_ALARM, 1);
    const std::string lower = Util_GetResString(IDS_STOCK_LOWER_ALARM, 1);
    char first[256], second[256];
    snprintf(first, sizeof first, upper.c_str(), "Samsung", "005930", 10000, 10000);
    snprintf(second, sizeof second, lower.c_str(), "Hynix", "000660", 10000, 10000);
    EXPECT_EQ(std::string(first) + "\n\n" + second, boxes[0]);
    EXPECT_EQ(pane, m_Tabs->GetCurrentPane()) << "the quote tab is brought forward";

    // Another group: the list holds that group's rows only.
    HWND combo = pane->GetGroupCombo();
    ASSERT_NE(nullptr, combo);
    ASSERT_EQ(2, static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0))) << "a group without a code is left out";
    SendMessageA(combo, CB_SETCURSEL, 1, 0);
    SendMessageA(m_Tabs->GetWindow(), WM_COMMAND, MAKEWPARAM(kStockGroupComboId, CBN_SELENDOK),
                 reinterpret_cast<LPARAM>(combo));
    WaitForRequests(4);
    ASSERT_EQ(4u, m_Server.Requests().size());
    EXPECT_EQ("GET /MyQuote?id=alice&Group=Later HTTP/1.1", RequestLines()[3]);
    ASSERT_EQ(1, static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)));
    ASSERT_EQ(1, Drive_ReadList(list, 1, &rows));
    EXPECT_EQ("Hyundai", rows[0][0]);

    // Other notifications of the combo box reload nothing.
    SendMessageA(m_Tabs->GetWindow(), WM_COMMAND, MAKEWPARAM(kStockGroupComboId, CBN_DROPDOWN),
                 reinterpret_cast<LPARAM>(combo));
    WaitForRequests(5);
    EXPECT_EQ(4u, m_Server.Requests().size());
}
