// The chat rooms' notification codes (WM_PPCHAT) as the program answers
// them: each code with its record, and the window it opens, the box it
// shows or the message it passes on.
// The loopback server's winsock2.h comes before windows.h.
#include "LoopbackServer.h"

#include "ChatNotify.h"
#include "ChatApi.h"
#include "FortuneIds.h"
#include "MainMessages.h"
#include "NetLib.h"
#include "ProgramLinks.h"
#include "RoomInfoIds.h"
#include "ServiceConfig.h"
#include "Session.h"
#include "SkinRes.h"
#include "TempProgramFolder.h"
#include "rdflib.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// What showed while a code ran: "friend view", "couple view", "room info",
// "box" or nothing; each is closed as it is seen.
std::vector<std::string> g_Seen;
std::set<HWND> g_Closing;

BOOL CALLBACK CloseShown(HWND window, LPARAM)
{
    if (!IsWindowVisible(window) || g_Closing.count(window))
        return TRUE;
    if (HWND list = GetDlgItem(window, IDC_FORTUNE_LIST)) {
        HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
        const LRESULT columns = SendMessageA(header, HDM_GETITEMCOUNT, 0, 0);
        g_Seen.push_back(columns == 6 ? "friend view" : columns == 7 ? "couple view" : "other view");
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    } else if (HWND members = GetDlgItem(window, IDC_ROOMINFO_MEMBERS)) {
        if (SendMessageA(members, LVM_GETITEMCOUNT, 0, 0) == 0)
            return TRUE;
        g_Seen.push_back("room info");
        PostMessageA(window, WM_COMMAND, IDOK, 0);
    } else {
        g_Seen.push_back("box");
        PostMessageA(window, WM_COMMAND, IDNO, 0);
        PostMessageA(window, WM_COMMAND, IDOK, 0);
    }
    g_Closing.insert(window);
    return TRUE;
}

void CALLBACK Watch(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), CloseShown, 0);
}

// Texts that live as long as the record that points at them.
struct CChartRecord {
    std::string Texts[6];
    LONG_PTR Words[7];
    CChartRecord(const char* birth1, const char* birth2)
        : Texts{"minsu@home.net", "Minsu", birth1, "jiyoung@home.net", "Jiyoung", birth2}
    {
        Words[0] = 0;
        for (int i = 0; i < 6; ++i)
            Words[i + 1] = reinterpret_cast<LONG_PTR>(Texts[i].c_str());
    }
};

class ChatNotifyCodesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(RDFLib_Initialize());
        Program_InstallLinks();
        m_Folder.reset(new CTempProgramFolder("[Default]\r\nTitle=Quill\r\n"));
        Config_Forget();
        g_Seen.clear();
        g_Session.SetLoginId("minsu@home.net");
        g_Session.SetNickName("Minsu");
    }
    void TearDown() override { Config_Forget(); }

    std::vector<std::string> Run(WPARAM code, LPARAM lParam, LRESULT expected = 1)
    {
        g_Seen.clear();
        g_Closing.clear();
        const UINT_PTR timer = SetTimer(nullptr, 0, 30, Watch);
        EXPECT_EQ(expected, ChatLink_OnChatNotify(code, lParam)) << code;
        KillTimer(nullptr, timer);
        return g_Seen;
    }

    std::unique_ptr<CTempProgramFolder> m_Folder;
};

using Seen = std::vector<std::string>;

TEST_F(ChatNotifyCodesTest, MembersChartsOpenTheFriendOrCoupleForm)
{
    CChartRecord both("1984070912", "1990031523");
    CChartRecord shortBirth("1984070912", "1990031");
    CChartRecord early("1899070912", "1990031523");
    EXPECT_EQ(Seen{"friend view"}, Run(CHATNOTIFY_CHARTSAME, reinterpret_cast<LPARAM>(both.Words)));
    EXPECT_EQ(Seen{"couple view"}, Run(CHATNOTIFY_CHARTOTHER, reinterpret_cast<LPARAM>(both.Words)));
    EXPECT_EQ(Seen{}, Run(CHATNOTIFY_CHARTOTHER, reinterpret_cast<LPARAM>(shortBirth.Words)))
        << "a birth text without its day and hour is no date";
    EXPECT_EQ(Seen{}, Run(CHATNOTIFY_CHARTSAME, reinterpret_cast<LPARAM>(early.Words))) << "a year before 1900";
    EXPECT_EQ(Seen{}, Run(CHATNOTIFY_CHARTSAME, 0));
}

TEST_F(ChatNotifyCodesTest, AMembersChartWithTheUserAsksForTheOwnBirthdayFirst)
{
    const std::string id = "jiyoung@home.net";
    LONG_PTR member[6] = {0, 0, 0, 0, reinterpret_cast<LONG_PTR>(id.c_str()), 0};
    RDF_Resource options = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 1);
    RDF_Resource buddy = RDF_GetBuddyResource(id.c_str(), 1);
    RDF_SetProperty(buddy, "Birthdate", "1990031523");
    RDF_SetProperty(buddy, "Sex", "2");
    RDF_SetProperty(buddy, "NickName", "Jiyoung");

    RDF_SetProperty(options, "Birthday", "");
    EXPECT_EQ(Seen{"box"}, Run(CHATNOTIFY_COMPAT, reinterpret_cast<LPARAM>(member))) << "no own birthday";
    RDF_SetProperty(options, "Birthday", "1984070912");
    RDF_SetProperty(options, "MyGender", "M");
    EXPECT_EQ(Seen{"couple view"}, Run(CHATNOTIFY_COMPAT, reinterpret_cast<LPARAM>(member)));
    RDF_SetProperty(buddy, "Birthdate", "199003");
    EXPECT_EQ(Seen{"box"}, Run(CHATNOTIFY_COMPAT, reinterpret_cast<LPARAM>(member))) << "a short birth text";
    LONG_PTR nobody[6] = {0, 0, 0, 0, reinterpret_cast<LONG_PTR>(""), 0};
    EXPECT_EQ(Seen{}, Run(CHATNOTIFY_COMPAT, reinterpret_cast<LPARAM>(nobody)));
}

TEST_F(ChatNotifyCodesTest, ARoomInformationReplyIsShownAfterTheCurrentMessage)
{
    ASSERT_EQ(1, NetLib_Initialize()) << "the request layer did not start";
    CLoopbackServer service;
    ASSERT_TRUE(service.Start([&service](CServerConnection& c) {
        CRecordedRequest request;
        if (!c.ReadHttpRequest(&request))
            return;
        service.Record(request);
        c.Send(HttpReply("200 OK", "Content-Type: text/rdf\r\n",
                         "<RDF:RDF>\n<Topic id=\"ResultList\" Title=\"Tea\">\n"
                         "<child href=\"pmtp:///room#kim@home.net\" NickName=\"Kimmy\" />\n</Topic>\n</RDF:RDF>\n"));
    }));
    const std::string reply = "<RDF:RDF>\n<Topic id=\"ResultList\">\n<child href=\"http://chat.test/rooms/7#x\" url=\"" +
                              service.BaseUrl() + "/RoomInfo?a=1#7\" />\n</Topic>\n</RDF:RDF>\n";
    RDF_Resource resource = RDF_MakeResource("http://chat.test/RoomReply", reply.c_str(), static_cast<ptrdiff_t>(reply.size()));
    ASSERT_NE(nullptr, resource);

    EXPECT_EQ(Seen{}, Run(40167, reinterpret_cast<LPARAM>(resource))) << "nothing opens inside the message";
    MSG posted = {};
    ASSERT_TRUE(PeekMessageA(&posted, reinterpret_cast<HWND>(-1), WM_PPCHAT, WM_PPCHAT, PM_REMOVE))
        << "40167 posts the reply on";
    EXPECT_EQ(40352u, posted.wParam);
    EXPECT_EQ(reinterpret_cast<LPARAM>(resource), posted.lParam);

    EXPECT_EQ(Seen{"room info"}, Run(posted.wParam, posted.lParam));
    const std::vector<CRecordedRequest> requests = service.Requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("GET /RoomInfo?a=1&roomid=7&svc=roominfo HTTP/1.1", requests[0].RequestLine());
    service.Stop();
    EXPECT_EQ(Seen{}, Run(40352, 0));
    NetLib_Shutdown();
}

}  // namespace
