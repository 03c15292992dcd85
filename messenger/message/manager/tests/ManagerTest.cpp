// The message manager's window: its columns by edition, a burst of
// arriving messages, sorting by a column, deleting and answering.
#include "ManagerFixture.h"
#include "DriverList.h"

#include "MessageIds.h"
#include "MsgConvIds.h"
#include "MsgFontIds.h"
#include "MsgMgrColumns.h"
#include "MsgMgrIds.h"
#include "MsgMgrPreview.h"
#include "MsgRecord.h"
#include "MsgRows.h"
#include "MsgStore.h"
#include "MsgWindow.h"
#include "ProgramIni.h"
#include "ResString.h"
#include "ServiceDomains.h"
#include "rdflib.h"

#include <commctrl.h>
#include <richedit.h>

#include <string>
#include <vector>

namespace {

std::string Properties(bool sent)
{
    std::string names;
    for (const MsgMgrColumn& column : MsgMgr_GetColumns(sent))
        names += std::string(names.empty() ? "" : ",") + column.Property;
    return names;
}

int HeaderColumns(HWND list)
{
    return static_cast<int>(SendMessageA(reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0)),
                                         HDM_GETITEMCOUNT, 0, 0));
}

std::string ColumnTitle(HWND list, int column)
{
    char text[128] = "";
    LVCOLUMNA entry{};
    entry.mask = LVCF_TEXT;
    entry.pszText = text;
    entry.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&entry));
    return text;
}

}  // namespace

TEST_F(ManagerTest, ColumnsFollowTheEdition)
{
    struct Case {
        const char* ResourceInf;
        const char* Received;
        const char* Sent;
    };
    const Case cases[] = {
        {"", "MsgType,From,NickName,MStatus,Time,Content", "MsgType,To,ToNickName,Time,Content"},
        {"[Default]\r\nName=VREL\r\n", "MsgType,From,MStatus,Time,Content", "MsgType,To,Time,Content"},
    };
    for (const Case& c : cases) {
        Test_WriteFile(m_Folder->File("Resource.inf"), c.ResourceInf);
        OpenManager();
        EXPECT_EQ(c.Received, Properties(false)) << "edition: " << c.ResourceInf;
        EXPECT_EQ(c.Sent, Properties(true)) << "edition: " << c.ResourceInf;
        EXPECT_EQ(static_cast<int>(MsgMgr_GetColumns(false).size()), HeaderColumns(List(IDC_MSG_RECEIVED_LIST)));
        EXPECT_EQ(static_cast<int>(MsgMgr_GetColumns(true).size()), HeaderColumns(List(IDC_MSG_SENT_LIST)));
    }
}

TEST_F(ManagerTest, ClosingKeepsEachColumnsWidthInTheProgramIni)
{
    const struct {
        int List;
        bool Sent;
        const char* Section;
        const char* Property;
        int Width;  // set by the user, else the built-in one stays
    } columns[] = {
        {IDC_MSG_RECEIVED_LIST, false, "MsgMgrRcvHeaderWidth", "Content", 211},
        {IDC_MSG_RECEIVED_LIST, false, "MsgMgrRcvHeaderWidth", "Time", 0},
        {IDC_MSG_SENT_LIST, true, "MsgMgrSntHeaderWidth", "To", 97},
    };
    std::vector<int> expected;
    for (const auto& c : columns) {
        const std::vector<MsgMgrColumn>& table = MsgMgr_GetColumns(c.Sent);
        int index = 0;
        while (index < static_cast<int>(table.size()) && c.Property != std::string(table[index].Property))
            ++index;
        ASSERT_LT(index, static_cast<int>(table.size())) << c.Property;
        if (c.Width)
            SendMessageA(List(c.List), LVM_SETCOLUMNWIDTH, index, c.Width);
        expected.push_back(c.Width ? c.Width : table[index].Width);
        Util_WriteIniInt(c.Section, c.Property, -1);
    }
    MsgMgr_Destroy();
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(expected[i], Util_ReadIniInt(columns[i].Section, columns[i].Property, -2)) << columns[i].Property;
}

TEST_F(ManagerTest, ABurstSelectsTheNewestRowWithoutMarkingAnythingRead)
{
    SendMessageA(m_Manager, WM_COMMAND, IDC_MGR_TAB_SENT, 0);
    ASSERT_TRUE(MsgMgr_IsSentTab(m_Manager));
    const int batches = 5, perBatch = 3;
    for (int batch = 0; batch < batches; ++batch) {
        std::string children;
        for (int n = 0; n < perBatch; ++n) {
            const std::string id = "b" + std::to_string(batch) + "n" + std::to_string(n);
            children += Element(id, IDS_MSGTYPE_MESSAGE, "line " + id);
        }
        Deliver(kMsgCmdPeerRecords, children);
    }
    Pump([&] { return !MsgMgr_IsSentTab(m_Manager); });
    ASSERT_EQ(batches * perBatch, Rows(IDC_MSG_RECEIVED_LIST));
    EXPECT_FALSE(MsgMgr_IsSentTab(m_Manager)) << "the received list is shown after a batch";
    EXPECT_EQ(0, Selected(IDC_MSG_RECEIVED_LIST));
    EXPECT_EQ("b4n2", RowId(IDC_MSG_RECEIVED_LIST, 0)) << "the newest record is first";
    for (RDF_Resource record : Children(MsgStore_GetReceived()))
        EXPECT_EQ(nullptr, RDF_GetProperty(record, "MStatus")) << RDF_GetResourceUrl(record);
    EXPECT_NE(std::string::npos, ReceivedStoreText().find("b4n2")) << "the store was saved";

    // A selection by the user marks its row read, in the record and the row.
    Select(IDC_MSG_RECEIVED_LIST, 3);
    RDF_Resource chosen = Msg_GetListItemData(List(IDC_MSG_RECEIVED_LIST), 3);
    EXPECT_STREQ("1", RDF_GetProperty(chosen, "MStatus"));
    EXPECT_EQ("O", Cell(IDC_MSG_RECEIVED_LIST, 3, 3));
    EXPECT_EQ("X", Cell(IDC_MSG_RECEIVED_LIST, 0, 3));
}

TEST_F(ManagerTest, ABareNumericSenderGetsTheNumericDomain)
{
    Deliver(kMsgCmdPeerRecords,
            "<child href=\"http://peer.test/n1\" From=\"12345678\" MsgType=\"" + TypeWord(IDS_MSGTYPE_MESSAGE) +
                "\" Content=\"aGk=\" />\n"
                "<child href=\"http://peer.test/n2\" From=\"1234567\" MsgType=\"" + TypeWord(IDS_MSGTYPE_MESSAGE) +
                "\" Content=\"aGk=\" />\n");
    RDF_Resource eight = FindRecord(MsgStore_GetReceived(), "n1");
    RDF_Resource seven = FindRecord(MsgStore_GetReceived(), "n2");
    ASSERT_NE(nullptr, eight);
    ASSERT_NE(nullptr, seven);
    EXPECT_EQ(std::string("12345678@") + SERVICE_NUMERIC_ID_DOMAIN, RDF_GetProperty(eight, "From"));
    EXPECT_STREQ("1234567", RDF_GetProperty(seven, "From")) << "only exactly eight digits";
    EXPECT_NE(nullptr, strchr(RDF_GetProperty(eight, "HiddenTime"), ':')) << "arrival stamped for sorting";
}

TEST_F(ManagerTest, AColumnClickedTwiceSortsAscendingThenDescending)
{
    Deliver(kMsgCmdPeerRecords, Element("s1", IDS_MSGTYPE_MESSAGE, "x", "bora@quill.test") +
                                    Element("s2", IDS_MSGTYPE_MESSAGE, "x", "cho@quill.test") +
                                    Element("s3", IDS_MSGTYPE_MESSAGE, "x", "ahn@quill.test"));
    HWND list = List(IDC_MSG_RECEIVED_LIST);
    const std::string title = MsgMgr_GetColumns(false)[1].Title;
    struct Step {
        const char* Order;
        unsigned Marker;
    };
    const Step steps[] = {{"s3,s1,s2", IDS_MSG_SORT_UP}, {"s2,s1,s3", IDS_MSG_SORT_DOWN}};
    for (const Step& step : steps) {
        NMLISTVIEW click{};
        click.hdr.hwndFrom = list;
        click.hdr.idFrom = IDC_MSG_RECEIVED_LIST;
        click.hdr.code = LVN_COLUMNCLICK;
        click.iItem = -1;
        click.iSubItem = 1;
        SendMessageA(m_Manager, WM_NOTIFY, IDC_MSG_RECEIVED_LIST, reinterpret_cast<LPARAM>(&click));
        const std::string order = RowId(IDC_MSG_RECEIVED_LIST, 0) + "," + RowId(IDC_MSG_RECEIVED_LIST, 1) + "," +
                                  RowId(IDC_MSG_RECEIVED_LIST, 2);
        EXPECT_EQ(step.Order, order);
        EXPECT_EQ(title + Util_GetResString(step.Marker, 0), ColumnTitle(list, 1));
        EXPECT_EQ(MsgMgr_GetColumns(false)[4].Title, ColumnTitle(list, 4)) << "the time column lost its marker";
    }
}

TEST_F(ManagerTest, DeletingASelectedRowSelectsTheOneThatTookItsPlace)
{
    struct Case {
        int Answer;
        const char* RowsLeft;
        int SelectedAfter;
    };
    const Case cases[] = {{IDYES, "d3,d1", 1}, {IDNO, "d3,d2,d1", 0}};
    for (const Case& c : cases) {
        OpenManager();
        Deliver(kMsgCmdPeerRecords, Element("d1", IDS_MSGTYPE_MESSAGE, "one") +
                                        Element("d2", IDS_MSGTYPE_MESSAGE, "two") +
                                        Element("d3", IDS_MSGTYPE_MESSAGE, "three"));
        ASSERT_EQ("d2", RowId(IDC_MSG_RECEIVED_LIST, 1));
        Select(IDC_MSG_RECEIVED_LIST, 1);
        s_BoxAnswer = c.Answer;
        s_BoxTexts.clear();
        SendMessageA(m_Manager, WM_COMMAND, IDC_MGR_DELETE_SELECTED, 0);
        ASSERT_EQ(1u, s_BoxTexts.size()) << "answer " << c.Answer;
        EXPECT_EQ(Util_GetResString(IDS_MGR_DELETE_SELECTED, 0), s_BoxTexts[0]);
        std::string rows;
        for (int row = 0; row < Rows(IDC_MSG_RECEIVED_LIST); ++row)
            rows += (row ? "," : "") + RowId(IDC_MSG_RECEIVED_LIST, row);
        EXPECT_EQ(c.RowsLeft, rows) << "answer " << c.Answer;
        EXPECT_EQ(c.SelectedAfter, Selected(IDC_MSG_RECEIVED_LIST)) << "answer " << c.Answer;
        const bool deleted = c.Answer == IDYES;
        EXPECT_EQ(!deleted, FindRecord(MsgStore_GetReceived(), "d2") != nullptr) << "answer " << c.Answer;
        EXPECT_EQ(!deleted, ReceivedStoreText().find(m_Prefix + "/d2") != std::string::npos) << "answer " << c.Answer;
        EXPECT_NE(std::string::npos, ReceivedStoreText().find(m_Prefix + "/d3"));
    }
}

TEST_F(ManagerTest, DeleteAllEmptiesOnlyTheCurrentList)
{
    Deliver(kMsgCmdPeerRecords, Element("a1", IDS_MSGTYPE_MESSAGE, "one") + Element("a2", IDS_MSGTYPE_MESSAGE, "two"));
    Deliver(kMsgCmdSentEcho, "<child href=\"http://me.test/o1\" Fromid=\"me@quill.test\" Toid=\"kim@quill.test\" MsgType=\"" +
                                 TypeWord(IDS_MSGTYPE_MESSAGE) + "\" Content=\"aGk=\" />\n");
    ASSERT_EQ(1, Rows(IDC_MSG_SENT_LIST));
    s_BoxAnswer = IDYES;
    SendMessageA(m_Manager, WM_COMMAND, IDC_MGR_DELETE_ALL, 0);
    EXPECT_EQ(0, Rows(IDC_MSG_RECEIVED_LIST));
    EXPECT_TRUE(Children(MsgStore_GetReceived()).empty());
    EXPECT_EQ(std::string::npos, ReceivedStoreText().find(m_Prefix + "/a"));
    EXPECT_EQ(1, Rows(IDC_MSG_SENT_LIST)) << "the sent list is another tab";
    EXPECT_EQ(1u, Children(MsgStore_GetSent()).size());
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(m_Manager, IDC_MGR_DELETE_ALL))) << "nothing left to delete";
}

TEST_F(ManagerTest, AnsweringOpensTheSendersConversationAndHidesTheManager)
{
    Deliver(kMsgCmdPeerRecords, Element("r1", IDS_MSGTYPE_MESSAGE, "hello", "lee@quill.test"));
    ShowWindow(m_Manager, SW_SHOW);
    Select(IDC_MSG_RECEIVED_LIST, 0);
    HWND reply = GetDlgItem(m_Manager, IDM_MGR_OPEN);
    ASSERT_NE(nullptr, reply) << "the preview's reply button carries the open command";
    EXPECT_TRUE(IsWindowVisible(reply));
    SendMessageA(m_Manager, WM_COMMAND, MAKEWPARAM(IDM_MGR_OPEN, BN_CLICKED), reinterpret_cast<LPARAM>(reply));
    HWND conversation = FindDialogWith(IDC_MSG_HISTORY);
    ASSERT_NE(nullptr, conversation) << "a conversation window opened";
    EXPECT_NE(std::string::npos, Text(conversation).find("lee@quill.test")) << Text(conversation);
    EXPECT_FALSE(IsWindowVisible(m_Manager));
    EXPECT_STREQ("1", RDF_GetProperty(FindRecord(MsgStore_GetReceived(), "r1"), "MStatus"));
    DestroyWindow(conversation);
}

TEST_F(ManagerTest, ThePreviewShowsTheRecordItsKindAndItsFiles)
{
    const std::string file = "http://127.0.0.9:7979/File/" + Msg_Base64("C:\\docs\\plan.txt", 16);
    Deliver(kMsgCmdPeerRecords,
            Element("p1", IDS_MSGTYPE_FILEOFFER, "a file", "han@quill.test",
                    "NickName=\"Han\" Attach=\"" + file + "\" FileSize=\"1200\" Used=\"1\"") +
                Element("p2", IDS_MSGTYPE_FILEOFFER, "no file", "han@quill.test",
                        "Attach=\"http://127.0.0.9:7979/Other/x\""));
    struct Case {
        int Row;
        const char* FileName;
        bool FetchEnabled;
    };
    const Case cases[] = {{1, "plan.txt", true}, {0, "", false}};
    for (const Case& c : cases) {
        Select(IDC_MSG_RECEIVED_LIST, c.Row);
        HWND files = GetDlgItem(m_Manager, IDC_MGR_FILES);
        const bool listed = *c.FileName != 0;
        EXPECT_EQ(listed ? 1 : 0, SendMessageA(files, LVM_GETITEMCOUNT, 0, 0)) << "row " << c.Row;
        if (listed) {
            std::vector<std::vector<std::string>> rows;
            EXPECT_EQ(1, Drive_ReadList(files, 1, &rows));
            EXPECT_EQ((std::vector<std::vector<std::string>>{{c.FileName}}), rows);
            EXPECT_EQ(file, MsgMgr_GetSelectedFileUrl(m_Manager));
        }
        HWND fetch = GetDlgItem(m_Manager, IDM_MGR_DOWNLOAD);
        ASSERT_NE(nullptr, fetch) << "row " << c.Row;
        EXPECT_EQ(c.FetchEnabled, IsWindowEnabled(fetch) != 0) << "row " << c.Row;
    }
    char header[256] = "";
    Select(IDC_MSG_RECEIVED_LIST, 1);
    GetDlgItemTextA(m_Manager, IDC_MGR_HEADER, header, sizeof header);
    EXPECT_EQ(std::string("<< ") + Util_GetResString(IDS_MGR_LABEL_FILE, 0) + " >>   Han(han@quill.test)  2026-12-17 10:00",
              header);
}

namespace {

// The text of the preview and the format of its characters.
struct CPreviewText {
    std::string Text;
    CHARFORMAT2A Format;
};

CPreviewText PreviewText(HWND manager)
{
    HWND view = GetDlgItem(manager, IDC_MGR_TEXT);
    CPreviewText shown{};
    char text[256] = "";
    GetWindowTextA(view, text, sizeof text);
    shown.Text = text;
    // The characters of the text, without the paragraph mark after them.
    SendMessageA(view, EM_SETSEL, 0, static_cast<LPARAM>(shown.Text.size()));
    shown.Format.cbSize = sizeof shown.Format;
    SendMessageA(view, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&shown.Format));
    return shown;
}

// The preview shows a message as its sender wrote it: face, size, colour
// and effects of the record, the default font where the record has none.
TEST_F(ManagerTest, ThePreviewShowsTheTextInTheSendersFont)
{
    Deliver(kMsgCmdPeerRecords,
            Element("f1", IDS_MSGTYPE_MESSAGE, "plain words") +
                Element("f2", IDS_MSGTYPE_MESSAGE, "styled words", "kim@quill.test",
                        "FEffects=\"3\" FFace=\"Courier New\" FSize=\"14\" FColor=\"255\""));
    struct Case {
        int Row;
        const char* Text;
        const char* Face;
        LONG Height;
        COLORREF Colour;
        DWORD Effects;
    };
    const std::string defaultFace = Util_GetResString(IDS_MSG_FONT_FACE, 0);
    const Case cases[] = {
        {0, "styled words", "Courier New", 280, 255, CFE_BOLD | CFE_ITALIC},
        {1, "plain words", defaultFace.c_str(), 180, 0, 0},
    };
    for (const Case& c : cases) {
        Select(IDC_MSG_RECEIVED_LIST, c.Row);
        const CPreviewText shown = PreviewText(m_Manager);
        EXPECT_EQ(c.Text, shown.Text) << "row " << c.Row;
        EXPECT_STREQ(c.Face, shown.Format.szFaceName) << "row " << c.Row;
        EXPECT_EQ(c.Height, shown.Format.yHeight) << "row " << c.Row;
        EXPECT_EQ(c.Colour, shown.Format.crTextColor) << "row " << c.Row;
        EXPECT_EQ(c.Effects, shown.Format.dwEffects & (CFE_BOLD | CFE_ITALIC)) << "row " << c.Row;
    }
}

}  // namespace
