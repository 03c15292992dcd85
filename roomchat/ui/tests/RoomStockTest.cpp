// A room's stock parts with a stand-in owner window: the owner's search
// record and its answer, the stock list the owner fills, the address the
// chosen stock gives, and records the owner may still hold after the room
// is gone.
#include <gtest/gtest.h>

#include "ChatLook.h"
#include "ChatText.h"
#include "DriverList.h"
#include "PumpMessages.h"
#include "RoomChatIds.h"
#include "RoomIds.h"
#include "RoomStock.h"
#include "SkinRes.h"
#include "StockAddress.h"

#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const char kBase[] = "http://stock.test/info";

struct OwnerCall {
    WPARAM Command;
    Stock_SearchStruct* Record;
    std::string Text;  // the lookup's text when it arrived
};

std::vector<OwnerCall> g_owner;
CRoomStock* g_stock;
std::vector<bool> g_chosen;

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        Stock_SearchStruct* record = reinterpret_cast<Stock_SearchStruct*>(lParam);
        g_owner.push_back({wParam, record, record && record->Text ? record->Text : ""});
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The room hands an answer to its stock parts as the room window does.
LRESULT CALLBACK RoomProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == kRoomCmdStockChosen && g_stock) {
        g_chosen.push_back(g_stock->Chosen(lParam, kBase));
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

char* OwnerText(const char* text)
{
    char* buffer = static_cast<char*>(LocalAlloc(LPTR, strlen(text) + 1));
    strcpy(buffer, text);
    return buffer;
}

HWND MakeWindow(const char* name, WNDPROC proc)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = proc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, name, name, WS_POPUP | WS_VISIBLE, 400, 100, 300, 400, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

class RoomStockFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChatLook_SetModules(GetModuleHandleA(nullptr), GetResourceHandle());
        g_owner.clear();
        g_chosen.clear();
        m_owner = MakeWindow("RoomStockTestOwner", OwnerProc);
        m_room = MakeWindow("RoomStockTestRoom", RoomProc);
        m_stock = new CRoomStock(m_room);
        g_stock = m_stock;
    }

    void TearDown() override
    {
        g_stock = nullptr;
        delete m_stock;
        DestroyWindow(m_room);
        DestroyWindow(m_owner);
    }

    // The owner's lookup answer: rows of name and code in the list window.
    static void FillList(HWND window, const std::vector<std::pair<const char*, const char*>>& rows)
    {
        HWND list = GetDlgItem(window, IDC_MACRO_LIST);
        int row = 0;
        for (const auto& stock : rows) {
            LVITEMA item{};
            item.mask = LVIF_TEXT;
            item.iItem = row;
            item.pszText = const_cast<char*>(stock.first);
            ListView_InsertItem(list, &item);
            ListView_SetItemText(list, row, 1, const_cast<char*>(stock.second));
            ++row;
        }
    }

    static void DoubleClick(HWND dialog, int row)
    {
        NMITEMACTIVATE click{};
        click.hdr.hwndFrom = GetDlgItem(dialog, IDC_MACRO_LIST);
        click.hdr.idFrom = IDC_MACRO_LIST;
        click.hdr.code = NM_DBLCLK;
        click.iItem = row;
        SendMessageA(dialog, WM_NOTIFY, IDC_MACRO_LIST, reinterpret_cast<LPARAM>(&click));
    }

    HWND m_owner = nullptr;
    HWND m_room = nullptr;
    CRoomStock* m_stock = nullptr;
};

TEST(StockAddressTest, TheCodeIsAppendedEncodedToTheBase)
{
    const std::string longBase = "http://s/" + std::string(300, 'b');
    struct Case {
        const char* Base;
        const char* Code;
        std::string Expected;
    } cases[] = {
        {kBase, "005930", "http://stock.test/info?Code=005930"},
        {kBase, "A1&x=2#y", "http://stock.test/info?Code=A1%26x%3D2%23y"},
        {kBase, "12345678901234567890123", "http://stock.test/info?Code=1234567890123456789"},
        {longBase.c_str(), "1", longBase.substr(0, 199) + "?Code=1"},
        {"", "005930", ""},
        {nullptr, "005930", ""},
        {kBase, "", ""},
        {kBase, nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Expected, StockAddress_Build(c.Base, c.Code)) << (c.Code ? c.Code : "(null)");
}

TEST_F(RoomStockFixture, TheOwnersSearchAnswerBecomesTheRoomsAddressOnce)
{
    ASSERT_TRUE(m_stock->AskSearch(m_owner));
    PumpMessages();
    ASSERT_EQ(1u, g_owner.size());
    EXPECT_EQ(CHAT_COMMAND_STOCKSEARCH, g_owner[0].Command);
    Stock_SearchStruct* record = g_owner[0].Record;
    EXPECT_EQ(m_room, record->Window);
    EXPECT_EQ(static_cast<UINT_PTR>(WM_COMMAND), record->Message);
    EXPECT_EQ(static_cast<WPARAM>(kRoomCmdStockChosen), record->WParam);

    // The owner answers as its search dialog does.
    record->Text = OwnerText("name");
    record->Code = OwnerText("005930");
    PostMessageA(record->Window, static_cast<UINT>(record->Message), record->WParam, reinterpret_cast<LPARAM>(record));
    PumpMessages();
    EXPECT_EQ(std::vector<bool>{true}, g_chosen);
    EXPECT_EQ("http://stock.test/info?Code=005930", m_stock->Address());
    EXPECT_EQ(nullptr, record->Text) << "the owner's buffers are given back";
    EXPECT_EQ(nullptr, record->Code);
    EXPECT_EQ("http://stock.test/info?Code=005930", m_stock->TakePending());
    EXPECT_EQ("", m_stock->TakePending()) << "the address goes to the input line once";

    // A second search uses the same record.
    m_stock->AskSearch(m_owner);
    PumpMessages();
    ASSERT_EQ(2u, g_owner.size());
    EXPECT_EQ(record, g_owner[1].Record);
}

TEST_F(RoomStockFixture, AnswersThatAreNotTheRoomsOrNameNoCodeAreRefused)
{
    m_stock->AskSearch(m_owner);
    PumpMessages();
    Stock_SearchStruct* record = g_owner.at(0).Record;
    char code[] = "005930";
    Stock_SearchStruct stranger = {m_room, WM_COMMAND, kRoomCmdStockChosen, 0, nullptr, code};
    EXPECT_FALSE(m_stock->Chosen(reinterpret_cast<LPARAM>(&stranger), kBase)) << "a record the room never made";
    EXPECT_FALSE(m_stock->Chosen(0, kBase));
    record->Text = OwnerText("name");
    EXPECT_FALSE(m_stock->Chosen(reinterpret_cast<LPARAM>(record), kBase)) << "an answer without a code";
    EXPECT_EQ(nullptr, record->Text);
    record->Code = OwnerText("005930");
    EXPECT_FALSE(m_stock->Chosen(reinterpret_cast<LPARAM>(record), "")) << "no information address is set";
    EXPECT_EQ("", m_stock->TakePending());
}

TEST_F(RoomStockFixture, TheListAsksTheOwnerAndADoubleClickChoosesItsStock)
{
    HWND dialog = m_stock->OpenList(m_owner, "sam");
    ASSERT_NE(nullptr, dialog);
    PumpMessages();
    ASSERT_EQ(1u, g_owner.size());
    EXPECT_EQ(CHAT_COMMAND_STOCKLOOKUP, g_owner[0].Command);
    EXPECT_EQ("sam", g_owner[0].Text);
    Stock_SearchStruct* lookup = g_owner[0].Record;
    EXPECT_EQ(dialog, lookup->Window);

    char title[64] = "";
    GetWindowTextA(dialog, title, sizeof title);
    EXPECT_STREQ(Chat_LoadText(IDS_CHAT_STOCK_TITLE), title);
    HWND list = GetDlgItem(dialog, IDC_MACRO_LIST);
    char header[64] = "";
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = header;
    column.cchTextMax = sizeof header;
    ASSERT_TRUE(ListView_GetColumn(list, 1, &column));
    EXPECT_STREQ(Chat_LoadText(IDS_CHAT_STOCK_CODE), header);
    EXPECT_EQ(1000, column.cx);
    RECT client, place;
    GetClientRect(dialog, &client);
    GetWindowRect(list, &place);
    EXPECT_EQ(client.right - 2, place.right - place.left) << "the list fills the window less 2 pixels";

    FillList(lookup->Window, {{"first", "000001"}, {"second", "000002"}});
    std::vector<std::vector<std::string>> rows;
    ASSERT_EQ(1, Drive_ReadList(list, 2, &rows));
    EXPECT_EQ(2u, rows.size());
    DoubleClick(dialog, 1);
    EXPECT_EQ(std::vector<bool>{true}, g_chosen);
    EXPECT_EQ("http://stock.test/info?Code=000002", m_stock->Address());
    EXPECT_FALSE(IsWindow(dialog)) << "choosing closes the list";
    EXPECT_EQ(nullptr, lookup->Window) << "a late answer of the owner finds no window";
}

TEST_F(RoomStockFixture, AnyCommandClosesTheListAndASecondListReplacesTheFirst)
{
    HWND first = m_stock->OpenList(m_owner, "a");
    HWND second = m_stock->OpenList(m_owner, "b");
    ASSERT_NE(nullptr, second);
    EXPECT_FALSE(IsWindow(first));
    PumpMessages();
    ASSERT_EQ(2u, g_owner.size());
    EXPECT_EQ("b", g_owner[1].Text);
    EXPECT_EQ(second, g_owner[1].Record->Window);
    SendMessageA(second, WM_COMMAND, IDOK, 0);
    EXPECT_FALSE(IsWindow(second));
    DoubleClick(second, 0);
    EXPECT_TRUE(g_chosen.empty());
}

TEST_F(RoomStockFixture, RecordsTheOwnerHoldsOutliveTheRoomAndNameNoWindow)
{
    m_stock->AskSearch(m_owner);
    HWND list = m_stock->OpenList(m_owner, "x");
    PumpMessages();
    ASSERT_EQ(2u, g_owner.size());
    g_stock = nullptr;
    delete m_stock;
    m_stock = nullptr;
    EXPECT_FALSE(IsWindow(list));
    for (const OwnerCall& call : g_owner)
        EXPECT_EQ(nullptr, call.Record->Window) << call.Command;
    m_stock = new CRoomStock(m_room);
}

}  // namespace
