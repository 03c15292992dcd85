// Joining the rooms of found chat users: which rows lead to a waiting room,
// which to a server room with its exact URL, which nowhere, and the button
// without the chat integration.
#include "SearchFixture.h"

#include "ChatRooms.h"
#include "LangResIds.h"
#include "MainCmdIds.h"
#include "MessageBoxAnswer.h"
#include "ResString.h"
#include "ResultRows.h"
#include "SearchIds.h"
#include "Session.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

const char kBase[] = "http://search.home.net";

std::vector<std::string> g_Calls;

int RecordWaitingRoom(const char* address, int port, const char* servId, const char* catId, const char* channel,
                      const char* nickName, const char* infoUrl, int grade, int flag)
{
    g_Calls.push_back("wait " + std::string(address) + " " + std::to_string(port) + " " + servId + " " + catId + " " +
                      channel + " [" + nickName + "] " + infoUrl + " " + std::to_string(grade) + " " +
                      std::to_string(flag));
    return 1;
}

int RecordRoom(const char* roomUrl)
{
    g_Calls.push_back(std::string("join ") + roomUrl);
    return 1;
}

const char kServerRoom[] = "ipaddr=\"10.0.0.5\" port=\"7000\" servid=\"s1\" catid=\"12\" catename=\"talk+here\" "
                           "roomname=\"room+one\" maxmembers=\"30\" roomtype=\"normal\" "
                           "infoqueryurl=\"http://i/q\" roomid=\"r9\"";

class ChatRoomJoinTest : public CSearchTest {
protected:
    void SetUp() override
    {
        CSearchTest::SetUp();
        g_Calls.clear();
        SetWindowLongPtrA(List(), GWL_STYLE, GetWindowLongPtrA(List(), GWL_STYLE) & ~static_cast<LONG_PTR>(LVS_SINGLESEL));
    }
    void TearDown() override
    {
        Search_SetChatLink(nullptr);
        CSearchTest::TearDown();
    }
    HWND List() { return GetDlgItem(m_Dialog, IDC_FIND_LIST_CHAT_USERS); }

    static std::string User(int n, const std::string& room)
    {
        const std::string id = "u" + std::to_string(n);
        return Child("chat:" + id, "userid=\"" + id + "\" nickname=\"n" + std::to_string(n) + "\" " + room);
    }
    int Fill(const std::string& items)
    {
        SearchFill fill;
        fill.ChatUsers = true;
        return Search_FillResults(m_Page, List(), Reply(std::string(kBase) + "/ChatUserSearch", items), fill, 0);
    }
    void SelectAll()
    {
        LVITEMA state = {};
        state.stateMask = LVIS_SELECTED;
        state.state = LVIS_SELECTED;
        SendMessageA(List(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    }
};

TEST_F(ChatRoomJoinTest, EachRowLeadsToItsWaitingRoomOrServerRoomOrNowhere)
{
    struct Case {
        const char* What;
        std::string Room;
        int Kind;
        std::string Expected;
    };
    const std::string items = "servid:2=s1&catid:2=12&channel:9=talk here&title:8=room one&maxmembers:2=30"
                              "&viewmaxmembers:1=0&roomtype:6=normal&infoqueryurl:10=http://i/q&roomid:2=r9";
    const Case cases[] = {
        {"server room", kServerRoom, SEARCH_ROOM_SERVER,
         "ppcp://10.0.0.5:7000/roominfo:" + std::to_string(items.size()) + "?" + items},
        {"server room without maxmembers",
         "ipaddr=\"10.0.0.5\" port=\"7000\" servid=\"s1\" catid=\"12\" catename=\"c\" roomname=\"r\" maxmembers=\"\" "
         "roomtype=\"normal\" infoqueryurl=\"http://i/q\" roomid=\"r9\"",
         SEARCH_ROOM_NONE, ""},
        {"waiting room, type in any case",
         "ipaddr=\"10.0.0.6\" port=\"7100\" servid=\"s2\" catid=\"3\" catename=\"%B4%EB%C8%AD\" roomname=\"lobby\" "
         "roomtype=\"StandBy\" infoqueryurl=\"http://i/w\"",
         SEARCH_ROOM_WAITING, "10.0.0.6 7100 s2 3 \xB4\xEB\xC8\xAD http://i/w"},
        {"waiting room without ipaddr",
         "port=\"7100\" servid=\"s2\" catid=\"3\" catename=\"c\" roomname=\"lobby\" roomtype=\"standby\" "
         "infoqueryurl=\"http://i/w\"",
         SEARCH_ROOM_NONE, ""},
        {"no room at all", "", SEARCH_ROOM_NONE, ""},
    };
    std::string reply;
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        reply += User(static_cast<int>(i), cases[i].Room);
    ASSERT_EQ(5, Fill(reply));
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const SearchRoomTarget target = Search_RoomOfRow(Search_RowResource(List(), static_cast<int>(i)));
        EXPECT_EQ(cases[i].Kind, target.Kind) << cases[i].What;
        if (target.Kind == SEARCH_ROOM_SERVER)
            EXPECT_EQ(cases[i].Expected, target.RoomUrl) << cases[i].What;
        if (target.Kind == SEARCH_ROOM_WAITING)
            EXPECT_EQ(cases[i].Expected, target.Address + " " + std::to_string(target.Port) + " " + target.ServId + " " +
                                             target.CatId + " " + target.Channel + " " + target.InfoUrl)
                << cases[i].What;
    }
}

TEST_F(ChatRoomJoinTest, TheJoinButtonEntersEverySelectedUsersRoomInListOrder)
{
    const SEARCHCHATLINK link = {RecordWaitingRoom, RecordRoom};
    Search_SetChatLink(&link);
    ASSERT_EQ(3, Fill(User(0, kServerRoom) + User(1, "") +
                      User(2, "ipaddr=\"10.0.0.6\" port=\"7100\" servid=\"s2\" catid=\"3\" catename=\"c+1\" "
                              "roomname=\"lobby\" roomtype=\"standby\" infoqueryurl=\"http://i/w\"")));
    SelectAll();
    Search_JoinSelectedRooms(m_Dialog, List());
    ASSERT_EQ(2u, g_Calls.size()) << "the row without a room is skipped";
    EXPECT_EQ(0u, g_Calls[0].find("join ppcp://10.0.0.5:7000/roominfo:")) << g_Calls[0];
    EXPECT_EQ("wait 10.0.0.6 7100 s2 3 c 1 [" + std::string(g_Session.GetNickName()) + "] http://i/w 5 1", g_Calls[1]);
}

TEST_F(ChatRoomJoinTest, WithoutTheChatIntegrationTheButtonSaysRoomsComeLater)
{
    ASSERT_EQ(1, Fill(User(0, kServerRoom)));
    SelectAll();
    CMessageBoxAnswer answer(Util_GetResString(IDS_BOX_CAPTION, 1), IDOK);
    Search_JoinSelectedRooms(m_Dialog, List());
    const std::vector<std::string> boxes = answer.GetTexts();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(Util_GetResString(IDS_CMD_COMES_LATER, 1), boxes[0]);
    EXPECT_TRUE(g_Calls.empty());
}

}  // namespace
