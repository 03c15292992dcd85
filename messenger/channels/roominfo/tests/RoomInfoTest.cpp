// The room information dialog against a scripted information service: the
// request it makes of a room text, the members it lists, and how it ends.
// The loopback server's winsock2.h comes before windows.h.
#include "LoopbackServer.h"

#include "MessageBoxAnswer.h"

#include "RoomInfo.h"

#include "NetLib.h"
#include "ResString.h"
#include "RoomInfoIds.h"
#include "ServiceConfig.h"
#include "SkinRes.h"
#include "TempProgramFolder.h"
#include "rdflib.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class CRoomInfoEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(RDFLib_Initialize());
        ASSERT_EQ(1, NetLib_Initialize()) << "the request layer did not start";
    }
    void TearDown() override { NetLib_Shutdown(); }
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new CRoomInfoEnvironment);

TEST(RoomInfoUrl, TheRoomIdCannotAddParameters)
{
    struct Case {
        const char* Text;
        const char* Url;
    } cases[] = {
        {"http://chat.test/RoomInfo?x=1#42", "http://chat.test/RoomInfo?x=1&roomid=42&svc=roominfo"},
        {"http://chat.test/RoomInfo?x=1#4&svc=admin#5", "http://chat.test/RoomInfo?x=1&roomid=4%26svc%3Dadmin%235&svc=roominfo"},
        {"http://chat.test/RoomInfo?x=1#", "http://chat.test/RoomInfo?x=1&roomid=&svc=roominfo"},
        {"http://chat.test/RoomInfo?x=1", ""},
        {"#42", ""},
        {"", ""},
        // A chat server room's invitation URL: its service and room id,
        // counted values that may hold '&' and '=' of their own.
        {"ppcp://10.0.0.9:7000/roominfo:161?servid:2=CH&catid:1=3&channel:3=tea&title:4=talk&maxmembers:2=10&"
         "viewmaxmembers:1=0&roomtype:6=public&infoqueryurl:29=http://chat.test/Info?x=1&y=2&roomid:4=4&=5",
         "http://chat.test/Info?x=1&y=2&roomid=4%26%3D5&svc=roominfo"},
        // A room a member hosts names no service; nor does a cut URL.
        {"ppcp://10.0.0.9:7000/roominfo?title:4=talk&maxmembers:1=5&currentmembers:1=2", ""},
        {"ppcp://10.0.0.9:7000/roominfo:20?infoqueryurl:30=http://chat", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Url, ChatLink_RoomInfoUrl(c.Text)) << c.Text;
    EXPECT_EQ("", ChatLink_RoomInfoUrl(nullptr));
}

// What the dialog showed once its members came, read while it runs.
struct CShown {
    std::vector<std::string> Rows;  // "id|nick"
    std::string Title, Max, Current, Type;
    bool Seen = false;
};

CShown g_Shown;

std::string Text(HWND dialog, int control)
{
    char text[256] = "";
    GetDlgItemTextA(dialog, control, text, sizeof text);
    return text;
}

std::string Cell(HWND list, int row, int column)
{
    char text[256] = "";
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

BOOL CALLBACK FindDialog(HWND window, LPARAM found)
{
    if (GetDlgItem(window, IDC_ROOMINFO_MEMBERS))
        *reinterpret_cast<HWND*>(found) = window;
    return TRUE;
}

// Runs inside the dialog's own loop: once members are listed they are
// read and the user closes the dialog.
void CALLBACK Watch(HWND, UINT, UINT_PTR, DWORD)
{
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
    HWND list = dialog ? GetDlgItem(dialog, IDC_ROOMINFO_MEMBERS) : nullptr;
    const int rows = list ? static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)) : 0;
    if (!rows || g_Shown.Seen)
        return;
    g_Shown.Seen = true;
    for (int row = 0; row < rows; ++row)
        g_Shown.Rows.push_back(Cell(list, row, 0) + "|" + Cell(list, row, 1));
    g_Shown.Title = Text(dialog, IDC_ROOMINFO_TITLE);
    g_Shown.Max = Text(dialog, IDC_ROOMINFO_MAX);
    g_Shown.Current = Text(dialog, IDC_ROOMINFO_CURRENT);
    g_Shown.Type = Text(dialog, IDC_ROOMINFO_TYPE);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

class RoomInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder.reset(new CTempProgramFolder("[Default]\r\nTitle=Quill\r\n"));
        Test_WriteFile(m_Folder->File("config.ini"), "[Partner]\r\nDomainName=home.net\r\n");
        Config_Forget();
        g_Shown = CShown();
    }
    void TearDown() override { Config_Forget(); }

    // The dialog's result for the room text with the service answering
    // the reply text (null: no answer, the connection closes).
    int Show(const char* body, const std::string& roomTail)
    {
        const std::string reply = body ? body : "";
        const bool answers = body != nullptr;
        m_Service.reset(new CLoopbackServer);
        CLoopbackServer* service = m_Service.get();
        EXPECT_TRUE(service->Start([service, reply, answers](CServerConnection& c) {
            CRecordedRequest request;
            if (!c.ReadHttpRequest(&request))
                return;
            service->Record(request);
            if (answers)
                c.Send(HttpReply("200 OK", "Content-Type: text/rdf\r\n", reply));
        }));
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, Watch);
        const int result =
            ChatLink_ShowRoomInfo(GetResourceHandle(), nullptr, (service->BaseUrl() + "/RoomInfo?a=1" + roomTail).c_str());
        KillTimer(nullptr, timer);
        service->Stop();
        return result;
    }

    std::unique_ptr<CTempProgramFolder> m_Folder;
    std::unique_ptr<CLoopbackServer> m_Service;
};

TEST_F(RoomInfoTest, ListsTheMembersWithoutTheHomeDomainAndEndsWhenClosed)
{
    const char* body = "<RDF:RDF>\n<Topic id=\"ResultList\" Title=\"Tea &amp; talk\" MaxMembers=\"10\" "
                       "CurrentMembers=\"2\" RoomType=\"public\">\n"
                       "<child href=\"pmtp:///room#kim@home.net\" NickName=\"Kimmy\" />\n"
                       "<child href=\"pmtp:///room#lee@other.net\" NickName=\"Lee\" />\n"
                       "<child href=\"pmtp:///room/no-member\" NickName=\"x\" />\n"
                       "</Topic>\n</RDF:RDF>\n";
    EXPECT_EQ(1, Show(body, "#77"));
    EXPECT_EQ((std::vector<std::string>{"kim|Kimmy", "lee@other.net|Lee"}), g_Shown.Rows);
    EXPECT_EQ("Tea & talk", g_Shown.Title);
    EXPECT_EQ("10", g_Shown.Max);
    EXPECT_EQ("2", g_Shown.Current);
    EXPECT_EQ("public", g_Shown.Type);
    const std::vector<CRecordedRequest> requests = m_Service->Requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("GET /RoomInfo?a=1&roomid=77&svc=roominfo HTTP/1.1", requests[0].RequestLine());
}

TEST_F(RoomInfoTest, ARoomWithoutMembersOrAnswerEndsWithNothing)
{
    struct Case {
        const char* Name;
        const char* Body;
    } cases[] = {
        {"no members", "<RDF:RDF>\n<Topic id=\"ResultList\" Title=\"empty\">\n</Topic>\n</RDF:RDF>\n"},
        {"no result list", "<RDF:RDF>\n</RDF:RDF>\n"},
        {"no answer", nullptr},
    };
    for (const Case& c : cases) {
        g_Shown = CShown();
        EXPECT_EQ(0, Show(c.Body, "#5")) << c.Name;
        EXPECT_FALSE(g_Shown.Seen) << c.Name;
    }
    EXPECT_EQ(0, ChatLink_ShowRoomInfo(GetResourceHandle(), nullptr, "")) << "an empty room text opens nothing";
}

// A text that names no service would leave an empty dialog waiting
// forever: the user is told, and the dialog ends.
TEST_F(RoomInfoTest, ARoomTextWithoutAServiceIsExplainedAndEnds)
{
    const char* texts[] = {"http://chat.test/RoomInfo?x=1",
                           "ppcp://10.0.0.9:7000/roominfo?title:4=talk&maxmembers:1=5&currentmembers:1=2"};
    for (const char* text : texts) {
        CMessageBoxAnswer boxes("\xB4\xEB\xC8\xAD\xB9\xE6\x20\xC1\xA4\xBA\xB8", IDOK);
        EXPECT_EQ(0, ChatLink_ShowRoomInfo(GetResourceHandle(), nullptr, text)) << text;
        EXPECT_EQ(std::vector<std::string>{Util_GetResString(IDS_ROOMINFO_NO_SERVICE, 1)}, boxes.GetTexts()) << text;
    }
}

}  // namespace
