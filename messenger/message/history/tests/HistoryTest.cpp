#include "MsgHistory.h"
#include "ChatChannel.h"
#include "MsgCoreLink.h"
#include "MsgOrder.h"
#include "RecordKinds.h"

#include "Base64.h"
#include "MsgConvIds.h"
#include "MessageIds.h"
#include "ResString.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <richedit.h>

#include <string>
#include <vector>

namespace {

std::string B64(const std::string& text)
{
    std::vector<char> out(Base64_EncodedSize(text.size()));
    Base64_Encode(text.data(), text.size(), out.data());
    return out.data();
}

std::string Type(UINT id)
{
    return Util_GetResString(id, 0);
}

// One record per attribute text, in a document of its own.
RDF_Resource Record(const std::string& attributes)
{
    static int serial = 0;
    const std::string id = "http://127.0.0.1/hist" + std::to_string(++serial);
    const std::string text = "<RDF:RDF>\n<Topic id=\"ResultList\">\n<child href=\"" + id + "#r\" " + attributes +
                             "/>\n</Topic>\n</RDF:RDF>\n";
    return RDF_GetFirstResult(RDF_MakeResource(id.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size())));
}

std::string Received(const std::string& extra, const std::string& type = Type(IDS_MSGTYPE_MESSAGE))
{
    return "Fromid=\"bob@q.test\" NickName=\"Bob\" Time=\"2026-12-17 10:00\" MsgType=\"" + type + "\" " + extra;
}

class HistoryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RDFLib_Initialize();
        LoadLibraryA("riched20.dll");
    }

    void SetUp() override
    {
        view = CreateWindowExA(0, "RichEdit20A", "", WS_POPUP | ES_MULTILINE | ES_READONLY | WS_VSCROLL, 0, 0, 400,
                               300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, view);
        history = new CMsgHistory(view);
    }

    void TearDown() override
    {
        delete history;
        DestroyWindow(view);
        MsgCore_Install(nullptr);
    }

    std::string Range(LONG from, LONG to) const
    {
        std::vector<char> text(static_cast<size_t>(to - from) * 2 + 2, '\0');
        TEXTRANGEA range = {{from, to}, text.data()};
        SendMessageA(view, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
        return text.data();
    }

    std::string All() const { return Range(0, history->GetTextLength()); }

    bool IsLinkText(LONG from, LONG to) const
    {
        CHARRANGE range = {from, to};
        SendMessageA(view, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
        CHARFORMAT2A format{};
        format.cbSize = sizeof format;
        format.dwMask = CFM_LINK;
        SendMessageA(view, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        return (format.dwMask & CFM_LINK) && (format.dwEffects & CFE_LINK);
    }

    HWND view = nullptr;
    CMsgHistory* history = nullptr;
};

TEST_F(HistoryTest, OnlyWebAddressesFromAPeerBecomeLinks)
{
    struct Case {
        const char* attach;
        const char* link;  // the text of the one link, or null for none
    } cases[] = {
        {"http://example.com/page", "http://example.com/page"},
        {"https://example.com/a b", "https://example.com/a"},
        {"bob@q.test carol@q.test", nullptr},
        {"javascript:alert(1)", nullptr},
        {"file:///C:/Windows/system32/calc.exe", nullptr},
        {"%HOMEPAGE%", nullptr},
        {"quill://room?id=1", nullptr},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        RDF_Resource record = Record(Received("Content=\"" + B64("hello") + "\" Attach=\"" + c.attach + "\""));
        ASSERT_TRUE(history->ShowRecord(record, nullptr, false, false)) << c.attach;
        EXPECT_NE(std::string::npos, All().find(c.attach)) << c.attach << " in " << All();
        if (!c.link) {
            EXPECT_TRUE(history->GetLinks().empty()) << c.attach;
            continue;
        }
        ASSERT_EQ(1u, history->GetLinks().size()) << c.attach;
        const MsgHistLink& link = history->GetLinks()[0];
        EXPECT_EQ(LINK_WEB, link.Kind) << c.attach;
        EXPECT_EQ(c.link, Range(link.CpMin, link.CpMax)) << c.attach;
        EXPECT_TRUE(IsLinkText(link.CpMin, link.CpMax)) << c.attach;
    }
}

TEST_F(HistoryTest, FileOfferListsEachFileWithItsLink)
{
    const std::string first = "http://10.0.0.2:7979/File/" + B64("C:\\docs\\report.txt");
    const std::string second = "http://10.0.0.2:7979/File/" + B64("C:\\\xC7\xD1\xB1\xDB\\photo.jpg");
    const std::string noFilePath = "http://10.0.0.2:7979/Other/" + B64("C:\\x.txt");
    RDF_Resource record = Record(Received("Content=\"" + B64("files") + "\" Attach=\"" + first +
                                              "\" MFCnt=\"3\" MFName0=\"" + first + "\" MFSize0=\"10\" MFName1=\"" +
                                              noFilePath + "\" MFSize1=\"5\" MFName2=\"" + second +
                                              "\" MFSize2=\"2048\"",
                                          Type(IDS_MSGTYPE_FILEOFFER)));
    ASSERT_TRUE(history->ShowRecord(record, nullptr, false, false));
    const std::string text = All();
    EXPECT_NE(std::string::npos, text.find(Util_GetResString(IDS_MSG_FILES_HEAD, 0))) << text;
    EXPECT_NE(std::string::npos, text.find("report.txt(10) ")) << text;
    EXPECT_NE(std::string::npos, text.find("photo.jpg(2048) ")) << text;
    EXPECT_EQ(std::string::npos, text.find("x.txt")) << text;
    ASSERT_EQ(2u, history->GetLinks().size());
    EXPECT_EQ(0, history->GetLinks()[0].Index);
    EXPECT_EQ(2, history->GetLinks()[1].Index);
    for (const MsgHistLink& link : history->GetLinks()) {
        EXPECT_EQ(LINK_FILE, link.Kind);
        EXPECT_EQ(Util_GetResString(IDS_MSG_FILE_LINK, 0), Range(link.CpMin, link.CpMax));
    }
}

std::string g_Downloaded;
int Download(const char* url, const char* sender)
{
    g_Downloaded = std::string(url) + " from " + sender;
    return 1;
}
std::string g_Joined;
int Join(const char* room)
{
    g_Joined = room;
    return 1;
}

TEST_F(HistoryTest, FollowingLinksRunsTheirActionsAndUsesUpInvitations)
{
    MSGCORELINK link = {};
    link.OpenDownload = Download;
    link.JoinRoom = Join;
    MsgCore_Install(&link);
    const std::string file = "http://10.0.0.2:7979/File/" + B64("C:\\a.txt");
    RDF_Resource offer = Record(Received("Content=\"" + B64("f") + "\" Attach=\"" + file + "\" MFCnt=\"1\" MFName0=\"" +
                                             file + "\" MFSize0=\"1\"",
                                         Type(IDS_MSGTYPE_FILEOFFER)));
    RDF_Resource invite = Record(Received("Content=\"" + B64("come") + "\" Attach=\"ppcp://10.0.0.2:9000/?roomid=7\"",
                                          Type(IDS_MSGTYPE_INVITATION)));
    RDF_Resource usedInvite = Record(Received(
        "Content=\"" + B64("old") + "\" Attach=\"ppcp://10.0.0.2:9000/?roomid=6\" Used=\"1\"", Type(IDS_MSGTYPE_INVITATION)));
    ASSERT_TRUE(history->ShowRecord(offer, nullptr, false, false));
    ASSERT_TRUE(history->ShowRecord(usedInvite, nullptr, false, false));
    ASSERT_TRUE(history->ShowRecord(invite, nullptr, false, false));
    ASSERT_EQ(2u, history->GetLinks().size()) << "the used invitation has no link";

    const MsgHistLink fileLink = history->GetLinks()[0];
    EXPECT_TRUE(history->FollowLink(fileLink.CpMin, fileLink.CpMax, "bob@q.test", nullptr));
    EXPECT_EQ(file + " from bob@q.test", g_Downloaded);

    const MsgHistLink inviteLink = history->GetLinks()[1];
    EXPECT_EQ(LINK_INVITE, inviteLink.Kind);
    EXPECT_TRUE(history->FollowLink(inviteLink.CpMin, inviteLink.CpMax, "bob@q.test", nullptr));
    EXPECT_EQ("ppcp://10.0.0.2:9000/?roomid=7", g_Joined);
    EXPECT_STREQ("1", RDF_GetProperty(invite, "Used"));
    EXPECT_FALSE(IsLinkText(inviteLink.CpMin, inviteLink.CpMax));
    EXPECT_EQ(nullptr, history->FindLink(inviteLink.CpMin, inviteLink.CpMax));
    EXPECT_FALSE(history->FollowLink(inviteLink.CpMin, inviteLink.CpMax, "bob@q.test", nullptr));
}

TEST_F(HistoryTest, RecordsAtTheTopKeepEarlierLinksOnTheirText)
{
    RDF_Resource withLink = Record(Received("Content=\"" + B64("see") + "\" Attach=\"http://example.com/x\""));
    ASSERT_TRUE(history->ShowRecord(withLink, nullptr, false, false));
    ASSERT_EQ(1u, history->GetLinks().size());
    RDF_Resource older = Record(Received("Content=\"" + B64("\xC7\xD1\xB1\xDB older text") + "\""));
    ASSERT_TRUE(history->ShowRecord(older, nullptr, false, true));
    ASSERT_EQ(1u, history->GetLinks().size());
    const MsgHistLink& link = history->GetLinks()[0];
    EXPECT_EQ("http://example.com/x", Range(link.CpMin, link.CpMax));
    EXPECT_LT(All().find("older text"), All().find("see")) << All();
}

TEST_F(HistoryTest, WhatIsShownOfARecord)
{
    struct Case {
        const char* name;
        std::string attributes;
        bool sent;
        bool shown;
        std::string text;  // must appear when shown; one ending in CR must end the view
    } cases[] = {
        {"sent without content", "Toid=\"bob@q.test\" MsgType=\"" + Type(IDS_MSGTYPE_MESSAGE) + "\" Content=\"\"", true,
         false, ""},
        {"received chat request without content", Received("Content=\"\"", Type(IDS_MSGTYPE_CHATREQUEST)), false,
         true, Util_GetResString(IDS_MSG_CHAT_LINK, 0)},
        {"presence notice", Received("Content=\"" + B64("x") + "\"", "SetInfo"), false, false, ""},
        {"one line break dropped", Received("Content=\"" + B64("end\r\n") + "\""), false, true, "end\r"},
        {"two line breaks keep one", Received("Content=\"" + B64("end\r\n\r\n") + "\""), false, true, "end\r\r"},
        {"header", Received("Content=\"" + B64("hi") + "\""), false, true, "Bob - 12-17 10:00\t"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        EXPECT_EQ(c.shown, history->ShowRecord(Record(c.attributes), nullptr, c.sent, false)) << c.name;
        const std::string all = All();
        if (c.shown && c.text.back() == '\r')
            EXPECT_TRUE(all.size() >= c.text.size() && all.compare(all.size() - c.text.size(), c.text.size(), c.text) == 0)
                << c.name << ": " << all;
        else if (c.shown)
            EXPECT_NE(std::string::npos, all.find(c.text)) << c.name << ": " << all;
        else
            EXPECT_EQ("", All()) << c.name;
    }
}

// The channel a conversation window was told of, as "service/category".
std::vector<std::string> g_Channels;

LRESULT CALLBACK ConversationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == kMsgWndChatChannel && lParam) {
        const CMsgChatChannel* channel = reinterpret_cast<const CMsgChatChannel*>(lParam);
        g_Channels.push_back(std::string(channel->ServId) + "/" + channel->CatId);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A shown record that came through a chat channel takes its conversation
// into that channel; one that names no whole channel leaves it as it is.
TEST_F(HistoryTest, ARecordFromAChatChannelTakesItsConversationThere)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = ConversationProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "HistoryTestConversation";
    RegisterClassA(&windowClass);
    HWND conversation = CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, conversation);
    HWND view = CreateWindowExA(0, "RichEdit20A", "", WS_CHILD | ES_MULTILINE | ES_READONLY, 0, 0, 400, 300,
                                conversation, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, view);
    const std::string text = "Content=\"" + B64("hi") + "\" ";
    const struct {
        const char* Name;
        std::string Attributes;
        const char* Channel;  // null: none
    } cases[] = {
        {"a chat line", Received(text + "IsChatMsg=\"1\" ChatServiceID=\"S1\" ChatCategoryID=\"C7\""), "S1/C7"},
        {"no category", Received(text + "IsChatMsg=\"1\" ChatServiceID=\"S1\""), nullptr},
        {"not a chat line", Received(text + "IsChatMsg=\"0\" ChatServiceID=\"S1\" ChatCategoryID=\"C7\""), nullptr},
        {"a kind no view shows", Received(text + "IsChatMsg=\"1\" ChatServiceID=\"S1\" ChatCategoryID=\"C7\"", "SetInfo"),
         nullptr},
    };
    for (const auto& c : cases) {
        g_Channels.clear();
        CMsgHistory shown(view);
        shown.ShowRecord(Record(c.Attributes), nullptr, false, false);
        EXPECT_EQ(c.Channel ? std::vector<std::string>{c.Channel} : std::vector<std::string>{}, g_Channels) << c.Name;
    }
    DestroyWindow(conversation);
}

TEST_F(HistoryTest, BuddyHistoryShowsTheNewestEightyOldestFirst)
{
    // Containers of the store: newest first. 60 received and 60 sent for
    // bob, interleaved in time, plus records of others and other kinds.
    std::string received = "<RDF:RDF>\n<Topic id=\"ResultList\">\n";
    std::string sent = received;
    for (int i = 119; i >= 0; --i) {
        char time[32];
        snprintf(time, sizeof time, "%d:%d", 1000 + i, i);
        const std::string content = B64("m" + std::to_string(i));
        const std::string type = Type(IDS_MSGTYPE_MESSAGE);
        if (i % 2)
            received += "<child href=\"r" + std::to_string(i) + "\" Fromid=\"bob@q.test\" MsgType=\"" + type +
                        "\" Time=\"2026-12-17 10:00\" HiddenTime=\"" + time + "\" Content=\"" + content + "\"/>\n";
        else
            sent += "<child href=\"s" + std::to_string(i) + "\" Toid=\"bob@q.test\" MsgType=\"" + type +
                    "\" Time=\"2026-12-17 10:00\" HiddenTime=\"" + time + "\" Content=\"" + content + "\"/>\n";
        if (i % 10 == 0) {
            received += "<child href=\"x" + std::to_string(i) + "\" Fromid=\"carol@q.test\" MsgType=\"" + type +
                        "\" HiddenTime=\"" + time + "\" Content=\"" + B64("carol") + "\"/>\n";
            received += "<child href=\"y" + std::to_string(i) + "\" Fromid=\"bob@q.test\" MsgType=\"SetInfo\"" +
                        " HiddenTime=\"" + time + "\" Content=\"" + B64("status") + "\"/>\n";
        }
    }
    received += "</Topic>\n</RDF:RDF>\n";
    sent += "</Topic>\n</RDF:RDF>\n";
    RDF_Resource receivedList =
        RDF_GetResultList(RDF_MakeResource("http://127.0.0.1/rcv", received.c_str(), received.size()));
    RDF_Resource sentList = RDF_GetResultList(RDF_MakeResource("http://127.0.0.1/snt", sent.c_str(), sent.size()));
    EXPECT_EQ(kHistMaxRecords, history->LoadBuddyHistory(nullptr, "bob@q.test", receivedList, sentList));
    const std::string text = All();
    EXPECT_EQ(std::string::npos, text.find("carol"));
    EXPECT_EQ(std::string::npos, text.find("status"));
    EXPECT_EQ(std::string::npos, text.find("\rm39\r")) << "older than the newest 80";
    size_t last = 0;
    for (int i = 40; i < 120; ++i) {
        const size_t at = text.find("\rm" + std::to_string(i) + "\r");
        ASSERT_NE(std::string::npos, at) << "m" << i;
        EXPECT_LT(last, at) << "m" << i << " out of order";
        last = at;
    }
}

TEST(RecordOrderTest, HiddenTimeThenTimeDecide)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"HiddenTime=\"100:2\"", "HiddenTime=\"100:10\"", -1},
        {"HiddenTime=\"101:0\"", "HiddenTime=\"100:10\"", 1},
        {"Time=\"2026-12-17 10:01\"", "Time=\"2026-12-17 10:00\"", 1},
        {"HiddenTime=\"100:2\" Time=\"2026-12-17 09:00\"", "Time=\"2026-12-17 10:00\"", -1},
        {"Time=\"\"", "Time=\"2026-12-17 10:00\"", 0},
    };
    RDFLib_Initialize();
    for (const Case& c : cases) {
        const int result = Msg_CompareTime(Record(c.a), Record(c.b));
        EXPECT_EQ(c.sign, (result > 0) - (result < 0)) << c.a << " vs " << c.b;
    }
    EXPECT_EQ(1, Msg_CompareTime(Record("Time=\"x\""), nullptr));
    EXPECT_EQ(-1, Msg_CompareTime(nullptr, Record("Time=\"x\"")));
}

}  // namespace
