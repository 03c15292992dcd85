// The stock windows against a scripted stock server: the code search a
// room asks for and its answer, the silent lookup into a room's list, and
// the portfolio's and interest list's rows, trades and change requests.
// The loopback server's winsock2.h comes before windows.h.
#include "LoopbackServer.h"

#include "StockCodeSearch.h"
#include "StockWindows.h"

#include "DriverWindows.h"
#include "LangResIds.h"
#include "NetLib.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "Session.h"
#include "SkinRes.h"
#include "StockIds.h"
#include "TempProgramFolder.h"
#include "rdflib.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The stock server of every case, and what it answers now.
CLoopbackServer* s_Service = nullptr;
std::mutex s_Lock;
std::vector<std::pair<std::string, std::string>> s_Bodies;

class CStockEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(RDFLib_Initialize());
        ASSERT_EQ(1, NetLib_Initialize()) << "the request layer did not start";
    }
    void TearDown() override
    {
        if (s_Service)
            s_Service->Stop();
        NetLib_Shutdown();
    }
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new CStockEnvironment);

const char kSamsung[] = "\xBB\xEF\xBC\xBA\xC0\xFC\xC0\xDA";

std::string Rows(const std::vector<std::string>& children)
{
    std::string body = "<RDF:RDF>\n<Topic id=\"ResultList\">\n";
    for (const std::string& child : children)
        body += child + "\n";
    return body + "</Topic>\n</RDF:RDF>\n";
}

void Pump()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool WaitFor(const std::function<bool()>& test)
{
    return Drive_WaitUntil(test, 10000, Pump) != 0;
}

int RowCount(HWND dialog, int control)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, control, LVM_GETITEMCOUNT, 0, 0));
}

std::string Cell(HWND dialog, int control, int row, int column)
{
    char text[256] = "";
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendDlgItemMessageA(dialog, control, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

std::string Text(HWND dialog, int control)
{
    char text[256] = "";
    GetDlgItemTextA(dialog, control, text, sizeof text);
    return text;
}

void SelectRow(HWND dialog, int control, int row)
{
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendDlgItemMessageA(dialog, control, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void Press(HWND dialog, int control)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, control)));
}

// Answers a window's posted message like a room does: keeps the record.
struct CAnswer {
    UINT Message = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    int Count = 0;
};
CAnswer g_Answer;

LRESULT CALLBACK AnswerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == 1128) {
        g_Answer = {message, wParam, lParam, g_Answer.Count + 1};
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class StockWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder.reset(new CTempProgramFolder("[Default]\r\nTitle=Quill\r\n"));
        g_Session.SetCredentials("erin", "");
        g_Answer = CAnswer();
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = AnswerProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "StockAnswerTest";
        RegisterClassA(&windowClass);
    }
    void TearDown() override
    {
        for (HWND window : {Stock_GetCodeSearchDialog(), Stock_GetInterestList(), Stock_GetPortfolio()})
            if (window)
                DestroyWindow(window);
        Config_Forget();
    }

    // The server answers each path with its body (404 for others); the sync
    // keys of config.ini point at it unless `sync` is false. One server
    // serves the whole program: the service addresses are read once.
    void Serve(const std::vector<std::pair<std::string, std::string>>& bodies, bool sync = true)
    {
        {
            std::lock_guard<std::mutex> hold(s_Lock);
            s_Bodies = bodies;
        }
        if (!s_Service) {
            s_Service = new CLoopbackServer;
            CLoopbackServer* service = s_Service;
            ASSERT_TRUE(service->Start([service](CServerConnection& c) {
                CRecordedRequest request;
                if (!c.ReadHttpRequest(&request))
                    return;
                service->Record(request);
                const std::string line = request.RequestLine();
                std::lock_guard<std::mutex> hold(s_Lock);
                for (const auto& body : s_Bodies) {
                    if (line.compare(4, body.first.size(), body.first) == 0) {
                        c.Send(HttpReply("200 OK", "Content-Type: text/rdf\r\n", body.second));
                        return;
                    }
                }
                c.Send(HttpReply("404 Not Found", "", ""));
            }));
        }
        m_Seen = s_Service->Requests().size();
        const std::string base = s_Service->BaseUrl();
        std::string config = "[Partner]\r\nDomainName=home.net\r\n[Server]\r\nStock=" + base + "\r\n[URL]\r\n";
        if (sync)
            config += "QuoteSync=" + base + "/QuoteSync\r\nStockSync=" + base + "/StockSync?\r\n";
        Test_WriteFile(m_Folder->File("config.ini"), config);
        Config_Forget();
    }
    // The request lines of this test, in order.
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        const std::vector<CRecordedRequest> requests = s_Service->Requests();
        for (size_t i = m_Seen; i < requests.size(); ++i)
            lines.push_back(requests[i].RequestLine());
        return lines;
    }
    bool WaitForLine(const std::string& wanted)
    {
        return WaitFor([&] {
            for (const std::string& line : Lines())
                if (line == "GET " + wanted + " HTTP/1.1")
                    return true;
            return false;
        });
    }

    std::unique_ptr<CTempProgramFolder> m_Folder;
    size_t m_Seen = 0;
};

const std::string kFound = Rows({std::string("<child href=\"QP:S1\" name=\"") + kSamsung + "\" Code=\"005930\" />",
                                 "<child href=\"QP:S2\" name=\"SK\" Code=\"000660\" />"});

TEST_F(StockWindowsTest, TheSearchAnswersTheRoomThatAskedWithNewBuffersOrNobodyOnceItIsGone)
{
    Serve({{"/StockCode", kFound}});
    HWND room = CreateWindowA("StockAnswerTest", "", 0, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    Stock_SearchStruct record = {room, WM_COMMAND, 1128, 0, nullptr, nullptr};
    ASSERT_EQ(1, Stock_ShowCodeSearch(GetResourceHandle(), nullptr, &record));
    HWND dialog = Stock_GetCodeSearchDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, IDC_STOCK_MARKET_0));

    // An empty edit searches nothing, by button or by Enter.
    Press(dialog, IDC_STOCK_SEARCH);
    SendDlgItemMessageA(dialog, IDC_STOCK_SEARCH_EDIT, WM_KEYDOWN, VK_RETURN, 0);
    // OK without a row leaves the dialog and posts nothing.
    Press(dialog, IDOK);
    Pump();
    EXPECT_EQ(dialog, Stock_GetCodeSearchDialog());
    EXPECT_TRUE(Lines().empty());

    SetDlgItemTextA(dialog, IDC_STOCK_SEARCH_EDIT, "Sam sung");
    SendDlgItemMessageA(dialog, IDC_STOCK_SEARCH_EDIT, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ("", Text(dialog, IDC_STOCK_SEARCH_EDIT)) << "the edit is emptied";
    ASSERT_TRUE(WaitFor([&] { return RowCount(dialog, IDC_STOCK_FOUND) == 2; }));
    EXPECT_EQ(kSamsung, Cell(dialog, IDC_STOCK_FOUND, 0, 0));
    EXPECT_EQ("000660", Cell(dialog, IDC_STOCK_FOUND, 1, 1));
    CheckRadioButton(dialog, IDC_STOCK_MARKET_2, IDC_STOCK_MARKET_0, IDC_STOCK_MARKET_2);
    Press(dialog, IDC_STOCK_FIRST_INITIAL + 9);
    EXPECT_TRUE(WaitForLine("/StockCode?Initial=cha&Place=2"));
    EXPECT_TRUE(WaitForLine("/StockCode?userkey=Sam+sung&Place=0"));
    ASSERT_TRUE(WaitFor([&] { return RowCount(dialog, IDC_STOCK_FOUND) == 2; }));

    // A second room asking raises the same dialog, which now answers it.
    HWND second = CreateWindowA("StockAnswerTest", "", 0, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    Stock_SearchStruct other = {second, WM_COMMAND, 1128, 0, nullptr, nullptr};
    ASSERT_EQ(1, Stock_ShowCodeSearch(GetResourceHandle(), nullptr, &other));
    EXPECT_EQ(dialog, Stock_GetCodeSearchDialog());
    SelectRow(dialog, IDC_STOCK_FOUND, 0);
    Press(dialog, IDOK);
    ASSERT_TRUE(WaitFor([] { return g_Answer.Count == 1; }));
    EXPECT_EQ(reinterpret_cast<LPARAM>(&other), g_Answer.LParam);
    ASSERT_NE(nullptr, other.Text);
    ASSERT_NE(nullptr, other.Code);
    EXPECT_STREQ(kSamsung, other.Text);
    EXPECT_STREQ("005930", other.Code);
    EXPECT_EQ(100u, LocalSize(other.Text));
    EXPECT_EQ(20u, LocalSize(other.Code));
    LocalFree(other.Text);
    LocalFree(other.Code);
    EXPECT_EQ(nullptr, record.Text) << "the first room got nothing";
    EXPECT_EQ(nullptr, Stock_GetCodeSearchDialog()) << "the dialog closes";

    // A room gone before the choice gets nothing, and no buffers are made.
    Stock_SearchStruct gone = {room, WM_COMMAND, 1128, 0, nullptr, nullptr};
    ASSERT_EQ(1, Stock_ShowCodeSearch(GetResourceHandle(), nullptr, &gone));
    dialog = Stock_GetCodeSearchDialog();
    SetDlgItemTextA(dialog, IDC_STOCK_SEARCH_EDIT, "x");
    Press(dialog, IDC_STOCK_SEARCH);
    ASSERT_TRUE(WaitFor([&] { return RowCount(dialog, IDC_STOCK_FOUND) == 2; }));
    DestroyWindow(room);
    gone.Window = nullptr;
    SelectRow(dialog, IDC_STOCK_FOUND, 1);
    Press(dialog, IDOK);
    Pump();
    EXPECT_EQ(nullptr, gone.Text);
    EXPECT_EQ(nullptr, gone.Code);
    EXPECT_EQ(1, g_Answer.Count);
    EXPECT_EQ(nullptr, Stock_GetCodeSearchDialog());
    DestroyWindow(second);
}

int ThreadDialogs()
{
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM counter) -> BOOL {
            char name[16] = "";
            GetClassNameA(window, name, sizeof name);
            if (lstrcmpA(name, "#32770") == 0)
                ++*reinterpret_cast<int*>(counter);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST_F(StockWindowsTest, TheLookupFillsTheRoomsListAndEndsEvenWithoutAnAnswer)
{
    Serve({{"/StockCode", kFound}});
    HWND list = CreateWindowA("StockAnswerTest", "", 0, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND view = CreateWindowA(WC_LISTVIEWA, "", WS_CHILD | LVS_REPORT, 0, 0, 200, 100, list,
                              reinterpret_cast<HMENU>(IDC_STOCK_ROOM_LIST), nullptr, nullptr);
    for (int column = 0; column < 2; ++column) {
        LVCOLUMNA description = {};
        description.mask = LVCF_WIDTH;
        description.cx = 80;
        SendMessageA(view, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&description));
    }
    char text[] = "Sam";
    Stock_SearchStruct record = {list, 0, 0, 0, text, nullptr};
    ASSERT_EQ(1, Stock_StartCodeLookup(GetResourceHandle(), nullptr, &record));
    ASSERT_TRUE(WaitFor([&] { return RowCount(list, IDC_STOCK_ROOM_LIST) == 2; }));
    EXPECT_TRUE(WaitFor([] { return ThreadDialogs() == 0; })) << "the lookup ends with its answer";
    EXPECT_EQ(kSamsung, Cell(list, IDC_STOCK_ROOM_LIST, 0, 0));
    EXPECT_EQ("005930", Cell(list, IDC_STOCK_ROOM_LIST, 0, 1));
    EXPECT_TRUE(WaitForLine("/StockCode?userkey=Sam&Place=0"));

    // Nothing to search: the lookup ends at once without a request.
    const size_t before = Lines().size();
    char empty[] = "";
    Stock_SearchStruct none = {list, 0, 0, 0, empty, nullptr};
    HWND owner = CreateWindowA("StockAnswerTest", "", 0, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_EQ(1, Stock_StartCodeLookup(GetResourceHandle(), owner, &none));
    EXPECT_TRUE(WaitFor([] { return ThreadDialogs() == 0; })) << "the lookup ends";
    EXPECT_EQ(before, Lines().size());
    EXPECT_EQ(2, RowCount(list, IDC_STOCK_ROOM_LIST)) << "the list keeps its rows";
    DestroyWindow(owner);
    DestroyWindow(list);
}

// A modal box of the window's thread is read and closed by a timer.
std::string g_BoxText;
void CALLBACK CloseBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = FindWindowExA(nullptr, nullptr, "#32770", nullptr);
    while (box && (!IsWindowVisible(box) || box == Stock_GetPortfolio()))
        box = FindWindowExA(nullptr, box, "#32770", nullptr);
    if (!box)
        return;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM) -> BOOL {
            char name[16] = "", text[512] = "";
            GetClassNameA(child, name, sizeof name);
            GetWindowTextA(child, text, sizeof text);
            if (lstrcmpiA(name, "Static") == 0 && *text)
                g_BoxText = text;
            return TRUE;
        },
        0);
    KillTimer(nullptr, timer);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}

TEST_F(StockWindowsTest, ThePortfolioAveragesPurchasesRecordsSalesAndRefusesABadDate)
{
    Serve({{"/MyStockInfo", Rows({"<child href=\"QP:H1\" name=\"A\" Code=\"111111\" Price=\"900\" Amount=\"10\" "
                                  "Date=\"20261201\" />",
                                  "<child href=\"QP:H2\" name=\"B\" Code=\"005930\" Price=\"70000\" />"})},
           {"/StockCode", Rows({"<child href=\"QP:S\" name=\"A\" Code=\"111111\" />"})}});
    ASSERT_EQ(1, Stock_ShowPortfolio(GetResourceHandle(), nullptr));
    HWND dialog = Stock_GetPortfolio();
    ASSERT_NE(nullptr, dialog);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_STOCK_ADD))) << "nothing to add to before the list";
    ASSERT_TRUE(WaitFor([&] { return RowCount(dialog, IDC_STOCK_OWN) == 2; }));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_STOCK_ADD)));
    EXPECT_TRUE(WaitForLine("/MyStockInfo?id=erin&"));
    EXPECT_EQ("9000", Cell(dialog, IDC_STOCK_OWN, 0, 4));
    EXPECT_EQ("0", Cell(dialog, IDC_STOCK_OWN, 1, 3)) << "a missing amount";
    EXPECT_EQ("0", Cell(dialog, IDC_STOCK_OWN, 1, 4));
    char date[64] = "";
    snprintf(date, sizeof date, Util_GetResString(IDS_STOCK_DATE_FORMAT, 0), 2026, 12, 1);
    EXPECT_EQ(date, Cell(dialog, IDC_STOCK_OWN, 0, 5));

    // Buying 10 at 1,000 a stock held 10 for 9,000.
    SetDlgItemTextA(dialog, IDC_STOCK_SEARCH_EDIT, "A");
    Press(dialog, IDC_STOCK_SEARCH);
    ASSERT_TRUE(WaitFor([&] { return RowCount(dialog, IDC_STOCK_FOUND) == 1; }));
    SelectRow(dialog, IDC_STOCK_FOUND, 0);
    EXPECT_EQ("111111", Text(dialog, IDC_STOCK_CODE));
    SetDlgItemTextA(dialog, IDC_STOCK_PRICE, "1000");
    SetDlgItemTextA(dialog, IDC_STOCK_AMOUNT, "10");
    SetDlgItemTextA(dialog, IDC_STOCK_YEAR, "2026");
    SetDlgItemTextA(dialog, IDC_STOCK_MONTH, "12");
    SetDlgItemTextA(dialog, IDC_STOCK_DAY, "18");
    Press(dialog, IDC_STOCK_ADD);
    EXPECT_EQ("950", Cell(dialog, IDC_STOCK_OWN, 0, 2));
    EXPECT_EQ("20", Cell(dialog, IDC_STOCK_OWN, 0, 3));
    EXPECT_EQ("19000", Cell(dialog, IDC_STOCK_OWN, 0, 4));
    EXPECT_TRUE(WaitForLine("/StockSync?id=erin&Command=0&Name=A&Code=111111&BuyPrice=1000&BuyAmount=10&BuyDate=20261218&"));

    // Selling more than is held, from the own list.
    SelectRow(dialog, IDC_STOCK_OWN, 0);
    EXPECT_EQ("950", Text(dialog, IDC_STOCK_PRICE));
    EXPECT_EQ("20", Text(dialog, IDC_STOCK_AMOUNT));
    EXPECT_EQ("18", Text(dialog, IDC_STOCK_DAY)) << "the row's trade date";
    EXPECT_EQ(Util_GetResString(IDS_STOCK_SELL, 0), Text(dialog, IDC_STOCK_ADD));
    SetDlgItemTextA(dialog, IDC_STOCK_PRICE, "1200");
    SetDlgItemTextA(dialog, IDC_STOCK_AMOUNT, "30");
    Press(dialog, IDC_STOCK_ADD);
    EXPECT_EQ("1200", Cell(dialog, IDC_STOCK_OWN, 0, 2));
    EXPECT_EQ("-10", Cell(dialog, IDC_STOCK_OWN, 0, 3));
    EXPECT_EQ("-17000", Cell(dialog, IDC_STOCK_OWN, 0, 4));
    EXPECT_TRUE(WaitForLine("/StockSync?id=erin&Command=2&Code=111111&Name=A&BuyPrice=1200&BuyAmount=30&BuyDate=20261218&"));

    // A trade on 2050-01-01 is refused with the box and changes nothing.
    SetDlgItemTextA(dialog, IDC_STOCK_YEAR, "2050");
    SetDlgItemTextA(dialog, IDC_STOCK_MONTH, "1");
    SetDlgItemTextA(dialog, IDC_STOCK_DAY, "1");
    const size_t requests = Lines().size();
    g_BoxText.clear();
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, CloseBox);
    Press(dialog, IDC_STOCK_ADD);
    KillTimer(nullptr, timer);
    EXPECT_EQ(Util_GetResString(IDS_STOCK_BAD_DATE, 1), g_BoxText);
    EXPECT_EQ("-10", Cell(dialog, IDC_STOCK_OWN, 0, 3));
    EXPECT_EQ(GetDlgItem(dialog, IDC_STOCK_YEAR), GetFocus());

    // Deleting the row.
    Press(dialog, IDC_STOCK_DELETE);
    EXPECT_EQ(1, RowCount(dialog, IDC_STOCK_OWN));
    EXPECT_TRUE(WaitForLine("/StockSync?id=erin&Command=1&Code=111111&Name=A&"));
    EXPECT_EQ(requests + 1, Lines().size());

    // A second command raises the same window.
    ASSERT_EQ(1, Stock_ShowPortfolio(GetResourceHandle(), nullptr));
    EXPECT_EQ(dialog, Stock_GetPortfolio());
}

TEST_F(StockWindowsTest, TheInterestListAddsChangesAndSavesItsRowsAndWithoutASyncAddressOnlyTheWindowChanges)
{
    for (bool sync : {true, false}) {
        SCOPED_TRACE(sync ? "with QuoteSync" : "without QuoteSync");
        Serve({{"/MyQuoteInfo", Rows({"<child href=\"QP:W1\" name=\"A\" Code=\"111111\" NoticeHigh=\"70000\" />"})},
               {"/StockCode", Rows({"<child href=\"QP:S\" name=\"B&amp;C\" Code=\"222222\" />"})}},
              sync);
        ASSERT_EQ(1, Stock_ShowInterestList(GetResourceHandle(), nullptr));
        HWND dialog = Stock_GetInterestList();
        ASSERT_TRUE(WaitFor([&] { return RowCount(dialog, IDC_STOCK_OWN) == 1; }));
        EXPECT_EQ("0", Cell(dialog, IDC_STOCK_OWN, 0, 3)) << "a missing alarm";

        SetDlgItemTextA(dialog, IDC_STOCK_SEARCH_EDIT, "B");
        Press(dialog, IDC_STOCK_SEARCH);
        ASSERT_TRUE(WaitFor([&] { return RowCount(dialog, IDC_STOCK_FOUND) == 1; }));
        SelectRow(dialog, IDC_STOCK_FOUND, 0);
        EXPECT_EQ(Util_GetResString(IDS_STOCK_ADD, 0), Text(dialog, IDC_STOCK_ADD));
        SetDlgItemTextA(dialog, IDC_STOCK_HIGH, "5000");
        Press(dialog, IDC_STOCK_ADD);
        ASSERT_EQ(2, RowCount(dialog, IDC_STOCK_OWN));
        EXPECT_EQ("B&C", Cell(dialog, IDC_STOCK_OWN, 1, 0));
        EXPECT_EQ("5000", Cell(dialog, IDC_STOCK_OWN, 1, 2));
        EXPECT_EQ("0", Cell(dialog, IDC_STOCK_OWN, 1, 3));

        SelectRow(dialog, IDC_STOCK_OWN, 0);
        EXPECT_EQ("70000", Text(dialog, IDC_STOCK_HIGH));
        EXPECT_EQ(Util_GetResString(IDS_STOCK_CHANGE, 0), Text(dialog, IDC_STOCK_ADD));
        SetDlgItemTextA(dialog, IDC_STOCK_LOW, "60000");
        Press(dialog, IDC_STOCK_ADD);
        EXPECT_EQ("60000", Cell(dialog, IDC_STOCK_OWN, 0, 3));
        if (sync) {
            EXPECT_TRUE(WaitForLine("/QuoteSync?id=erin&Command=3&Name=B%26C&Code=222222&AlarmHigh=5000&AlarmLow=0&"));
            EXPECT_TRUE(WaitForLine("/QuoteSync?id=erin&Command=5&Code=111111&Name=A&AlarmHigh=70000&AlarmLow=60000&"));
        } else {
            Pump();
            EXPECT_EQ(2u, Lines().size()) << "the load and the search only";
        }

        SetDlgItemTextA(dialog, IDC_STOCK_PHONE, "010-1234");
        CheckDlgButton(dialog, IDC_STOCK_SMS, BST_CHECKED);
        Press(dialog, IDOK);
        EXPECT_EQ(nullptr, Stock_GetInterestList()) << "OK closes";
        RDF_Resource saved = RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_STOCKINTEREST, 0), 0);
        ASSERT_NE(nullptr, saved);
        std::vector<std::string> rows;
        RDF_Cursor children = RDF_GetChildren(saved);
        while (RDF_Resource child = children ? RDF_Next(children) : nullptr)
            rows.push_back(std::string(RDF_GetResourceId(child)) + "|" + RDF_GetProperty(child, "Code") + "|" +
                           RDF_GetProperty(child, "NoticeLow"));
        if (children)
            RDF_DisposeCursor(children);
        EXPECT_EQ((std::vector<std::string>{"QP:QUOT0|111111|60000", "QP:QUOT1|222222|0"}), rows);
        EXPECT_STREQ("1", RDF_GetProperty(saved, "SendSMS"));
        EXPECT_STREQ("010-1234", RDF_GetProperty(saved, "PhoneNo"));
    }
}

}  // namespace
