#include "MsgRows.h"

#include "Base64.h"
#include "BuddyPresenceIds.h"
#include "DriverList.h"
#include "MessageIds.h"
#include "MsgConvIds.h"
#include "MsgLink.h"
#include "MsgListIds.h"
#include "MsgStore.h"
#include "ResString.h"
#include "TempProgramFolder.h"
#include "TextReplace.h"
#include "rdflib.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string B64(const std::string& text)
{
    std::vector<char> out(Base64_EncodedSize(text.size()));
    Base64_Encode(text.data(), text.size(), out.data());
    return out.data();
}

RDF_Resource Record(const std::string& attributes)
{
    static int serial = 0;
    const std::string id = "http://127.0.0.1/row" + std::to_string(++serial);
    const std::string text = "<RDF:RDF>\n<Topic id=\"ResultList\">\n<child href=\"" + id + "#r\" " + attributes +
                             "/>\n</Topic>\n</RDF:RDF>\n";
    return RDF_GetFirstResult(RDF_MakeResource(id.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size())));
}

std::string Type(UINT id)
{
    return std::string("MsgType=\"") + Util_GetResString(id, 0) + "\" ";
}

class MsgRowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RDFLib_Initialize();
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
    }

    void Open(const std::string& resourceInf)
    {
        folder = new CTempProgramFolder(resourceInf);
        manager = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
        for (int id : {IDC_MSG_RECEIVED_LIST, IDC_MSG_SENT_LIST}) {
            HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | LVS_REPORT, 0, 0, 400, 300, manager,
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
            for (int column = 0; column < 6; ++column) {
                LVCOLUMNA title{};
                title.mask = LVCF_WIDTH;
                title.cx = 60;
                SendMessageA(list, LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&title));
            }
        }
    }

    void TearDown() override
    {
        DestroyWindow(manager);
        manager = nullptr;
        delete folder;
        folder = nullptr;
    }

    std::vector<std::string> Row(int listId, int row)
    {
        std::vector<std::vector<std::string>> rows;
        EXPECT_EQ(1, Drive_ReadList(GetDlgItem(manager, listId), 6, &rows));
        if (row >= static_cast<int>(rows.size()))
            return {};
        // The first column holds only the row's picture.
        return std::vector<std::string>(rows[static_cast<size_t>(row)].begin() + 1, rows[static_cast<size_t>(row)].end());
    }

    int Image(int listId, int row)
    {
        LVITEMA item{};
        item.mask = LVIF_IMAGE | LVIF_PARAM;
        item.iItem = row;
        SendMessageA(GetDlgItem(manager, listId), LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        return item.iImage;
    }

    CTempProgramFolder* folder = nullptr;
    HWND manager = nullptr;
};

TEST_F(MsgRowsTest, ReceivedRowsShowSenderReadMarkTimeAndFirstLine)
{
    Open("");
    struct Case {
        std::string attributes;
        int listed;
        int image;
        std::vector<std::string> columns;
    } cases[] = {
        {Type(IDS_MSGTYPE_MESSAGE) + "Fromid=\"bob@q.test\" NickName=\"Bob\" MStatus=\"1\" Time=\"2026-12-17 10:05\" "
             "Content=\"" + B64("first line\r\nsecond") + "\"",
         1, 1, {"bob@q.test", "Bob", "O", "12-17 10:05", "first line"}},
        {Type(IDS_MSGTYPE_MESSAGE) + "From=\"carol\" MStatus=\"0\" Time=\"10:05\" IconType=\"LovePropose\"", 1, 11,
         {"carol", "", "X", "10:05", ""}},
        {Type(IDS_MSGTYPE_MAILNOTICE) + "Fromid=\"mail@q.test\" DecodedContent=\"new mail\"", 1, 5,
         {"mail@q.test", "", "X", "", "new mail"}},
        {"MsgType=\"SetInfo\" Fromid=\"bob@q.test\"", 0, -1, {}},
        {"MsgType=\"SetInfo\" MsgParam=\"RemoveBuddy\" Fromid=\"bob@q.test\"", 0, -1, {}},
        {Type(IDS_MSGTYPE_MESSAGE) + "Content=\"" + B64("no sender") + "\"", 0, -1, {}},
        {"Fromid=\"bob@q.test\"", 0, -1, {}},
    };
    int rows = 0;
    for (const Case& c : cases) {
        RDF_Resource record = Record(c.attributes);
        EXPECT_EQ(c.listed, Msg_AddReceivedRow(manager, record, rows)) << c.attributes;
        if (!c.listed)
            continue;
        EXPECT_EQ(c.image, Image(IDC_MSG_RECEIVED_LIST, rows)) << c.attributes;
        EXPECT_EQ(c.columns, Row(IDC_MSG_RECEIVED_LIST, rows)) << c.attributes;
        ++rows;
    }
}

TEST_F(MsgRowsTest, SentRowsNameTheRecipientAndMarkAFailedDelivery)
{
    Open("");
    RDF_Resource delivered = Record(Type(IDS_MSGTYPE_FILEOFFER) + "Toid=\"dave@q.test\" ToNickName=\"Dave\" "
                                    "Time=\"2026-12-17 10:05\" MStatus=\"0\" Content=\"" + B64("report") + "\"");
    RDF_Resource failed = Record(Type(IDS_MSGTYPE_MESSAGE) + "Toid=\"erin@q.test\" Time=\"2026-12-17 10:06\" "
                                 "MStatus=\"2\" Content=\"" + B64("\xC7\xD1\xB1\xDB") + "\"");
    ASSERT_EQ(1, Msg_AddSentRow(manager, delivered, 0));
    ASSERT_EQ(1, Msg_AddSentRow(manager, failed, 1));
    EXPECT_EQ(4, Image(IDC_MSG_SENT_LIST, 0));
    EXPECT_EQ((std::vector<std::string>{"dave@q.test", "Dave", "12-17 10:05", "report", ""}),
              Row(IDC_MSG_SENT_LIST, 0));
    const std::string mark = Util_GetResString(IDS_MSG_NOT_DELIVERED, 0);
    EXPECT_EQ((std::vector<std::string>{"erin@q.test", "", "12-17 10:06", mark + " \xC7\xD1\xB1\xDB", ""}),
              Row(IDC_MSG_SENT_LIST, 1));
    EXPECT_EQ(2, Msg_GetReadState(failed));
}

std::vector<RDF_Resource> g_OfferedSent;

HWND RecordSentOffer(RDF_Resource record)
{
    g_OfferedSent.push_back(record);
    return nullptr;
}

// A line sent from a send dialog or the conversation window shows in the
// recipient's open conversation; the records of the store's load do not.
TEST_F(MsgRowsTest, ASentRowIsOfferedToTheConversationOnceTheStoreHasLoaded)
{
    Open("");
    MSGLINK link = {};
    link.OpenForSentRecord = RecordSentOffer;
    MsgLink_Install(&link);
    g_OfferedSent.clear();
    MsgStore_Reset();
    RDF_Resource stored = Record(Type(IDS_MSGTYPE_MESSAGE) + "Toid=\"dave@q.test\" Time=\"2026-12-17 10:05\"");
    ASSERT_EQ(1, Msg_AddSentRow(manager, stored, 0));
    EXPECT_TRUE(g_OfferedSent.empty()) << "the store is still loading";

    MsgStore_Load(manager);
    RDF_Resource sent = Record(Type(IDS_MSGTYPE_MESSAGE) + "Toid=\"dave@q.test\" Time=\"2026-12-17 10:06\"");
    RDF_Resource unlisted = Record("MsgType=\"GetInfo\" Toid=\"dave@q.test\"");
    ASSERT_EQ(1, Msg_AddSentRow(manager, sent, 0));
    EXPECT_EQ(0, Msg_AddSentRow(manager, unlisted, 0));
    EXPECT_EQ((std::vector<RDF_Resource>{sent}), g_OfferedSent);
    MsgStore_Reset();
}

TEST_F(MsgRowsTest, TheVrelEditionShowsNoNicknameColumn)
{
    Open("[Default]\r\nName=VREL\r\n");
    RDF_Resource record = Record(Type(IDS_MSGTYPE_MESSAGE) + "Fromid=\"bob@q.test\" NickName=\"Bob\" "
                                 "Time=\"2026-12-17 10:05\" Content=\"" + B64("hi") + "\"");
    ASSERT_EQ(1, Msg_AddReceivedRow(manager, record, 0));
    EXPECT_EQ((std::vector<std::string>{"bob@q.test", "X", "12-17 10:05", "hi", ""}), Row(IDC_MSG_RECEIVED_LIST, 0));
}

std::string Decoded(RDF_Resource record)
{
    std::vector<char> text(strlen(RDF_GetProperty(record, "Content")) + 4, '\0');
    Base64_Decode(RDF_GetProperty(record, "Content"), text.data());
    return text.data();
}

TEST_F(MsgRowsTest, AnAddedNoticeReadsInTheReceiversOwnWords)
{
    struct Case {
        const char* resourceInf;
        bool adderIsBuddy;
        UINT textId;
        bool withDownload;
    } cases[] = {
        {"", true, IDS_NOTICE_ADDED_BY_BUDDY, false},
        {"[Default]\r\nName=REZUVER\r\n", true, IDS_NOTICE_ADDED_BY_BUDDY, false},
        {"", false, IDS_NOTICE_ADDED_FORMAT, true},
        {"[Default]\r\nName=REZUVER\r\n", false, IDS_NOTICE_ADDED_PARTNER, false},
    };
    RDF_Resource root = RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), 1);
    RDF_Resource group = RDF_GetResource(RDFLib_GetDB(), "QP:RowsTestGroup", 1);
    RDF_AddChild(root, group);
    int serial = 0;
    for (const Case& c : cases) {
        Open(c.resourceInf);
        Test_WriteFile(folder->File("config.ini"), "[URL]\r\nDownload=http://get.q.test/quill\r\n");
        const std::string adder = "adder" + std::to_string(++serial) + "@q.test";
        if (c.adderIsBuddy)
            RDF_AddChild(group, RDF_GetBuddyResource(adder.c_str(), 1));
        RDF_Resource record = Record("MsgType=\"SetInfo\" MsgParam=\"" + std::string(Util_GetResString(IDS_NOTICE_ADDED, 0)) +
                                     "\" Fromid=\"" + adder + "\" NickName=\"Mallory\" Time=\"10:07\" Content=\"" +
                                     B64("click http://evil.test/") + "\"");
        ASSERT_EQ(1, Msg_AddReceivedRow(manager, record, 0)) << c.resourceInf;
        const std::string expected = Util_FillTwoTexts(Util_GetResString(c.textId, 1), adder.c_str(),
                                                       c.textId == IDS_NOTICE_ADDED_BY_BUDDY ? adder.c_str()
                                                       : c.withDownload                      ? "http://get.q.test/quill"
                                                                                             : "",
                                                       999);
        EXPECT_EQ(expected, Decoded(record)) << "the store keeps the receiver's text, case " << serial;
        EXPECT_EQ(std::string::npos, expected.find("$(QPNAME)"));
        EXPECT_EQ((std::vector<std::string>{adder, Util_GetResString(IDS_NOTICE_ADDED_NAME, 1), "X", "10:07",
                                            expected.substr(0, expected.find_first_of("\r\n"))}),
                  Row(IDC_MSG_RECEIVED_LIST, 0))
            << "case " << serial;
        TearDown();
    }
    RDF_RemoveChild(root, group);
}

TEST(MsgRowsOrderTest, RecordsCompareByTheirColumn)
{
    RDFLib_Initialize();
    RDF_Resource alice = Record("Fromid=\"Alice@q.test\" Time=\"2026-12-17 10:00\" HiddenTime=\"100:10\" Content=\"" +
                                B64("b text\nmore") + "\"");
    RDF_Resource bob = Record("From=\"bob\" Time=\"2026-12-17 09:00\" HiddenTime=\"100:2\" Content=\"" +
                              B64("A text") + "\"");
    struct Case {
        const char* property;
        int sign;  // of alice against bob, ascending
    } cases[] = {
        {"Content", 1},  // "b text" after "A text", case-blind
        {"Time", 1},     // tick 10 after tick 2 of the same second
        {"From", -1},    // "Alice@q.test" before "bob"
    };
    for (const Case& c : cases) {
        const int up = MsgList_CompareRecords(alice, bob, c.property, true);
        const int down = MsgList_CompareRecords(alice, bob, c.property, false);
        EXPECT_EQ(c.sign, (up > 0) - (up < 0)) << c.property;
        EXPECT_EQ(-c.sign, (down > 0) - (down < 0)) << c.property;
    }
    EXPECT_GT(MsgList_CompareRecords(nullptr, bob, "Time", true), 0);
    EXPECT_GT(MsgList_CompareRecords(nullptr, bob, "Time", false), 0);
    EXPECT_LT(MsgList_CompareRecords(alice, nullptr, "Time", false), 0);
    EXPECT_EQ("line one", Msg_DecodeFirstLine(B64("line one\r\nline two").c_str()));
    EXPECT_EQ("", Msg_DecodeFirstLine(""));
}

}  // namespace
