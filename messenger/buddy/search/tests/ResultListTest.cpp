// The result lists: the 40-row limit, status icons and the follow-up status
// reply, the selected rows, and the form page built from the service's
// description.
#include "SearchFixture.h"

#include "DialogScript.h"
#include "FindUsers.h"
#include "FindUsersInternal.h"
#include "MessageBoxAnswer.h"
#include "OfflineResults.h"
#include "ResString.h"
#include "ResultRows.h"
#include "RowStore.h"
#include "SearchIds.h"
#include "SearchPages.h"
#include "rdflib.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char kBase[] = "http://search.home.net";

class ResultListTest : public CSearchTest {
protected:
    HWND List() { return GetDlgItem(m_Dialog, IDC_FIND_LIST_INDEXED); }

    static std::string Users(int count, const std::string& prefix)
    {
        std::string items;
        for (int i = 0; i < count; ++i)
            items += Child("pmtp:///" + prefix + std::to_string(i) + "@home.net", "NickName=\"n" + std::to_string(i) + "\"");
        return items;
    }
    // Fills the indexed list as its page does; the boxes shown meanwhile.
    int Fill(const std::string& items, std::vector<std::string>* boxes)
    {
        CMessageBoxAnswer answer(Util_GetResString(IDS_SEARCH_CAPTION, 1), IDOK);
        SearchFill fill;
        const int rows = Search_FillResults(m_Page, List(), Reply(std::string(kBase) + "/OnlineSearch", items), fill, 0);
        *boxes = answer.GetTexts();
        return rows;
    }
    int Count() { return static_cast<int>(SendMessageA(List(), LVM_GETITEMCOUNT, 0, 0)); }
    int Image(int row)
    {
        LVITEMA item = {};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        SendMessageA(List(), LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        return item.iImage;
    }
    void Select(const std::vector<int>& rows)
    {
        LVITEMA none = {};
        none.stateMask = LVIS_SELECTED;
        SendMessageA(List(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
        for (int row : rows) {
            LVITEMA state = {};
            state.stateMask = LVIS_SELECTED;
            state.state = LVIS_SELECTED;
            SendMessageA(List(), LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
        }
    }
};

TEST_F(ResultListTest, AtMostFortyRowsAndTheUserIsToldWhenTheLimitIsReached)
{
    SetWindowLongPtrA(List(), GWL_STYLE, GetWindowLongPtrA(List(), GWL_STYLE) & ~static_cast<LONG_PTR>(LVS_SINGLESEL));
    const std::string tooMany = Util_GetResString(IDS_SEARCH_TOO_MANY, 1);
    const struct {
        int Users;
        int Rows;
        size_t Boxes;
    } cases[] = {{39, 39, 0}, {40, 40, 1}, {45, 40, 1}, {0, 0, 0}};
    for (const auto& c : cases) {
        std::vector<std::string> boxes;
        EXPECT_EQ(c.Rows, Fill(Users(c.Users, "u" + std::to_string(c.Users) + "x"), &boxes)) << c.Users << " users";
        EXPECT_EQ(c.Rows, Count()) << c.Users << " users";
        ASSERT_EQ(c.Boxes, boxes.size()) << c.Users << " users";
        if (c.Boxes)
            EXPECT_EQ(tooMany, boxes[0]);
        if (c.Rows) {
            EXPECT_EQ(LVIS_SELECTED, SendMessageA(List(), LVM_GETITEMSTATE, 0, LVIS_SELECTED)) << "row 0 is selected";
            EXPECT_EQ("u" + std::to_string(c.Users) + "x0@home.net", Search_RowText(List(), 0, 0));
        }
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(m_Page, IDOK))) << "the search button is back, " << c.Users << " users";
    }
}

TEST_F(ResultListTest, FailedSearchOnlyEnablesTheSearchButton)
{
    EnableWindow(GetDlgItem(m_Page, IDOK), FALSE);
    SearchFill fill;
    EXPECT_EQ(0, Search_FillResults(m_Page, List(), nullptr, fill, 1));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(m_Page, IDOK)));
}

TEST_F(ResultListTest, StatusIconsOfFoundUsers)
{
    const struct {
        const char* Attributes;
        int Image;
    } cases[] = {{"", 3},
                 {"url=\"\" Status=\"Busy\"", 3},
                 {"url=\"http://p:7979\"", 2},
                 {"url=\"http://p:7979\" Status=\"absent\"", 15},
                 {"url=\"http://p:7979\" Status=\"Busy\"", 13},
                 {"url=\"http://p:7979\" Status=\"Sad\"", 14},
                 {"url=\"http://p:7979\" Status=\"WAITING\"", 12},
                 {"url=\"http://p:7979\" Status=\"OnPhone\"", 30},
                 {"url=\"http://p:7979\" Status=\"Online\"", 2},
                 {"url=\"http://p:7979\" Status=\"Dancing\"", 2}};
    int i = 0;
    for (const auto& c : cases) {
        const std::string n = std::to_string(i++);
        RDF_Resource reply = Reply("http://icons/" + n, Child("pmtp:///icon" + n + "@home.net", c.Attributes));
        RDF_Cursor children = RDF_GetChildren(RDF_GetResultList(reply));
        RDF_Resource child = RDF_Next(children);
        RDF_DisposeCursor(children);
        EXPECT_EQ(c.Image, Search_StatusIcon(child)) << c.Attributes;
    }
}

TEST_F(ResultListTest, StatusReplyMarksTheRowsAndTheUsers)
{
    std::vector<std::string> boxes;
    ASSERT_EQ(3, Fill(Users(3, "st"), &boxes));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(3, Image(row)) << "found users start offline, row " << row;
    const std::string status = std::string(kBase) + "/Status";
    RDF_Resource reply = Reply(status, Child(status + "#st0@home.net", "url=\"http://10.0.0.1:7979\" Status=\"Busy\"") +
                                           Child(status + "#st1@home.net", "url=\"\" Status=\"Busy\""));
    Search_UpdateRowStatus(List(), reply, 0);
    EXPECT_EQ(13, Image(0));
    EXPECT_EQ(3, Image(1)) << "an empty url is offline whatever the status says";
    EXPECT_EQ(3, Image(2)) << "a user the reply does not name keeps the icon";
    RDF_Resource busy = RDF_GetBuddyResource("st0@home.net", 0);
    ASSERT_NE(nullptr, busy);
    EXPECT_STREQ("Busy", RDF_GetProperty(busy, "Status"));
    EXPECT_STREQ("http://10.0.0.1:7979", RDF_GetProperty(busy, "url"));
    EXPECT_STREQ("Offline", RDF_GetProperty(RDF_GetBuddyResource("st1@home.net", 0), "Status"));
}

TEST_F(ResultListTest, SelectedRowsAreCollectedInListOrder)
{
    SetWindowLongPtrA(List(), GWL_STYLE, GetWindowLongPtrA(List(), GWL_STYLE) & ~static_cast<LONG_PTR>(LVS_SINGLESEL));
    SendMessageA(List(), LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&(const LVCOLUMNA&)LVCOLUMNA{LVCF_WIDTH, 0, 80}));
    SendMessageA(List(), LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&(const LVCOLUMNA&)LVCOLUMNA{LVCF_WIDTH, 0, 80}));
    std::vector<std::string> boxes;
    ASSERT_EQ(4, Fill(Users(4, "sel"), &boxes));
    for (int row = 0; row < 4; ++row)
        Search_SetCell(List(), row, 1, ("name" + std::to_string(row)).c_str());
    Select({3, 1});
    std::string ids;
    std::string names;
    ASSERT_EQ(1, Search_CollectSelected(List(), &ids, 0, &names, 1, " ", nullptr));
    EXPECT_EQ("sel1@home.net sel3@home.net ", ids);
    EXPECT_EQ("name1 name3 ", names);
    ASSERT_EQ(1, Search_CollectSelected(List(), &ids, 0, nullptr, 1, nullptr, nullptr));
    EXPECT_EQ("sel1@home.net", ids) << "without a separator only the first";
    ASSERT_EQ(1, Search_CollectSelected(List(), &ids, 0, &names, 1, " ",
                                        [](const char* id) { return strcmp(id, "sel1@home.net") != 0 ? 1 : 0; }));
    EXPECT_EQ("sel3@home.net ", ids) << "the filter drops a row";
    Select({});
    EXPECT_EQ(0, Search_CollectSelected(List(), &ids, 0, &names, 1, " ", nullptr));
}

// The lists hold no rows of their own: what they draw and what other
// programs read from them is asked of their parent, ANSI or Unicode.
TEST_F(ResultListTest, TheListShowsWhatItsRowsHoldUnderEitherKindOfParent)
{
    RDF_Resource kim = RDF_GetBuddyResource("kim@home.net", 1);
    for (int unicode = 0; unicode < 2; ++unicode) {
        HWND parent = unicode ? CreateWindowExW(0, L"Static", L"", WS_OVERLAPPED, 0, 0, 300, 200, nullptr, nullptr,
                                                GetModuleHandleW(nullptr), nullptr)
                              : CreateWindowExA(0, WC_STATICA, "", WS_OVERLAPPED, 0, 0, 300, 200, nullptr, nullptr,
                                                GetModuleHandleA(nullptr), nullptr);
        HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, 0, 0, 300,
                                    200, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_EQ(0, Search_AppendRow(list, "kim@home.net", 13, kim));
        ASSERT_EQ(1, Search_AppendRow(list, "lee@home.net", 3, nullptr));
        Search_SetCell(list, 0, 1, "Kimmy");
        EXPECT_EQ(2, SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        auto read = [&](int row, int column, int room) {
            char text[64] = "unread";
            LVITEMA item = {};
            item.iSubItem = column;
            item.pszText = text;
            item.cchTextMax = room;
            SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
            return std::string(text);
        };
        const struct {
            int Row, Column, Room;
            const char* Text;
        } cells[] = {{0, 0, 64, "kim@home.net"}, {0, 1, 64, "Kimmy"}, {1, 0, 64, "lee@home.net"},
                     {1, 1, 64, ""}, {0, 0, 4, "kim"}};
        for (const auto& c : cells)
            EXPECT_EQ(c.Text, read(c.Row, c.Column, c.Room))
                << (unicode ? "Unicode" : "ANSI") << " parent, row " << c.Row << " column " << c.Column;
        LVITEMA item = {};
        item.mask = LVIF_IMAGE;
        item.iItem = 0;
        ASSERT_TRUE(SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        EXPECT_EQ(13, item.iImage);
        EXPECT_EQ(kim, Search_RowResource(list, 0));
        RowStore_Clear(list);
        EXPECT_EQ(0, SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        EXPECT_EQ("", Search_RowText(list, 0, 0)) << "a cleared list holds nothing";
        DestroyWindow(parent);
    }
}

TEST_F(ResultListTest, ASortOrdersByTheColumnAndKeepsEachUsersMarks)
{
    SetWindowLongPtrA(List(), GWL_STYLE, GetWindowLongPtrA(List(), GWL_STYLE) & ~static_cast<LONG_PTR>(LVS_SINGLESEL));
    const struct {
        int Column;
        std::vector<std::string> Order;
    } cases[] = {{0, {"Anna", "anna2", "bob", "carl", "dora"}},
                 // Equal names keep their order: the id order of the
                 // sort before.
                 {1, {"anna2", "carl", "Anna", "bob", "dora"}},
                 {0, {"Anna", "anna2", "bob", "carl", "dora"}}};
    const char* const ids[] = {"dora", "Anna", "carl", "bob", "anna2"};
    const char* const names[] = {"z", "y", "x", "y", "x"};
    for (int i = 0; i < 5; ++i)
        Search_SetCell(List(), Search_AppendRow(List(), ids[i], 2, nullptr), 1, names[i]);
    Select({1, 2});
    LVITEMA focus = {};
    focus.stateMask = LVIS_FOCUSED;
    focus.state = LVIS_FOCUSED;
    SendMessageA(List(), LVM_SETITEMSTATE, 3, reinterpret_cast<LPARAM>(&focus));
    for (const auto& c : cases) {
        RowStore_Sort(List(), c.Column);
        std::vector<std::string> order;
        for (int row = 0; row < 5; ++row)
            order.push_back(Search_RowText(List(), row, 0));
        EXPECT_EQ(c.Order, order) << "by column " << c.Column;
        std::vector<std::string> selected;
        for (int row : Search_SelectedRows(List()))
            selected.push_back(Search_RowText(List(), row, 0));
        EXPECT_EQ((std::vector<std::string>{"Anna", "carl"}), [&] {
            std::sort(selected.begin(), selected.end());
            return selected;
        }()) << "by column " << c.Column;
        const int focused = static_cast<int>(SendMessageA(List(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
        EXPECT_EQ("bob", Search_RowText(List(), focused, 0)) << "by column " << c.Column;
    }
}

// In the find-users dialog the menu buttons follow the selection of the
// list, whatever the fill does to its cells.
TEST_F(ResultListTest, TheMenuButtonsFollowTheSelectionOfTheFindUsersList)
{
    struct Seen {
        int UserMenu, TalkMenu;
    };
    std::vector<Seen> seen;
    CFindUsersRequest request;
    request.SingleSelect = 0;
    request.Mode = 3;
    CDialogScript script(IDC_FIND_LIST_INDEXED, [&](HWND dialog) {
        HWND list = GetDlgItem(dialog, IDC_FIND_LIST_INDEXED);
        auto look = [&] {
            seen.push_back({IsWindowEnabled(GetDlgItem(dialog, IDC_FIND_USER_MENU)) ? 1 : 0,
                            IsWindowEnabled(GetDlgItem(dialog, IDC_FIND_TALK_MENU)) ? 1 : 0});
        };
        auto select = [&](const std::vector<int>& rows) {
            LVITEMA none = {};
            none.stateMask = LVIS_SELECTED;
            SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
            for (int row : rows) {
                LVITEMA state = {};
                state.stateMask = LVIS_SELECTED;
                state.state = LVIS_SELECTED;
                SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
            }
        };
        SearchFill fill;
        Search_FillResults(FindUsers_GetPage(0), list, Reply(std::string(kBase) + "/Follow", Users(3, "fol")), fill, 0);
        look();
        select({0, 2});
        look();
        Search_SetCell(list, 1, 1, "a name");
        look();
        select({});
        look();
        select({1});
        look();
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    Search_ShowFindUsersDialog(GetModuleHandleA(nullptr), m_Dialog, &request);
    ASSERT_EQ(1u, script.GetRuns());
    const Seen expected[] = {{1, 1}, {0, 1}, {0, 1}, {0, 0}, {1, 1}};
    ASSERT_EQ(5u, seen.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(expected[i].UserMenu, seen[i].UserMenu) << "step " << i;
        EXPECT_EQ(expected[i].TalkMenu, seen[i].TalkMenu) << "step " << i;
    }
}

// Partner editions build the offline page from the service's description.
class OfflineFormTest : public CSearchTest {
protected:
    void SetUp() override
    {
        CSearchTest::SetUp();
        Test_WriteFile(m_Folder->File("Resource.inf"), "[Default]\r\nName=Partner\r\n");
        const std::string form =
            "<RDF:RDF>\n<Topic id=\"RSC:OFFSDLG\" ColumnCount=\"2\" LabelX0=\"5\" LabelW0=\"40\" ComponentX0=\"50\" "
            "ComponentW0=\"60\" LabelX1=\"120\" LabelW1=\"40\" ComponentX1=\"165\" ComponentW1=\"60\">\n"
            "<child href=\"f1\" Type=\"Edit\" Label=\"Nick\" Key=\"nick\" />\n"
            "<child href=\"f2\" Type=\"Space\" />\n"
            "<child href=\"f3\" Type=\"Edit\" Label=\"Name\" Key=\"name\" />\n"
            "<child>\n<Topic id=\"f4\" Type=\"Select\" Column=\"1\" Label=\"Age\" Default=\"0\">\n"
            "<child href=\"c1\" String=\"any\" Key=\"\" />\n"
            "<child href=\"c2\" String=\"twenties\" Key=\"age=20\" />\n"
            "</Topic>\n</child>\n</Topic>\n<Topic id=\"RSC:OFFSLST\" Option=\"IDOnly\">\n"
            "<child href=\"l1\" Key=\"id\" Label=\"ID\" />\n<child href=\"l2\" Key=\"Nick\" Label=\"Nick\" Width=\"90\" />\n"
            "</Topic>\n</RDF:RDF>\n";
        RDF_MakeResource("http://search.home.net/form", form.c_str(), static_cast<ptrdiff_t>(form.size()));
    }
};

TEST_F(OfflineFormTest, EachPageBuildsItsControlsAndStartsItsListAfresh)
{
    HWND first = Search_CreateOfflinePage(m_Dialog);
    ASSERT_NE(nullptr, first) << "a partner edition with a description has the page";
    EXPECT_NE(nullptr, GetDlgItem(first, 10)) << "first edit, row 0 of column 0";
    EXPECT_NE(nullptr, GetDlgItem(first, 30)) << "the Space item took row 1, so the second edit is in row 2";
    EXPECT_NE(nullptr, GetDlgItem(first, 11)) << "the list in row 0 of column 1";
    EXPECT_EQ(3, Search_GetFormControlCount());
    DestroyWindow(first);

    HWND second = Search_CreateOfflinePage(m_Dialog);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(3, Search_GetFormControlCount()) << "the closed page's controls are not kept";
    for (int i = 0; i < Search_GetFormControlCount(); ++i)
        EXPECT_EQ(second, GetParent(Search_GetFormControl(i))) << "control " << i;
    SetDlgItemTextA(second, 10, "a b");
    EXPECT_STREQ("nick", Search_GetControlKey(GetDlgItem(second, 10)));
    DestroyWindow(second);
}

TEST_F(OfflineFormTest, IdOnlyListShowsIdsWithoutTheirDomain)
{
    HWND list = GetDlgItem(m_Dialog, IDC_FIND_LIST_OFFLINE);
    Search_InitOfflineColumns(list);
    EXPECT_EQ(1, Search_GetListColumn("Nick"));
    EXPECT_EQ(-1, Search_GetListColumn("nick")) << "column keys compare with case";
    RDF_Resource reply = Reply("http://search.home.net/OfflineSearch",
                               Child("pmtp:///kim@partner.org", "Nick=\"Kimmy\""));
    EXPECT_EQ(1, Search_FillOfflineResults(m_Page, list, reply, 0));
    EXPECT_EQ("kim", Search_RowText(list, 0, 0));
    EXPECT_EQ("Kimmy", Search_RowText(list, 0, 1));
}

}  // namespace
