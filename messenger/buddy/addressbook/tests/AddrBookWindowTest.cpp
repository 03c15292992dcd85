// The address book window on a real list view: filling, sorting, adding,
// merging profile replies, deleting and keeping the column layout.
#include "AddrBookFixture.h"

#include "DialogScript.h"
#include "DriverList.h"
#include "MessageBoxAnswer.h"

#include "AddrBookColumns.h"
#include "AddrBookIds.h"
#include "AddrBookStore.h"
#include "AddrBookWindow.h"
#include "LangResIds.h"
#include "ResString.h"
#include "ResultRows.h"
#include "SearchIds.h"
#include "SettingsLink.h"
#include "rdflib.h"

#include <commctrl.h>

namespace {

class AddrBookWindowTest : public CAddrBookTest {
protected:
    void TearDown() override
    {
        if (HWND window = AddrBook_GetWindow())
            DestroyWindow(window);
        CAddrBookTest::TearDown();
    }
    // Entries of the book before the window is made.
    void AddEntries(const std::vector<std::pair<std::string, Properties>>& entries)
    {
        RDF_Resource list = AddrBook_Load();
        for (const auto& entry : entries)
            RDF_AppendChild(list, User(entry.first, entry.second));
    }
    HWND Open()
    {
        HWND window = AddrBook_Show(nullptr, 0);
        EXPECT_NE(nullptr, window);
        return window;
    }
    static HWND List(HWND window) { return GetDlgItem(window, IDC_AB_LIST); }
    // The ID column of every row, top to bottom.
    static std::vector<std::string> Ids(HWND list)
    {
        const int column = AddrBook_GetColumns()[AddrBook_FindColumn("ID")].ListColumn;
        std::vector<std::vector<std::string>> rows;
        EXPECT_EQ(1, Drive_ReadList(list, column + 1, &rows));
        std::vector<std::string> ids;
        for (const auto& row : rows)
            ids.push_back(row[static_cast<size_t>(column)]);
        return ids;
    }
    static void ClickColumn(HWND window, int row)
    {
        NMLISTVIEW click = {};
        click.hdr.hwndFrom = List(window);
        click.hdr.idFrom = IDC_AB_LIST;
        click.hdr.code = LVN_COLUMNCLICK;
        click.iItem = -1;
        click.iSubItem = AddrBook_GetColumns()[row].ListColumn;
        SendMessageA(window, WM_NOTIFY, IDC_AB_LIST, reinterpret_cast<LPARAM>(&click));
    }
    static std::string Header(HWND list, int column)
    {
        char text[128] = "";
        LVCOLUMNA data = {};
        data.mask = LVCF_TEXT;
        data.pszText = text;
        data.cchTextMax = sizeof text;
        SendMessageA(list, LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&data));
        return text;
    }
};

// The find-users dialog as the user leaves it: a found user shown in the
// indexed list, selected, and the select button pressed.
void PickFoundUser(HWND dialog, const char* id, const char* name)
{
    HWND list = GetDlgItem(dialog, IDC_FIND_LIST_INDEXED);
    const int row = Search_AppendRow(list, id, 2, nullptr);
    Search_SetCell(list, row, 1, name);
    ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
    SendMessageA(dialog, WM_COMMAND, IDC_FIND_SELECT, 0);
}

std::string DialogText(HWND dialog, int control)
{
    char text[256] = "";
    GetDlgItemTextA(dialog, control, text, sizeof text);
    return text;
}

}  // namespace

TEST_F(AddrBookWindowTest, RowsFillSortedAndAColumnClickSortsAndMarks)
{
    AddEntries({{"win-b", {{"ABNickName", "Bora"}}}, {"win-c", {{"ABNickName", "Chul"}}}, {"win-a", {}}});
    HWND window = Open();
    HWND list = List(window);
    ASSERT_EQ(3, ListView_GetItemCount(list));
    // Sorted by the display name: a row without one takes its id.
    EXPECT_EQ((std::vector<std::string>{"win-a", "win-b", "win-c"}), Ids(list));

    const int nick = AddrBook_FindColumn("ABNickName");
    const std::string title = AddrBook_GetColumns()[nick].Title;
    ClickColumn(window, nick);
    EXPECT_EQ((std::vector<std::string>{"win-b", "win-c", "win-a"}), Ids(list)) << "an empty name sorts last";
    EXPECT_EQ(title + Util_GetResString(IDS_AB_SORT_UP, 0), Header(list, AddrBook_GetColumns()[nick].ListColumn));
    ClickColumn(window, nick);
    EXPECT_EQ((std::vector<std::string>{"win-c", "win-b", "win-a"}), Ids(list)) << "and last when descending";
    EXPECT_EQ(title + Util_GetResString(IDS_AB_SORT_DOWN, 0), Header(list, AddrBook_GetColumns()[nick].ListColumn));
}

TEST_F(AddrBookWindowTest, ProfileReplyIntoAnEmptyBookInsertsEveryEntry)
{
    HWND window = Open();
    HWND list = List(window);
    ASSERT_EQ(0, ListView_GetItemCount(list));
    const std::string reply =
        "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
        "<child href=\"http://svc/Profile#pro-1@quill.example\" NickName=\"One\" E-Mail=\"one@mail.example\" />\n"
        "<child href=\"http://svc/Profile#pro-2@quill.example\" NickName=\"Two\" URL=\"http://two.example/\" />\n"
        "<child href=\"http://svc/Profile#pro-3@quill.example\" RealName=\"Three\" />\n"
        "</Topic>\n</RDF:RDF>\n";
    RDF_Resource root = RDF_MakeResource("http://svc/Profile", reply.c_str(), static_cast<ptrdiff_t>(reply.size()));
    ASSERT_NE(nullptr, root);
    SendMessageA(window, WM_COMMAND, kAddrBookMergeProfile, reinterpret_cast<LPARAM>(root));
    EXPECT_EQ((std::vector<std::string>{"pro-1@quill.example", "pro-2@quill.example", "pro-3@quill.example"}),
              Ids(list));
    RDF_Resource two = RDF_GetResource(RDFLib_GetDB(), "pmtp:///pro-2@quill.example", 0);
    ASSERT_NE(nullptr, two);
    EXPECT_STREQ("http://two.example/", RDF_GetProperty(two, "ABURL"));
    EXPECT_STREQ("Two", RDF_GetProperty(two, ADDRBOOK_DISPLAY_NAME));
    const std::string saved = Test_ReadFile(BookPath());
    EXPECT_NE(std::string::npos, saved.find("pro-3@quill.example")) << "the merge is saved:\n" << saved;

    // The same reply again updates the rows.
    SendMessageA(window, WM_COMMAND, kAddrBookMergeProfile, reinterpret_cast<LPARAM>(root));
    EXPECT_EQ(3, ListView_GetItemCount(list));
}

TEST_F(AddrBookWindowTest, AddingAResourceTwiceKeepsOneRowSelected)
{
    HWND window = Open();
    HWND list = List(window);
    RDF_Resource dora = User("add-dora", {{"NickName", "Dora"}});
    SendMessageA(window, WM_COMMAND, kAddrBookAddResource, reinterpret_cast<LPARAM>(dora));
    SendMessageA(window, WM_COMMAND, kAddrBookAddResource, reinterpret_cast<LPARAM>(dora));
    ASSERT_EQ(1, ListView_GetItemCount(list));
    EXPECT_EQ(0, ListView_GetNextItem(list, -1, LVNI_SELECTED));
    EXPECT_STREQ("Dora", RDF_GetProperty(dora, "ABNickName"));
    EXPECT_STREQ("New", RDF_GetProperty(dora, "ABMode"));
    EXPECT_NE(std::string::npos, Test_ReadFile(BookPath()).find("add-dora"));
}

TEST_F(AddrBookWindowTest, DeleteAsksAndCancelStopsNoKeepsYesRemoves)
{
    RDF_Resource group = Group(nullptr, "Friends");
    RDF_Resource buddyA = User("del-ba");
    RDF_Resource buddyB = User("del-bb");
    RDF_AppendChild(group, buddyA);
    RDF_AppendChild(group, buddyB);
    HWND window = Open();
    HWND list = List(window);
    ASSERT_EQ(2, ListView_GetItemCount(list));
    const std::string caption = Util_GetResString(IDS_BOX_CAPTION, 1);
    ListView_SetItemState(list, -1, LVIS_SELECTED, LVIS_SELECTED);
    {
        CMessageBoxAnswer answer(caption, IDCANCEL);
        SendMessageA(window, WM_COMMAND, IDC_AB_DELETE, 0);
        EXPECT_EQ(1u, answer.GetTexts().size()) << "Cancel stops at the first buddy";
    }
    EXPECT_EQ(2, ListView_GetItemCount(list));
    {
        CMessageBoxAnswer answer(caption, IDNO);
        SendMessageA(window, WM_COMMAND, IDC_AB_DELETE, 0);
        EXPECT_EQ(2u, answer.GetTexts().size()) << "No goes on to the next entry";
    }
    EXPECT_EQ(2, ListView_GetItemCount(list));
    EXPECT_EQ(-1, ListView_GetNextItem(list, -1, LVNI_SELECTED)) << "No deselects";

    RDF_Resource stranger = User("del-x");
    SendMessageA(window, WM_COMMAND, kAddrBookAddResource, reinterpret_cast<LPARAM>(stranger));
    {
        CMessageBoxAnswer answer(caption, IDYES);
        SendMessageA(window, WM_COMMAND, IDC_AB_DELETE, 0);
        EXPECT_EQ(1u, answer.GetTexts().size());
    }
    EXPECT_EQ(2, ListView_GetItemCount(list));
    EXPECT_EQ(std::string::npos, Test_ReadFile(BookPath()).find("del-x")) << "the entry leaves the book";
}

TEST_F(AddrBookWindowTest, ColumnLayoutIsKeptWhenTheWindowGoes)
{
    HWND window = Open();
    HWND list = List(window);
    const int notes = AddrBook_FindColumn("ABNotes");
    EXPECT_EQ(-1, AddrBook_GetColumns()[notes].ListColumn) << "notes are hidden by default";
    const int id = AddrBook_FindColumn("ID");
    ListView_SetColumnWidth(list, AddrBook_GetColumns()[id].ListColumn, 123);
    DestroyWindow(window);
    const std::string ini = AddrBook_GetIniPath();
    EXPECT_EQ(123, static_cast<int>(GetPrivateProfileIntA("ID", "Width", 0, ini.c_str())));
    EXPECT_EQ(1, static_cast<int>(GetPrivateProfileIntA("ID", "Enabled", 9, ini.c_str())));
    EXPECT_EQ(0, static_cast<int>(GetPrivateProfileIntA("ABNotes", "Enabled", 9, ini.c_str())));

    WritePrivateProfileStringA("ABNotes", "Enabled", "1", ini.c_str());
    window = Open();
    EXPECT_GT(AddrBook_GetColumns()[notes].ListColumn, 0) << "a column chosen in the ini shows";
    EXPECT_EQ(123, ListView_GetColumnWidth(List(window), AddrBook_GetColumns()[id].ListColumn));
}

TEST_F(AddrBookWindowTest, AddButtonFindsAUserAndAddsItThroughTheEntryDialog)
{
    AddEntries({{"add-ann", {{"ABNickName", "Ann"}}}});
    HWND window = Open();
    HWND list = List(window);
    ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(window, IDC_AB_ADD)));
    std::string shownId, shownName, caption;
    {
        CDialogScript find(IDC_FIND_LIST_INDEXED, [](HWND dialog) { PickFoundUser(dialog, "add-dave", "Dave"); });
        CDialogScript entry(IDC_AB_ID, [&](HWND dialog) {
            shownId = DialogText(dialog, IDC_AB_ID);
            shownName = DialogText(dialog, IDC_AB_NICKNAME);
            char text[256] = "";
            GetWindowTextA(dialog, text, sizeof text);
            caption = text;
            SetDlgItemTextA(dialog, IDC_AB_HANDPHONE, "010-1234");
            SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
        SendMessageA(window, WM_COMMAND, IDC_AB_ADD, 0);
        EXPECT_EQ(1u, find.GetRuns()) << "the find-users dialog opens";
        EXPECT_EQ(1u, entry.GetRuns()) << "the entry dialog opens for a new user";
    }
    EXPECT_EQ("add-dave", shownId);
    EXPECT_EQ("Dave", shownName) << "the found name is the entry's name";
    EXPECT_EQ(Util_GetResString(IDS_AB_NEW_CAPTION, 0), caption);
    ASSERT_EQ(2, ListView_GetItemCount(list));
    const int row = ListView_GetNextItem(list, -1, LVNI_SELECTED);
    EXPECT_EQ(ListView_GetSelectedCount(list), 1u) << "only the new row is selected";
    ASSERT_GE(row, 0);
    EXPECT_EQ("add-dave", Ids(list)[static_cast<size_t>(row)]);
    RDF_Resource dave = RDF_GetResource(RDFLib_GetDB(), "pmtp:///add-dave", 0);
    ASSERT_NE(nullptr, dave);
    EXPECT_STREQ("010-1234", RDF_GetProperty(dave, "ABHandPhone"));
    const std::string saved = Test_ReadFile(BookPath());
    EXPECT_NE(std::string::npos, saved.find("pmtp:///add-dave")) << "the book is saved:\n" << saved;
    EXPECT_NE(std::string::npos, saved.find("010-1234")) << saved;
}

TEST_F(AddrBookWindowTest, AddButtonOnAUserInTheBookSaysSoAndCancelAddsNothing)
{
    AddEntries({{"add-ann", {{"ABNickName", "Ann"}}}, {"add-bo", {{"ABNickName", "Bo"}}}});
    HWND window = Open();
    HWND list = List(window);
    const std::string before = Test_ReadFile(BookPath());
    {
        CMessageBoxAnswer answer(Util_GetResString(IDS_BOX_CAPTION, 1), IDOK);
        CDialogScript find(IDC_FIND_LIST_INDEXED, [](HWND dialog) { PickFoundUser(dialog, "add-bo", "Bo"); });
        CDialogScript entry(IDC_AB_ID, [](HWND dialog) { SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
        SendMessageA(window, WM_COMMAND, IDC_AB_ADD, 0);
        EXPECT_EQ(0u, entry.GetRuns()) << "a user in the book is not entered again";
        ASSERT_EQ(1u, answer.GetTexts().size());
        char expected[256];
        snprintf(expected, sizeof expected, Util_GetResString(IDS_AB_ALREADY, 0), "Bo");
        EXPECT_EQ(expected, answer.GetTexts()[0]);
    }
    EXPECT_EQ(2, ListView_GetItemCount(list));
    const int row = ListView_GetNextItem(list, -1, LVNI_SELECTED);
    ASSERT_GE(row, 0);
    EXPECT_EQ("add-bo", Ids(list)[static_cast<size_t>(row)]) << "the row that shows the user is selected";

    {
        CDialogScript find(IDC_FIND_LIST_INDEXED, [](HWND dialog) { PickFoundUser(dialog, "add-cy", "Cy"); });
        CDialogScript entry(IDC_AB_ID, [](HWND dialog) { SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
        SendMessageA(window, WM_COMMAND, IDC_AB_ADD, 0);
        EXPECT_EQ(1u, entry.GetRuns());
    }
    EXPECT_EQ(2, ListView_GetItemCount(list)) << "a cancelled entry adds no row";
    EXPECT_EQ(before, Test_ReadFile(BookPath())) << "and leaves the file alone";

    {
        CDialogScript find(IDC_FIND_LIST_INDEXED, [](HWND dialog) { SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
        SendMessageA(window, WM_COMMAND, IDC_AB_ADD, 0);
        EXPECT_EQ(1u, find.GetRuns());
    }
    EXPECT_EQ(2, ListView_GetItemCount(list)) << "closing the find-users dialog adds nothing";
}

// The view dialog's mail and home-page buttons act on the entry's own
// address: the mail writer gets its mail address.
TEST_F(AddrBookWindowTest, ViewDialogMailButtonWritesToTheEntrysAddress)
{
    static std::vector<std::string> written;
    written.clear();
    SETTINGSLINK link = {};
    link.OpenMailWrite = [](const char* address) {
        written.push_back(address ? address : "(null)");
        return 1;
    };
    SettingsLink_Install(&link);
    AddEntries({{"view-mo", {{"ABNickName", "Mo"}, {"ABRealName", "mo@mail.example"}}}});
    HWND window = Open();
    ListView_SetItemState(List(window), 0, LVIS_SELECTED, LVIS_SELECTED);
    bool mailEnabled = false;
    {
        CDialogScript view(IDC_AB_WRITEMAIL, [&](HWND dialog) {
            mailEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_AB_WRITEMAIL)) != FALSE;
            SendMessageA(dialog, WM_COMMAND, IDC_AB_WRITEMAIL, 0);
        });
        SendMessageA(window, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(1u, view.GetRuns());
    }
    SettingsLink_Install(nullptr);
    EXPECT_TRUE(mailEnabled);
    EXPECT_EQ((std::vector<std::string>{"mo@mail.example"}), written);
}
