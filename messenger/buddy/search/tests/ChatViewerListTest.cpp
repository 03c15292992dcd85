// The chat viewer list beside a chat room: it asks the service for the
// room's users with the room id form-coded, lists them once however often
// it is opened, tells its room when it closes, and sits beside the room.
// The loopback server's winsock2.h comes before windows.h.
#include "LoopbackServer.h"

#include "SearchFixture.h"

#include "ChatViewerList.h"
#include "ResultRows.h"
#include "SearchIds.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "SkinRes.h"
#include "TextCodec.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

const UINT kViewerClosed = 40508;
std::vector<UINT> g_OwnerMessages;

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kViewerClosed)
        g_OwnerMessages.push_back(message);
    return DefWindowProcA(window, message, wParam, lParam);
}

class ChatViewerListTest : public CSearchTest {
protected:
    void SetUp() override
    {
        CSearchTest::SetUp();
        g_OwnerMessages.clear();
        ASSERT_TRUE(m_Service.Start([this](CServerConnection& c) {
            CRecordedRequest request;
            if (!c.ReadHttpRequest(&request))
                return;
            m_Service.Record(request);
            const std::string body = "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
                                     "<child href=\"pmtp:///alice@home.net\" nick=\"Ally\" />\n"
                                     "<child href=\"pmtp:///bob@home.net\" nick=\"Bobby\" />\n"
                                     "</Topic>\n</RDF:RDF>\n";
            c.Send("HTTP/1.1 200 OK\r\nContent-Type: text/rdf\r\nContent-Length: " + std::to_string(body.size()) +
                   "\r\nConnection: close\r\n\r\n" + body);
        }));
        Test_WriteFile(m_Folder->File("config.ini"), Test_ConfigIni(m_Service.BaseUrl()) + "ChatViewerList=" +
                                                         m_Service.BaseUrl() + "/ChatViewerList\r\n");
        Config_Forget();
        SvcUrl_LoadBases();
        WNDCLASSA type = {};
        type.lpfnWndProc = OwnerProc;
        type.hInstance = GetModuleHandleA(nullptr);
        type.lpszClassName = "ViewerOwnerTest";
        RegisterClassA(&type);
        m_Room = CreateWindowExA(0, "ViewerOwnerTest", "room", WS_OVERLAPPEDWINDOW, 300, 100, 400, 300, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(m_Room);
        m_Service.Stop();
        CSearchTest::TearDown();
    }
    // Opens a list for the room and waits for its users.
    HWND Open(const char* roomId, int* rows)
    {
        const ChatViewerListStruct record = {m_Room, 0, 0, roomId};
        HWND viewer = Search_CreateChatViewerList(GetResourceHandle(), &record);
        *rows = 0;
        for (int i = 0; i < 500 && viewer && *rows < 2; ++i) {
            Test_Pump(10);
            *rows = static_cast<int>(SendDlgItemMessageA(viewer, IDC_VIEWER_LIST, LVM_GETITEMCOUNT, 0, 0));
        }
        Test_Pump(50);
        if (viewer)
            *rows = static_cast<int>(SendDlgItemMessageA(viewer, IDC_VIEWER_LIST, LVM_GETITEMCOUNT, 0, 0));
        return viewer;
    }

    CLoopbackServer m_Service;
    HWND m_Room = nullptr;
};

TEST_F(ChatViewerListTest, ListsTheRoomsUsersOnceAndTellsTheRoomWhenItCloses)
{
    int rows = 0;
    HWND viewer = Open("r1&x=2#3", &rows);
    ASSERT_NE(nullptr, viewer);
    ASSERT_EQ(2, rows);
    HWND list = GetDlgItem(viewer, IDC_VIEWER_LIST);
    EXPECT_EQ("alice@home.net", Search_RowText(list, 0, 0));
    EXPECT_EQ("Ally", Search_RowText(list, 0, 1));
    EXPECT_EQ("bob@home.net", Search_RowText(list, 1, 0));
    EXPECT_EQ("Bobby", Search_RowText(list, 1, 1));
    LVITEMA item = {};
    item.mask = LVIF_IMAGE;
    SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(2, item.iImage);
    const std::vector<CRecordedRequest> requests = m_Service.Requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("GET /ChatViewerList?roomid=r1%26x%3D2%233 HTTP/1.1", requests[0].RequestLine())
        << "the room id cannot add parameters";

    DestroyWindow(viewer);
    EXPECT_EQ(std::vector<UINT>{kViewerClosed}, g_OwnerMessages);

    HWND again = Open("r1&x=2#3", &rows);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(2, rows) << "a second list of the same room shows each user once";
    DestroyWindow(again);
}

// The service reads the room id back as it was: a blank and a plus stay
// apart, and no byte of the id starts another item.
TEST_F(ChatViewerListTest, TheRoomIdReachesTheServiceAsItIs)
{
    for (const char* roomId : {"my room+1", "r1&x=2#3", "100% a+b"}) {
        const size_t before = m_Service.Requests().size();
        int rows = 0;
        HWND viewer = Open(roomId, &rows);
        ASSERT_NE(nullptr, viewer) << roomId;
        DestroyWindow(viewer);
        const std::vector<CRecordedRequest> requests = m_Service.Requests();
        ASSERT_EQ(before + 1, requests.size()) << roomId;
        std::string target = requests.back().RequestLine();
        target = target.substr(4, target.rfind(' ') - 4);
        const std::string prefix = "/ChatViewerList?roomid=";
        ASSERT_EQ(prefix, target.substr(0, prefix.size())) << target;
        EXPECT_EQ(roomId, Text_FormDecode(target.substr(prefix.size()))) << target;
    }
}

TEST_F(ChatViewerListTest, NoListWithoutARoomOrItsWindow)
{
    const ChatViewerListStruct noRoom = {m_Room, 0, 0, ""};
    EXPECT_EQ(nullptr, Search_CreateChatViewerList(GetResourceHandle(), &noRoom));
    const ChatViewerListStruct noOwner = {nullptr, 0, 0, "r1"};
    EXPECT_EQ(nullptr, Search_CreateChatViewerList(GetResourceHandle(), &noOwner));
    EXPECT_EQ(nullptr, Search_CreateChatViewerList(GetResourceHandle(), nullptr));
}

TEST(ChatViewerPlaceTest, LeftOfTheRoomWhenThereIsRoomElseRight)
{
    const RECT work = {0, 0, 1024, 768};
    const struct {
        RECT Room;
        RECT Place;
    } cases[] = {
        {{300, 100, 700, 400}, {50, 100, 300, 400}},
        {{250, 10, 600, 300}, {0, 10, 250, 300}},
        {{249, 10, 600, 300}, {600, 10, 850, 300}},
        {{0, 0, 400, 300}, {400, 0, 650, 300}},
    };
    for (const auto& c : cases) {
        const RECT place = Search_ChatViewerPlace(c.Room, work);
        EXPECT_EQ(c.Place.left, place.left) << c.Room.left;
        EXPECT_EQ(c.Place.top, place.top) << c.Room.left;
        EXPECT_EQ(c.Place.right, place.right) << c.Room.left;
        EXPECT_EQ(c.Place.bottom, place.bottom) << c.Room.left;
    }
}

}  // namespace
