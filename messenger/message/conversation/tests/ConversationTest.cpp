#include <winsock2.h>

#include "MsgWindowsFixture.h"

#include "ChatApi.h"
#include "ConversationWindow.h"
#include "SendOutcome.h"
#include "MsgConvIds.h"
#include "MsgSendIds.h"
#include "MsgStore.h"
#include "ResString.h"
#include "WindowRegistry.h"
#include "rdflib.h"

#include <richedit.h>

#include <cstdio>

namespace {

using ConversationTest = MsgWindowsTest;

std::string HistoryText(HWND window)
{
    HWND view = GetDlgItem(window, IDC_MSG_HISTORY);
    GETTEXTLENGTHEX length = {GTL_NUMCHARS, CP_ACP};
    const LONG end = static_cast<LONG>(SendMessageA(view, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
    std::vector<char> text(static_cast<size_t>(end) * 2 + 2, '\0');
    TEXTRANGEA range = {{0, end}, text.data()};
    SendMessageA(view, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    return text.data();
}

TEST_F(ConversationTest, OneWindowPerBuddyUntilItCloses)
{
    HWND first = MsgWnd_OpenForBuddy("bob@q.test");
    ASSERT_TRUE(IsWindow(first));
    EXPECT_EQ(first, MsgWnd_OpenForBuddy("bob@q.test"));
    EXPECT_EQ(first, MsgWnd_FindWindow("bob@q.test"));
    EXPECT_EQ("bob@q.test", MsgWnd_GetBuddyId(first));
    HWND other = MsgWnd_OpenForBuddy("carol@q.test");
    EXPECT_NE(first, other);
    EXPECT_EQ(nullptr, MsgWnd_OpenForBuddy(""));

    SendMessageA(first, WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(nullptr, MsgWnd_FindWindow("bob@q.test"));
    DestroyWindow(other);
}

TEST_F(ConversationTest, RecordsReachTheirPeersWindow)
{
    // Kinds that are no conversation never open a window.
    for (const char* type : {"SetInfo", "SYSTEMMESSAGE", "EMAILMESSAGE"}) {
        RDF_Resource notice = Test_MessageRecord("erin@q.test", "me@q.test", "x");
        RDF_SetProperty(notice, "MsgType", type);
        EXPECT_EQ(nullptr, MsgWnd_OpenForRecord(notice, 0, 1, 0)) << type;
    }
    RDF_Resource first = Test_MessageRecord("bob@q.test", "me@q.test", "\xC7\xD1\xB1\xDB first line");
    s_Received = RDF_MakeTempResource();
    RDF_AddChild(s_Received, first);
    HWND window = MsgWnd_OpenForRecord(first, 0, 1, 0);
    ASSERT_TRUE(IsWindow(window));
    EXPECT_NE(std::string::npos, HistoryText(window).find("\xC7\xD1\xB1\xDB first line")) << HistoryText(window);

    RDF_Resource second = Test_MessageRecord("bob@q.test", "me@q.test", "second line");
    EXPECT_EQ(window, MsgWnd_OpenForRecord(second, 0, 0, 0));
    ASSERT_TRUE(Pump([&] { return HistoryText(window).find("second line") != std::string::npos; }))
        << HistoryText(window);
    EXPECT_LT(HistoryText(window).find("first line"), HistoryText(window).find("second line"));
    DestroyWindow(window);
}

TEST_F(ConversationTest, SendComesBackAfterEveryOutcome)
{
    struct Case {
        const char* name;
        LPARAM delivered;
        bool textKept;
        size_t boxes;
    } cases[] = {
        {"delivered", 1, false, 0},
        {"failed", 0, true, 1},
    };
    for (const Case& c : cases) {
        s_Sent.clear();
        s_Delivers["bob@q.test"] = c.delivered;
        s_BoxTexts.clear();
        HWND window = MsgWnd_OpenForBuddy("bob@q.test");
        ASSERT_TRUE(IsWindow(window)) << c.name;
        HWND input = GetDlgItem(window, IDC_MSG_INPUT);
        SetWindowTextA(input, "hello bob");
        SendMessageA(window, WM_COMMAND, IDOK, 0);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, IDOK))) << c.name << ": disabled while sending";
        ASSERT_TRUE(Pump([&] { return IsWindowEnabled(GetDlgItem(window, IDOK)) && s_BoxTexts.size() >= c.boxes; }))
            << c.name;
        ASSERT_EQ(1u, s_Sent.size()) << c.name;
        EXPECT_EQ("hello bob", s_Sent[0].Content) << c.name;
        EXPECT_EQ(c.textKept ? "hello bob" : "", Text(input)) << c.name;
        EXPECT_EQ(0, GetWindowLongA(input, GWL_STYLE) & ES_READONLY) << c.name;
        if (c.boxes)
            EXPECT_NE(std::string::npos, s_BoxTexts[0].find("bob")) << c.name << ": " << s_BoxTexts[0];
        DestroyWindow(window);
    }
}

TEST_F(ConversationTest, AFailedSendIsMarkedInTheSentListAndItsWindow)
{
    RDF_Resource record = Test_MessageRecord("me@q.test", "bob@q.test", "did it arrive?");
    RDF_SetProperty(record, "MStatus", "0");
    s_SentList = RDF_MakeTempResource();
    RDF_AddChild(s_SentList, record);
    const std::string id = RDF_GetResourceId(record);
    HWND window = MsgWnd_OpenForBuddy("bob@q.test");
    ASSERT_TRUE(IsWindow(window));
    const std::string notice = Util_GetResString(IDS_MSG_NOT_DELIVERED, 0);
    EXPECT_EQ(std::string::npos, HistoryText(window).find(notice));

    MsgWnd_OnSendOutcome(nullptr, "bob@q.test", id.c_str(), 1);
    EXPECT_STREQ("0", RDF_GetProperty(record, "MStatus"));
    EXPECT_EQ(0, s_SavedSent);

    MsgWnd_OnSendOutcome(nullptr, "bob@q.test", id.c_str(), 0);
    EXPECT_STREQ("2", RDF_GetProperty(record, "MStatus"));
    EXPECT_EQ(1, s_SavedSent);
    EXPECT_NE(std::string::npos, HistoryText(window).find(notice)) << HistoryText(window);
    DestroyWindow(window);

    // The mark stays with the record the next time it is shown.
    window = MsgWnd_OpenForBuddy("bob@q.test");
    const std::string text = HistoryText(window);
    EXPECT_LT(text.find("did it arrive?"), text.find(notice)) << text;
    DestroyWindow(window);
}

// A memo from a chat channel's user opens that user's conversation in the
// channel; a line typed there that the channel cannot take goes the
// ordinary way, once; a delivery notice ends the channel.
TEST_F(ConversationTest, AChatMemoTurnsTheConversationToItsChannelUntilANoticeEndsIt)
{
    // The program's windows read the message store's received records.
    s_Received = MsgStore_GetReceived();
    _CHAT_MESSAGE memo = {1, "Me", "CH", "12", "kim@q.test", "Kimmy", "Gulim", 10, 0, 0, "memo line"};
    Msg_ShowChatMemo(&memo);
    HWND window = MsgWnd_FindWindow("kim@q.test");
    ASSERT_TRUE(window && IsWindow(window));
    char title[256];
    snprintf(title, sizeof title, Util_GetResString(IDS_MSG_CHAT_TITLE, 0), "Kimmy");
    EXPECT_EQ(title, Text(window));
    ASSERT_TRUE(Pump([&] { return HistoryText(window).find("memo line") != std::string::npos; }))
        << HistoryText(window);

    HWND input = GetDlgItem(window, IDC_MSG_INPUT);
    SetWindowTextA(input, "reply");
    SendMessageA(window, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(Pump([&] { return IsWindowEnabled(GetDlgItem(window, IDOK)) && !s_Sent.empty(); }));
    ASSERT_EQ(1u, s_Sent.size()) << "no chat connection: the ordinary send, once";
    EXPECT_EQ("kim@q.test", s_Sent[0].Id);
    EXPECT_EQ("reply", s_Sent[0].Content);

    for (int kind : {3, 4}) {
        _CHAT_MESSAGE notice = memo;
        notice.Kind = kind;
        Msg_ShowChatMemo(&notice);
        const std::string line = Util_GetResString(kind == 3 ? IDS_MSG_CHAT_ENDED : IDS_MSG_CHAT_GONE, 0);
        EXPECT_NE(std::string::npos, HistoryText(window).find(line)) << kind << ": " << HistoryText(window);
    }
    _CHAT_MESSAGE stranger = memo;
    stranger.Kind = 3;
    stranger.UserId = "nobody@q.test";
    Msg_ShowChatMemo(&stranger);
    EXPECT_EQ(nullptr, MsgWnd_FindWindow("nobody@q.test")) << "a notice opens no window";
    DestroyWindow(window);
}

}  // namespace
