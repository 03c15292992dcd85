// Arriving records through the message window and the dispatch: server
// items made into records of their own, duplicates, blocked senders, the
// first batch of a login, invitations without a handshake, and what is
// stored and opened while the store loads.
#include "ChatHandshake.h"
#include "MainState.h"
#include "MsgDispatch.h"
#include "MsgLink.h"
#include "MsgRecord.h"
#include "MsgSend.h"
#include "MsgStore.h"
#include "MsgTypes.h"
#include "MsgWindow.h"
#include "OptionStore.h"
#include "Session.h"
#include "TempProgramFolder.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> g_Opened;
std::vector<std::string> g_Joined;
std::vector<std::string> g_Applied;   // params of the presence notices applied
std::vector<std::string> g_Refreshed; // senders whose presence was asked for

void RecordApplied(RDF_Resource record)
{
    g_Applied.push_back(RDF_GetProperty(record, "MsgParam"));
}

void RecordRefresh(const char* sender)
{
    g_Refreshed.push_back(sender);
}

// The lists as the message manager fills them: an add notice shows as a
// row there.
int ListWithNotices(HWND, RDF_Resource record, int)
{
    const char* type = RDF_GetProperty(record, "MsgType");
    return (type && strcmp(type, "SetInfo") == 0) || Msg_IsListedType(type);
}

HWND RecordOpen(RDF_Resource record, int, int)
{
    g_Opened.push_back(RDF_GetResourceUrl(record));
    return nullptr;
}

void RecordJoin(RDF_Resource, const char* room)
{
    g_Joined.push_back(room);
}

unsigned g_Run;

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RDFLib_Initialize();
        m_Folder.reset(new CTempProgramFolder());
        g_Session.SetCredentials(("disp" + std::to_string(++g_Run)).c_str(), "");
        MSGLINK link = {};
        link.OpenForRecord = RecordOpen;
        link.JoinOneToOneRoom = RecordJoin;
        link.ApplyPresenceNotice = RecordApplied;
        link.RefreshSenderPresence = RecordRefresh;
        link.AddReceivedRow = ListWithNotices;
        MsgLink_Install(&link);
        g_Opened.clear();
        g_Joined.clear();
        g_Applied.clear();
        g_Refreshed.clear();
        RDF_RemoveChildren(MsgStore_GetReceived());
        RDF_SetProperty(RDF_GetResource(RDFLib_GetDB(), "QP:PrivacyList", 1), "Option", "AllowAllUsers");
        MsgMgr_SetSaveDelay(0);
        m_Window = MsgMgr_Create(nullptr);
        MsgStore_Load(m_Window);
    }
    void TearDown() override
    {
        MsgMgr_Destroy();
        MsgMgr_SetSaveDelay(kMsgDefaultSaveDelayMs);
        g_Session.ClearCredentials();
        m_Folder.reset();
    }

    // A reply document as a server or a peer sends it, handed to the window.
    void Deliver(WPARAM command, const std::string& children)
    {
        const std::string base = "http://server.test/batch" + std::to_string(++m_Batch);
        const std::string text = Msg_WrapResultList(children);
        RDF_Resource reply = RDF_MakeResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
        ASSERT_NE(nullptr, reply);
        SendMessageA(m_Window, WM_COMMAND, command, reinterpret_cast<LPARAM>(reply));
    }

    static std::string Record(const std::string& id, const std::string& type, const std::string& from = "kim@quill.test",
                              const std::string& extra = "")
    {
        return "<child href=\"http://peer.test/" + id + "\" Fromid=\"" + from + "\" MsgType=\"" + type
            + "\" Content=\"aGk=\" " + extra + " />\n";
    }

    static std::vector<RDF_Resource> Received()
    {
        std::vector<RDF_Resource> records;
        RDF_Cursor children = RDF_GetChildren(MsgStore_GetReceived());
        while (RDF_Resource child = RDF_Next(children))
            records.push_back(child);
        RDF_DisposeCursor(children);
        return records;
    }

    std::string StoreText(const char* extension) const
    {
        return Test_ReadFile(m_Folder->File("logs\\disp" + std::to_string(g_Run) + extension));
    }

    // A burst: each record a batch of its own from a peer, each echo a
    // sent record of its own; every command is handled.
    void Burst(const std::string& prefix, int count)
    {
        for (int i = 0; i < count; ++i) {
            Deliver(kMsgCmdPeerRecords, Record(prefix + "r" + std::to_string(i), "MESSAGE"));
            const std::string echo = "<child href=\"" + prefix + "s" + std::to_string(i) + "\" Fromid=\"me@quill.test\" "
                "Toid=\"kim@quill.test\" MsgType=\"MESSAGE\" Content=\"aGk=\" />";
            ASSERT_EQ(1, Msg_EchoSent(echo.c_str()));
        }
        MSG message;
        while (PeekMessageA(&message, m_Window, WM_COMMAND, WM_COMMAND, PM_REMOVE))
            DispatchMessageA(&message);
        ASSERT_EQ(static_cast<size_t>(count), RDF_CountChildren(MsgStore_GetSent()));
    }

    // Handles the thread's messages until the test holds or the time is up.
    template <typename Test> static bool PumpUntil(Test test, DWORD timeoutMs)
    {
        const DWORD start = GetTickCount();
        while (!test()) {
            if (GetTickCount() - start >= timeoutMs)
                return false;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&message);
        }
        return true;
    }

    static int Count(const std::string& text, const std::string& prefix, char kind, int count)
    {
        int found = 0;
        for (int i = 0; i < count; ++i)
            found += text.find(prefix + kind + std::to_string(i) + "\"") != std::string::npos ? 1 : 0;
        return found;
    }

    std::unique_ptr<CTempProgramFolder> m_Folder;
    HWND m_Window = nullptr;
    int m_Batch = 0;
};

TEST_F(DispatchTest, OfflineItemsOfOneBatchStayApart)
{
    Deliver(kMsgCmdServerBatch, "<child href=\"i1\" From=\"kim\" Message=\"7ZWY64KY\" />\n"
                                "<child href=\"i2\" From=\"kim\" Message=\"65GQ\" />\n"
                                "<child href=\"i3\" From=\"lee\" Subject=\"note\" />\n"
                                "<child href=\"i4\" From=\"lee\" />\n");
    const std::vector<RDF_Resource> got = Received();
    ASSERT_EQ(3u, got.size()) << "the item without text is dropped, the rest kept apart";
    EXPECT_STREQ("bm90ZQ==", RDF_GetProperty(got[0], "Content")) << "a subject only becomes the content";
    EXPECT_STREQ("65GQ", RDF_GetProperty(got[1], "Content"));
    EXPECT_STREQ("7ZWY64KY", RDF_GetProperty(got[2], "Content"));
    for (RDF_Resource r : got) {
        EXPECT_STREQ("MESSAGE", RDF_GetProperty(r, "MsgType"));
        EXPECT_STREQ("1", RDF_GetProperty(r, "Used")) << "the first batch of a login is not live";
    }
    EXPECT_NE(std::string::npos, StoreText(".rcv").find("65GQ"))
        << "the received store was saved";
}

TEST_F(DispatchTest, MailNoticeIsOneRecordPerMail)
{
    const std::string mail = "<child href=\"m\" Folder=\"INBOX\" Subject=\"hello\" msgid=\"abc1\" From=\"x@mail.test\" />\n";
    Deliver(kMsgCmdWebMailBatch, mail);
    Deliver(kMsgCmdWebMailBatch, mail);
    const std::vector<RDF_Resource> got = Received();
    ASSERT_EQ(1u, got.size());
    EXPECT_STREQ("http://daduridu/abc1", RDF_GetResourceUrl(got[0]));
    EXPECT_STREQ("WebMail", RDF_GetProperty(got[0], "EtcType"));
    EXPECT_STREQ("EMAILMESSAGE", RDF_GetProperty(got[0], "MsgType"));
}

TEST_F(DispatchTest, PeerRecordsAreListedOnceAndOffered)
{
    const std::string one = Record("kim1", "MESSAGE");
    Deliver(kMsgCmdPeerRecords, one);
    Deliver(kMsgCmdPeerRecords, one);
    ASSERT_EQ(1u, Received().size()) << "a repeated record is dropped";
    EXPECT_EQ(nullptr, RDF_GetProperty(Received()[0], "Used")) << "a live record stays open";
    EXPECT_EQ(1u, g_Opened.size()) << "offered to the sender's conversation window";
    // A type the lists do not show is announced, not stored.
    Deliver(kMsgCmdPeerRecords, Record("kim2", "NOTHINGWESHOW"));
    EXPECT_EQ(1u, Received().size());
}

TEST_F(DispatchTest, BlockedSendersAreDroppedExceptForNotices)
{
    RDF_SetProperty(RDF_GetResource(RDFLib_GetDB(), "QP:PrivacyList", 1), "Option", "BlockAllUsers");
    Deliver(kMsgCmdPeerRecords, Record("b1", "MESSAGE"));
    EXPECT_TRUE(Received().empty());
    Deliver(kMsgCmdServerBatch, Record("b2", "SYSTEMMESSAGE", "service@quill.test"));
    EXPECT_EQ(1u, Received().size()) << "a system message passes the filter";
}

TEST_F(DispatchTest, OneToOneInvitationsNeedAFreshHandshake)
{
    const std::string invite = Record("c1", "CHAT1TO1INVITE", "kim@quill.test", "Attach=\"ppcp://10.0.0.5:9000/room\"");
    Deliver(kMsgCmdServerBatch, "");  // the login's first batch is done
    Deliver(kMsgCmdPeerRecords, invite);
    EXPECT_TRUE(g_Joined.empty()) << "nobody asked for this chat";
    Msg_NoteChatHandshake("kim@quill.test", GetTickCount());
    Deliver(kMsgCmdPeerRecords, Record("c2", "CHAT1TO1INVITE", "kim@quill.test", "Attach=\"ppcp://10.0.0.5:9000/room\""));
    ASSERT_EQ(1u, g_Joined.size());
    EXPECT_EQ("ppcp://10.0.0.5:9000/room", g_Joined[0]);
    RDF_SetProperty(RDF_GetResource(RDFLib_GetDB(), "QP:PrivacyList", 1), "Option", "BlockAllUsers");
    Msg_NoteChatHandshake("kim@quill.test", GetTickCount());
    Deliver(kMsgCmdPeerRecords, Record("c3", "CHAT1TO1INVITE", "kim@quill.test", "Attach=\"ppcp://10.0.0.5:9000/room\""));
    EXPECT_EQ(1u, g_Joined.size()) << "a blocked sender's invitation is not taken";
}

// A burst of arriving and sent records is not written once per record into
// an ever larger file: both stores wait for their save, which the window's
// end makes when it is still due.
TEST_F(DispatchTest, ABurstWaitsForOneSaveThatTheWindowsEndStillMakes)
{
    const int kRecords = 20;
    MsgMgr_SetSaveDelay(3600 * 1000);
    Burst("w", kRecords);
    ASSERT_EQ(static_cast<size_t>(kRecords), Received().size());
    EXPECT_EQ(0, Count(StoreText(".rcv"), "http://peer.test/w", 'r', kRecords)) << "no save per record";
    EXPECT_EQ(0, Count(StoreText(".snt"), "w", 's', kRecords)) << "no save per echo";
    MsgMgr_Destroy();
    EXPECT_EQ(kRecords, Count(StoreText(".rcv"), "http://peer.test/w", 'r', kRecords));
    EXPECT_EQ(kRecords, Count(StoreText(".snt"), "w", 's', kRecords));
}

// Once the wait is over both stores hold the whole burst, with no logout.
TEST_F(DispatchTest, ABurstIsSavedWhenItsWaitIsOver)
{
    const int kRecords = 5;
    MsgMgr_SetSaveDelay(1);
    Burst("t", kRecords);
    PumpUntil([&] {
        return Count(StoreText(".rcv"), "http://peer.test/t", 'r', kRecords) == kRecords
            && Count(StoreText(".snt"), "t", 's', kRecords) == kRecords;
    }, 20000);
    EXPECT_EQ(kRecords, Count(StoreText(".rcv"), "http://peer.test/t", 'r', kRecords));
    EXPECT_EQ(kRecords, Count(StoreText(".snt"), "t", 's', kRecords));
}

// A store file that a reader holds (the C library opens files without
// sharing their removal) cannot be replaced: the record stays due and is
// saved once the reader lets go, with nothing else arriving meanwhile.
TEST_F(DispatchTest, ASaveThatFailsIsMadeAgainOnceTheFileIsFree)
{
    MsgMgr_SetSaveDelay(1);
    Deliver(kMsgCmdPeerRecords, Record("first", "MESSAGE"));
    const std::string path = m_Folder->File("logs\\disp" + std::to_string(g_Run) + ".rcv");
    ASSERT_TRUE(PumpUntil([&] { return StoreText(".rcv").find("peer.test/first") != std::string::npos; }, 20000));
    FILE* reader = fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, reader);
    Deliver(kMsgCmdPeerRecords, Record("held", "MESSAGE"));
    PumpUntil([] { return false; }, 600);
    EXPECT_EQ(std::string::npos, StoreText(".rcv").find("peer.test/held")) << "the held file was replaced";
    fclose(reader);
    EXPECT_TRUE(PumpUntil([&] { return StoreText(".rcv").find("peer.test/held") != std::string::npos; }, 20000))
        << "the record was never saved";
}

// What the main window's message button was told: its picture and blinking.
std::vector<std::pair<WPARAM, LPARAM>> g_ButtonPictures, g_ButtonBlinks;

LRESULT CALLBACK MessageButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER + 1)
        g_ButtonPictures.push_back({wParam, lParam});
    if (message == WM_USER + 2)
        g_ButtonBlinks.push_back({wParam, lParam});
    return DefWindowProcA(window, message, wParam, lParam);
}

// A message that opens no window shows the new-message picture on the main
// window's message button, which takes the picture's id as its lParam, and
// makes it blink.
TEST_F(DispatchTest, AMessageNoWindowTookLightsTheMessageButton)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = MessageButtonProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "DispatchTestButton";
    RegisterClassA(&windowClass);
    HWND main = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, main);
    CreateWindowExA(0, windowClass.lpszClassName, "", WS_CHILD, 0, 0, 10, 10, main,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(40055)), nullptr, nullptr);
    HWND before = Main_GetWindow();
    Main_SetWindow(main);
    g_ButtonPictures.clear();
    g_ButtonBlinks.clear();
    Deliver(kMsgCmdPeerRecords, Record("lit1", "MESSAGE"));
    Main_SetWindow(before);
    DestroyWindow(main);
    ASSERT_EQ(1u, g_ButtonPictures.size());
    EXPECT_EQ(0u, g_ButtonPictures[0].first) << "no picture in the wParam";
    EXPECT_EQ(static_cast<LPARAM>(Msg_GetBlinkImageId("MESSAGE", nullptr)), g_ButtonPictures[0].second);
    ASSERT_EQ(1u, g_ButtonBlinks.size());
    EXPECT_EQ(1u, g_ButtonBlinks[0].first);
}

// A record that opened no window: the options choose between a conversation
// window of its own and the manager, shown minimised without the focus,
// whose caption then flashes until the user restores it.
TEST_F(DispatchTest, ARecordNoWindowTookShowsTheFlashingManagerUnlessAWindowIsMade)
{
    const struct {
        const char* Name;
        int Popup, Viewer;
        const char* Type;
        bool Manager;  // else a window of its own was asked for
    } cases[] = {
        {"the manager pops up", 1, 2, "MESSAGE", true},
        {"no pop-up, but a conversation type with windows", 0, 2, "MESSAGE", false},
        {"no pop-up, and the manager is the viewer", 0, 1, "MESSAGE", true},
        {"no pop-up, and a system message", 0, 2, "SYSTEMMESSAGE", true},
        {"always a window", 2, 1, "CHATREQUEST", false},
        {"always a window, but a system message", 2, 1, "SYSTEMMESSAGE", true},
    };
    const int popup = Opt_GetPopupMsgMan(), viewer = Opt_GetDefaultMsgViewer();
    int n = 0;
    for (const auto& c : cases) {
        MsgMgr_Destroy();
        m_Window = MsgMgr_Create(nullptr);
        MsgStore_Load(m_Window);
        Opt_SetPopupMsgMan(c.Popup);
        Opt_SetDefaultMsgViewer(c.Viewer);
        g_Opened.clear();
        Deliver(kMsgCmdPeerRecords, Record("pop" + std::to_string(++n), c.Type, "service@quill.test"));
        EXPECT_EQ(c.Manager, IsWindowVisible(m_Window) && IsIconic(m_Window)) << c.Name;
        EXPECT_NE(m_Window, GetForegroundWindow()) << c.Name;
        // Offered to an open window first, then made when no manager shows.
        EXPECT_EQ(c.Manager ? 1u : 2u, g_Opened.size()) << c.Name;
        if (!c.Manager)
            continue;
        SendMessageA(m_Window, WM_TIMER, kMsgMgrFlashTimer, 0);
        EXPECT_EQ(1, MsgMgr_IsFlashing()) << c.Name << ": flashes while minimised";
        ShowWindow(m_Window, SW_RESTORE);
        SendMessageA(m_Window, WM_TIMER, kMsgMgrFlashTimer, 0);
        EXPECT_EQ(0, MsgMgr_IsFlashing()) << c.Name << ": stops once restored";
    }
    Opt_SetPopupMsgMan(popup);
    Opt_SetDefaultMsgViewer(viewer);
}

TEST_F(DispatchTest, RecordsWhileTheStoreLoadsOpenNoWindow)
{
    MsgStore_Reset();
    int opened = 1;
    RDF_Resource record = RDF_GetResource(RDFLib_GetDB(), "http://peer.test/early", 1);
    RDF_SetProperty(record, "MsgType", "MESSAGE");
    RDF_SetProperty(record, "Fromid", "kim@quill.test");
    EXPECT_EQ(1, Msg_DispatchIncoming(m_Window, record, 1, 0, &opened));
    EXPECT_EQ(0, opened);
    EXPECT_EQ(1u, Received().size()) << "listed and stored";
    EXPECT_TRUE(g_Opened.empty()) << "but not offered to a window";
}

TEST_F(DispatchTest, PresenceNoticesApplyWhenLiveAndAddNoticesAreKept)
{
    const auto notice = [](const std::string& id, const std::string& param) {
        return Record(id, "SetInfo", "kim@quill.test", "MsgParam=\"" + param + "\"");
    };
    // What waited at the service: only add and remove notices still count.
    Deliver(kMsgCmdServerBatch, notice("s1", "StatusBusy") + notice("s2", "AddBuddy") + notice("s3", "RemoveBuddy"));
    EXPECT_EQ((std::vector<std::string>{"AddBuddy", "RemoveBuddy"}), g_Applied);
    ASSERT_EQ(1u, Received().size()) << "the add notice alone is kept";
    EXPECT_STREQ("AddBuddy", RDF_GetProperty(Received()[0], "MsgParam"));
    EXPECT_EQ(1u, g_Opened.size()) << "and offered to the sender's window";
    Deliver(kMsgCmdPeerRecords, notice("p1", "StatusBusy"));
    EXPECT_EQ("StatusBusy", g_Applied.back()) << "a live notice applies";
    EXPECT_EQ(1u, Received().size()) << "a status notice is not kept";
    EXPECT_TRUE(g_Refreshed.empty()) << "a notice brings its own presence";
}

TEST_F(DispatchTest, AMessageAsksForTheSendersPresence)
{
    Deliver(kMsgCmdPeerRecords, Record("r1", "MESSAGE", "kim@quill.test") + Record("r2", "MESSAGE", ""));
    EXPECT_EQ(std::vector<std::string>{"kim@quill.test"}, g_Refreshed) << "once, for the one with a sender";
    Deliver(kMsgCmdPeerRecords, Record("r1", "MESSAGE", "kim@quill.test"));
    EXPECT_EQ(1u, g_Refreshed.size()) << "a repeated record asks nothing";
}

}  // namespace
