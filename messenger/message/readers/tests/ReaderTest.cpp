// The unread reader and the list reader: paging, what a page shows of each
// kind, and which records are marked read when a reader closes, also while
// messages keep arriving.
#include "ManagerFixture.h"

#include "MessageIds.h"
#include "MsgCoreLink.h"
#include "MsgMgrPreview.h"
#include "MsgReader.h"
#include "MsgReaderIds.h"
#include "MsgRecord.h"
#include "MsgRows.h"
#include "MsgSendIds.h"
#include "MsgStore.h"
#include "MsgWindow.h"
#include "ResString.h"
#include "rdflib.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Title(int position, int total)
{
    char title[128];
    snprintf(title, sizeof title, Util_GetResString(IDS_READER_TITLE, 0), position, total);
    return title;
}

bool Enabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) != 0;
}

void Click(HWND dialog, int id)
{
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

}  // namespace

class ReaderTest : public ManagerTest {
protected:
    // Three unread messages: u3 first (newest), then u2, u1.
    void DeliverThree()
    {
        Deliver(kMsgCmdPeerRecords, Element("u1", IDS_MSGTYPE_MESSAGE, "one") + Element("u2", IDS_MSGTYPE_MESSAGE, "two") +
                                        Element("u3", IDS_MSGTYPE_MESSAGE, "three"));
    }

    std::string ReadIds()
    {
        std::string ids;
        for (RDF_Resource record : Children(MsgStore_GetReceived())) {
            if (Msg_GetReadState(record) != 1)
                continue;
            const std::string url = RDF_GetResourceUrl(record);
            ids += (ids.empty() ? "" : ",") + url.substr(url.find_last_of('/') + 1);
        }
        return ids;
    }

    // Opens the unread reader, pages next `pages` times, reads the title
    // and closes it.
    std::string Page(int pages, const std::function<void(HWND)>& whileOpen = nullptr)
    {
        HWND reader = nullptr;
        int clicks = 0;
        std::string title;
        RunScript([] { Msg_ShowUnreadReader(nullptr); }, {
            [&] { return (reader = FindDialogWith(IDC_READER_NEXT)) != nullptr; },
            [&] {
                if (whileOpen)
                    whileOpen(reader);
                return true;
            },
            [&] {
                if (clicks == pages)
                    return true;
                SendMessageA(reader, WM_COMMAND, MAKEWPARAM(IDC_READER_NEXT, BN_CLICKED), 0);
                ++clicks;
                return false;
            },
            [&] {
                title = Text(reader);
                Click(reader, IDCANCEL);
                return true;
            },
        });
        return title;
    }
};

TEST_F(ReaderTest, ClosingMarksReadExactlyThePagesShown)
{
    struct Case {
        int NextClicks;
        const char* Title;
        const char* Read;
    };
    const Case cases[] = {
        {0, "1/3", "u3"},
        {1, "2/3", "u3,u2"},
        {2, "3/3", "u3,u2,u1"},
        {5, "3/3", "u3,u2,u1"},  // next at the last page stays there
    };
    for (const Case& c : cases) {
        OpenManager();
        DeliverThree();
        const std::string title = Page(c.NextClicks);
        const int position = c.Title[0] - '0';
        EXPECT_EQ(Title(position, 3), title) << c.NextClicks << " clicks";
        EXPECT_EQ(c.Read, ReadIds()) << c.NextClicks << " clicks";
        EXPECT_NE(std::string::npos, ReceivedStoreText().find("MStatus=\"1\"")) << "the store was saved";
    }
}

TEST_F(ReaderTest, TheFirstPageCanOnlyGoForward)
{
    DeliverThree();
    bool previous = true, next = false;
    std::string title;
    Page(0, [&](HWND reader) {
        previous = Enabled(reader, IDC_READER_PREVIOUS);
        next = Enabled(reader, IDC_READER_NEXT);
        title = Text(reader);
    });
    EXPECT_FALSE(previous);
    EXPECT_TRUE(next);
    EXPECT_EQ(Title(1, 3), title);
}

TEST_F(ReaderTest, MessagesArrivingWhileItIsOpenAreNeitherPagedNorMarked)
{
    Deliver(kMsgCmdPeerRecords, Element("o1", IDS_MSGTYPE_MESSAGE, "old one") + Element("o2", IDS_MSGTYPE_MESSAGE, "old two"));
    int burst = 0;
    const std::string title = Page(1, [&](HWND) {
        // A burst from peers while the user reads: each lands first in the
        // received container, where a count of pages would find it.
        for (int batch = 0; batch < 4; ++batch) {
            std::string children;
            for (int n = 0; n < 3; ++n)
                children += Element("new" + std::to_string(++burst), IDS_MSGTYPE_MESSAGE, "new");
            Deliver(kMsgCmdPeerRecords, children);
        }
    });
    EXPECT_EQ(Title(2, 2), title) << "the reader pages through what was unread when it opened";
    EXPECT_EQ("o2,o1", ReadIds()) << "only the two pages shown are marked";
    EXPECT_EQ(12, MsgStore_CountUnread());
}

TEST_F(ReaderTest, APageShowsItsKindsButtonsAndAttachment)
{
    const std::string file = "http://127.0.0.9:7979/File/" + Msg_Base64("C:\\docs\\plan.txt", 16);
    struct Case {
        const char* Id;
        std::string Element;
        int Button;           // a command its button carries
        bool ButtonEnabled;
        std::string Attachment;  // "" when no line shows
    };
    const Case cases[] = {
        {"k1", Element("k1", IDS_MSGTYPE_CHATREQUEST, "chat?", "kim@quill.test", "Used=\"1\""), 40184, false, ""},
        {"k2", Element("k2", IDS_MSGTYPE_CHATREQUEST, "chat?"), 40184, true, ""},
        {"k3", Element("k3", IDS_MSGTYPE_FILEOFFER, "file", "kim@quill.test", "Attach=\"" + file + "\""), 40186, true,
         "plan.txt"},
        {"k4", Element("k4", IDS_MSGTYPE_FILEOFFER, "file", "kim@quill.test", "Attach=\"" + file + "\" FileSize=\"1200\""),
         40186, true, "plan.txt(1200)"},
        {"k5", Element("k5", IDS_MSGTYPE_FILEOFFER, "file", "kim@quill.test", "Attach=\"http://127.0.0.9/x/y\""), 40186,
         false, ""},
        {"k6", Element("k6", IDS_MSGTYPE_MAILNOTICE, "subject"), 40182, true, ""},
    };
    for (const Case& c : cases) {
        OpenManager();
        Deliver(kMsgCmdPeerRecords, c.Element);
        bool found = false, enabled = false, lineShown = false;
        std::string line;
        Page(0, [&](HWND reader) {
            HWND button = GetDlgItem(reader, c.Button);
            found = button && IsWindowVisible(button);
            enabled = button && IsWindowEnabled(button);
            HWND attach = GetDlgItem(reader, IDC_MGR_ATTACH);
            lineShown = IsWindowVisible(attach) != 0;
            line = Text(attach);
        });
        EXPECT_TRUE(found) << c.Id;
        EXPECT_EQ(c.ButtonEnabled, enabled) << c.Id;
        EXPECT_EQ(!c.Attachment.empty(), lineShown) << c.Id;
        EXPECT_EQ(c.Attachment, line) << c.Id;
    }
}

TEST_F(ReaderTest, TheHeaderNamesTheSenderAsEachReaderDoes)
{
    Deliver(kMsgCmdPeerRecords, Element("m1", IDS_MSGTYPE_MAILFROM, "hi", "kim@quill.test", "NickName=\"Kim\""));
    RDF_Resource record = FindRecord(MsgStore_GetReceived(), "m1");
    ASSERT_NE(nullptr, record);
    // The dispatch keeps a mail-address message's sender in "From".
    const std::string sender = RDF_GetProperty(record, "Fromid");
    const std::string label = std::string("<< ") + Util_GetResString(IDS_MGR_LABEL_MAILFROM, 0) + " >>   ";
    std::string unreadHeader, listHeader;
    char text[256] = "";
    Page(0, [&](HWND reader) {
        GetDlgItemTextA(reader, IDC_MGR_HEADER, text, sizeof text);
        unreadHeader = text;
    });
    HWND reader = nullptr;
    RunScript([&] { Msg_ShowListReader(nullptr, MsgStore_GetReceived()); }, {
        [&] { return (reader = FindDialogWith(IDC_READER_NEXT)) != nullptr; },
        [&] {
            GetDlgItemTextA(reader, IDC_MGR_HEADER, text, sizeof text);
            listHeader = text;
            Click(reader, IDCANCEL);
            return true;
        },
    });
    EXPECT_EQ(label + " " + sender + "  2026-12-17 10:00", unreadHeader);
    EXPECT_EQ(label + "Kim(" + sender + ")  2026-12-17 10:00", listHeader);
}

TEST_F(ReaderTest, TheListReaderOnTheSentTabLeavesDeliveryStatesAlone)
{
    const std::string type = TypeWord(IDS_MSGTYPE_MESSAGE);
    Deliver(kMsgCmdSentEcho,
            "<child href=\"http://me.test/s1\" Toid=\"kim@quill.test\" MsgType=\"" + type + "\" Content=\"aGk=\" MStatus=\"2\" />\n"
            "<child href=\"http://me.test/s2\" Toid=\"lee@quill.test\" MsgType=\"" + type + "\" Content=\"aGk=\" />\n");
    SendMessageA(m_Manager, WM_COMMAND, IDC_MGR_TAB_SENT, 0);
    HWND reader = nullptr;
    std::string title;
    RunScript([&] { SendMessageA(m_Manager, WM_COMMAND, 6032, 0); }, {
        [&] { return (reader = FindDialogWith(IDC_READER_NEXT)) != nullptr; },
        [&] {
            SendMessageA(reader, WM_COMMAND, MAKEWPARAM(IDC_READER_NEXT, BN_CLICKED), 0);
            title = Text(reader);
            Click(reader, IDCANCEL);
            return true;
        },
    });
    EXPECT_EQ(Title(2, 2), title);
    EXPECT_STREQ("2", RDF_GetProperty(FindRecord(MsgStore_GetSent(), "s1"), "MStatus")) << "still undelivered";
    EXPECT_EQ(nullptr, RDF_GetProperty(FindRecord(MsgStore_GetSent(), "s2"), "MStatus"));
}

TEST_F(ReaderTest, ReplyingOpensTheSendDialogForTheSender)
{
    Deliver(kMsgCmdPeerRecords, Element("a1", IDS_MSGTYPE_MESSAGE, "hello", "park@quill.test"));
    HWND reader = nullptr, send = nullptr;
    std::string recipients;
    RunScript([] { Msg_ShowUnreadReader(nullptr); }, {
        [&] { return (reader = FindDialogWith(IDC_READER_NEXT)) != nullptr; },
        [&] {
            Click(reader, 40183);
            return true;
        },
        [&] { return (send = FindDialogWith(IDC_MSG_RECIPIENTS)) != nullptr; },
        [&] {
            recipients = Text(GetDlgItem(send, IDC_MSG_RECIPIENTS));
            PostMessageA(send, WM_COMMAND, IDCANCEL, 0);
            return true;
        },
        [&] { return FindDialogWith(IDC_MSG_RECIPIENTS) == nullptr; },
        [&] {
            Click(reader, IDCANCEL);
            return true;
        },
    });
    EXPECT_NE(std::string::npos, recipients.find("park@quill.test")) << recipients;
}

std::vector<std::string> g_RoomInfoCalls;

void RecordRoomInfo(HWND, const char* chatRoomId, const char* roomText)
{
    g_RoomInfoCalls.push_back(std::string(chatRoomId) + "|" + roomText);
}

TEST_F(ReaderTest, AnInvitationShowsItsRoomsInformation)
{
    MSGCORELINK link = {};
    link.ShowRoomInfo = RecordRoomInfo;
    MsgCore_Install(&link);
    const std::string room = "ppcp://10.0.0.5:6000/?roomid=42&title=tea";
    struct Case {
        const char* Id;
        std::string Extra;
        std::string Call;  // what the link is asked to show
    };
    const Case cases[] = {
        // A server room names its information by id; the main window takes it.
        {"r1", "Attach=\"" + room + "\" ChatRoomID=\"http://chat.test/RoomInfo?x=1#42\"",
         "http://chat.test/RoomInfo?x=1#42|" + room},
        {"r2", "Attach=\"" + room + "\"", "|" + room},
        // The hidden room text holds at most 300 characters.
        {"r3", "Attach=\"" + room + std::string(400, 'x') + "\"", "|" + (room + std::string(400, 'x')).substr(0, 300)},
    };
    for (const Case& c : cases) {
        OpenManager();
        g_RoomInfoCalls.clear();
        Deliver(kMsgCmdPeerRecords, Element(c.Id, IDS_MSGTYPE_INVITATION, "come", "kim@quill.test", c.Extra));
        bool shown = false;
        Page(0, [&](HWND reader) {
            HWND button = GetDlgItem(reader, IDM_MGR_ROOM_INFO);
            shown = button && IsWindowVisible(button) && IsWindowEnabled(button);
            SendMessageA(reader, WM_COMMAND, MAKEWPARAM(IDM_MGR_ROOM_INFO, BN_CLICKED), 0);
        });
        EXPECT_TRUE(shown) << c.Id << ": no room information button";
        EXPECT_EQ(std::vector<std::string>{c.Call}, g_RoomInfoCalls) << c.Id;
    }
    MsgCore_Install(nullptr);
}

TEST_F(ReaderTest, NothingToReadIsSaid)
{
    s_BoxTexts.clear();
    Msg_ShowUnreadReader(nullptr);
    Msg_ShowListReader(nullptr, MsgStore_GetSent());
    ASSERT_EQ(2u, s_BoxTexts.size());
    EXPECT_EQ(Util_GetResString(IDS_READER_NONE_UNREAD, 0), s_BoxTexts[0]);
    EXPECT_EQ(Util_GetResString(IDS_READER_EMPTY_LIST, 0), s_BoxTexts[1]);
}
