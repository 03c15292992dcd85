// The waiting room through RoomChat.dll's exports, against scripted chat
// servers on loopback: what it sends, what it shows and how it ends.
#include "ChatApi.h"
#include "ChatSkinStore.h"
#include "UiExports.h"
#include "PPCPParser.h"
#include "ServerMessages.h"
#include "TestLoop.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const UINT OwnerMessage = 2025;
const int TextNoServer = 6371, TextConnection = 6372, TextBadList = 6373;

struct Recorded {
    std::vector<std::pair<WPARAM, LPARAM>> Notices;
    std::vector<std::string> Boxes;
    std::vector<std::string> Memos;
    std::string CreateHost;
    int CreatePort = 0;
    int CreateP2P = -1;
    // The avatar list the owner lends, and what its notices carried: the
    // code, the record's third and fourth fields.
    HIMAGELIST Avatars = nullptr;
    std::vector<std::vector<LONG_PTR>> AvatarNotices;
};

// The owner's avatar picker, as a value it never reads.
const LONG_PTR kPickerToken = 0x5150;

Recorded& Seen()
{
    static Recorded seen;
    return seen;
}

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == OwnerMessage) {
        Seen().Notices.push_back({wParam, lParam});
        // The owner's picker is a token here; the second question swaps
        // it for the picker's image list, and the picker itself comes back.
        if (wParam == CHATNOTIFY_AVATARFREE) {
            Seen().AvatarNotices.push_back({static_cast<LONG_PTR>(wParam), 0, lParam});
            return 1;
        }
        if (wParam == CHATNOTIFY_AVATAR || wParam == CHATNOTIFY_AVATARLIST) {
            auto* record = reinterpret_cast<LONG_PTR*>(lParam);
            if (wParam == CHATNOTIFY_AVATAR && Seen().Avatars)
                record[3] = kPickerToken;
            if (wParam == CHATNOTIFY_AVATARLIST && record[3] == kPickerToken)
                record[3] = reinterpret_cast<LONG_PTR>(Seen().Avatars);
            Seen().AvatarNotices.push_back({static_cast<LONG_PTR>(wParam), record[2], record[3]});
            return wParam == CHATNOTIFY_AVATAR && Seen().Avatars ? 1 : 0;
        }
        if (wParam == CHATNOTIFY_CREATEDIALOG) {
            const auto* record = reinterpret_cast<const _CHAT_CS*>(lParam);
            Seen().CreateHost = record->Host ? record->Host : "";
            Seen().CreatePort = record->Port;
            Seen().CreateP2P = record->P2P;
        }
        return 0;
    }
    if (message == WM_COMMAND && wParam == CHAT_COMMAND_MEMO && lParam) {
        const auto* memo = reinterpret_cast<const _CHAT_MESSAGE*>(lParam);
        Seen().Memos.push_back(std::string(memo->UserId) + " " + memo->Text + " " + std::to_string(memo->Kind));
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

BOOL CALLBACK CloseBox(HWND window, LPARAM)
{
    char className[32] = {};
    GetClassNameA(window, className, sizeof className);
    if (strcmp(className, "#32770") != 0 || !IsWindowVisible(window))
        return TRUE;
    char text[512] = {};
    GetWindowTextA(GetDlgItem(window, 0xFFFF), text, sizeof text);
    Seen().Boxes.push_back(text);
    PostMessageA(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

void CALLBACK BoxTimer(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), CloseBox, 0);
}

std::string Text(int id)
{
    char text[512] = {};
    LoadStringA(GetModuleHandleA("LangRes.dll"), static_cast<UINT>(id), text, sizeof text);
    return text;
}

// One room of two members and one waiting user, in a non-KV channel;
// without the key named by drop.
std::string ListReply(const char* command, const std::string& roomPort, bool withUserId = false,
                      const char* drop = "", const std::string& title = "Tea")
{
    const std::vector<std::pair<const char*, std::string>> items = {
        {"result", "success"}, {"cm", "1"}, {"cc", "1"}, {"sc", "1"}, {"d0", "R1"},
        {"t0", title}, {"y0", "public"}, {"m0", "2"}, {"l0", "8"}, {"mc0", "2"},
        {"a0", "127.0.0.1"}, {"p0", roomPort},
        {"m0i0", "bob"}, {"m0k0", "Bobby"}, {"m0n0", "B"}, {"m0b0", "1988010100"},
        {"m0g0", "M"}, {"m0z0", "Busan"}, {"m0j0", "x"}, {"m0v0", "1"}, {"m0f0", "buddy"},
        {"m0a0", "host"}, {"m0c0", "hi"},
        {"m0i1", "carol"}, {"m0k1", "Caz"}, {"m0n1", "C"}, {"m0b1", "25"},
        {"m0g1", "F"}, {"m0z1", "Seoul"}, {"m0j1", "y"}, {"m0v1", "2"}, {"m0f1", "web"},
        {"m0a1", "guest"}, {"m0c1", "yo"},
        {"i0", "dave"}, {"k0", "Dee"}, {"n0", "D"}, {"b0", "novalue"}, {"g0", "M"},
        {"z0", "Seoul"}, {"j0", "z"}, {"f0", "buddy"}, {"c0", "wait"},
        {withUserId ? "userid" : "x", "alice"}};
    CPPCPParser parser(command, nullptr, 0);
    for (const auto& item : items) {
        if (strcmp(item.first, drop) != 0)
            parser.AddValue(item.first, item.second.c_str(), static_cast<int>(item.second.size()));
    }
    std::string wire = SRM_Wire(parser);
    return wire.substr(0, wire.size() - 2);
}

}  // namespace

// A message line with item lengths, as a chat server sends it.
std::string Ppcp(const char* command, std::initializer_list<std::pair<const char*, std::string>> items)
{
    CPPCPParser parser(command, nullptr, 0);
    for (const auto& item : items)
        parser.AddValue(item.first, item.second.c_str(), static_cast<int>(item.second.size()));
    std::string wire = SRM_Wire(parser);
    return wire.substr(0, wire.size() - 2);
}

class WaitingRoomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static bool started = false;
        if (!started) {
            started = true;
            TestLoop_Start();
            WNDCLASSA windowClass = {};
            windowClass.lpfnWndProc = OwnerProc;
            windowClass.hInstance = GetModuleHandleA(nullptr);
            windowClass.lpszClassName = "WaitingTestOwner";
            RegisterClassA(&windowClass);
            SetTimer(nullptr, 0, 50, BoxTimer);
            // Replies are awaited for one second in these tests.
            char path[MAX_PATH];
            GetModuleFileNameA(GetModuleHandleA("RoomChat.dll"), path, MAX_PATH);
            strcpy(strrchr(path, '\\'), "\\config.ini");
            WritePrivateProfileStringA("Chat", "ChatTimeOut", "1000", path);
            WritePrivateProfileStringA("Chat", "CategoryTimeOut", "1000", path);
        }
        Seen() = Recorded();
        m_Owner = CreateWindowExA(0, "WaitingTestOwner", "owner", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        m_Server.reset(new CTestPeer);
        ASSERT_EQ(CHAT_OK, Chat_InitWaitingRoom(m_Owner, OwnerMessage, "alice", "Alice", "1990010200", "F",
                                                "Seoul", "dev", 0));
        m_Window = TestLoop_FindOwnWindow("RCWaitingRoomWindowClass");
        ASSERT_TRUE(m_Window);
    }

    void TearDown() override
    {
        Chat_DestroyAllRoom(1);
        Chat_FinishWaitingRoom(1);
        TestLoop_Pump(50);
        DestroyWindow(m_Owner);
    }

    int Open(const char* servId = "CH", CTestPeer* server = nullptr)
    {
        return Chat_OpenWaitingRoom("127.0.0.1", (server ? server : m_Server.get())->Port(), servId, "12",
                                    "Lounge", "Ally", "http://list/", 3, 0, 0);
    }

    bool Pump(const std::function<bool()>& done, DWORD ms = 5000) { return TestLoop_PumpUntil(done, ms); }
    bool Sent(const std::string& text, CTestPeer* server = nullptr)
    {
        CTestPeer* peer = server ? server : m_Server.get();
        return Pump([&] { return peer->Received.find(text) != std::string::npos; });
    }
    void Reply(const std::string& line) { m_Server->Send(line + "\r\n"); }
    int Rows(int list) { return static_cast<int>(SendMessageA(GetDlgItem(m_Window, list), LVM_GETITEMCOUNT, 0, 0)); }
    bool Box(int id)
    {
        std::string text = Text(id);
        return Pump([&] { return std::find(Seen().Boxes.begin(), Seen().Boxes.end(), text) != Seen().Boxes.end(); });
    }
    bool Posted(WPARAM code, LPARAM value)
    {
        return Pump([&] {
            return std::find(Seen().Notices.begin(), Seen().Notices.end(), std::make_pair(code, value)) !=
                   Seen().Notices.end();
        });
    }

    void EnterListedRoom(CTestPeer& roomServer);

    HWND m_Owner = nullptr;
    HWND m_Window = nullptr;
    std::unique_ptr<CTestPeer> m_Server;
};

TEST_F(WaitingRoomTest, ShowsRoomsMembersAndTheOwnUserWaiting)
{
    ASSERT_EQ(1, Open());
    ASSERT_TRUE(Sent("ppcp:///joinstandby:"));
    EXPECT_NE(std::string::npos, m_Server->Received.find("&ipaddr:9=127.0.0.1&port:"));
    EXPECT_NE(std::string::npos, m_Server->Received.find("&channel:6=Lounge"));
    Reply(ListReply("joinstandby", "7100"));
    ASSERT_TRUE(Pump([&] { return Rows(51010) == 1; }));
    EXPECT_TRUE(IsWindowVisible(m_Window));
    EXPECT_EQ(2, Rows(51011));
    // The reply named no user: the own entry joins the lobby and its count.
    EXPECT_EQ(2, Rows(51012));
    char count[128] = {};
    GetDlgItemTextA(m_Window, 51002, count, sizeof count);
    EXPECT_EQ(Text(6318) + ": 2" + Text(6319), count);
}

namespace {

HBITMAP SolidBitmap(COLORREF colour)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 14, 14);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT all = {0, 0, 14, 14};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

}  // namespace

TEST_F(WaitingRoomTest, TheChannelBoxShowsTheSkinsArrowOverItsButton)
{
    // The skin's waiting-room face: red while the list is closed.
    ChatSkinFaceRecord arrow = {-8, SolidBitmap(RGB(255, 0, 0)), SolidBitmap(RGB(0, 255, 0)), nullptr, nullptr};
    Chat_AddSkinItem(kSkinButtonFace, &arrow);
    ASSERT_EQ(1, Open());
    ASSERT_TRUE(Sent("ppcp:///joinstandby:"));
    Reply(ListReply("joinstandby", "7100"));
    ASSERT_TRUE(Pump([&] { return Rows(51010) == 1; }));
    HWND box = GetDlgItem(m_Window, 51015);
    MoveWindow(box, 10, 40, 160, 22, TRUE);
    ShowWindow(box, SW_SHOW);
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT client;
    GetClientRect(box, &client);
    HDC dc = GetDC(box);
    const COLORREF inside = GetPixel(dc, client.right - 9, client.bottom / 2);
    const COLORREF left = GetPixel(dc, client.right - 40, client.bottom / 2);
    ReleaseDC(box, dc);
    EXPECT_EQ(RGB(255, 0, 0), inside);
    EXPECT_NE(RGB(255, 0, 0), left) << "the arrow keeps to the box's button";
}

TEST_F(WaitingRoomTest, ListsShowTheirPicturesAndTheOwnersAvatarsGoBackAtTheEnd)
{
    auto images = [&](int list) {
        return reinterpret_cast<HIMAGELIST>(SendMessageA(GetDlgItem(m_Window, list), LVM_GETIMAGELIST, LVSIL_SMALL, 0));
    };
    EXPECT_EQ(2, ImageList_GetImageCount(images(51010)));  // public, private
    EXPECT_EQ(3, ImageList_GetImageCount(images(51012)));  // female, male, unknown
    // This owner lent no avatars: the members list has no pictures.
    EXPECT_EQ(nullptr, images(51011));

    // Another waiting room, whose owner lends its avatars.
    Chat_FinishWaitingRoom(0);
    HIMAGELIST avatars = ImageList_Create(18, 18, ILC_COLOR24, 4, 0);
    Seen() = Recorded();
    Seen().Avatars = avatars;
    ASSERT_EQ(CHAT_OK, Chat_InitWaitingRoom(m_Owner, OwnerMessage, "alice", "Alice", "1990010200", "F", "Seoul",
                                            "dev", 0));
    m_Window = TestLoop_FindOwnWindow("RCWaitingRoomWindowClass");
    ASSERT_TRUE(m_Window);
    EXPECT_EQ(avatars, images(51011));
    Chat_FinishWaitingRoom(0);
    const std::vector<std::vector<LONG_PTR>> expected = {
        {CHATNOTIFY_AVATAR, Seen().AvatarNotices.empty() ? 0 : Seen().AvatarNotices[0][1], kPickerToken},
        {CHATNOTIFY_AVATARLIST, -1, reinterpret_cast<LONG_PTR>(avatars)},
        {CHATNOTIFY_AVATARFREE, 0, kPickerToken}};
    EXPECT_EQ(expected, Seen().AvatarNotices);
    // Handed back whole: the list is still the owner's to destroy.
    EXPECT_TRUE(ImageList_Destroy(avatars));
}

// The mouse over the title cell of the first room: the tip window when it
// shows, else null.
HWND TitleTipOver(HWND waiting)
{
    HWND rooms = GetDlgItem(waiting, 51010);
    // Without a skin the list has no place of its own.
    MoveWindow(rooms, 0, 0, 300, 120, FALSE);
    RECT cell = {};
    cell.top = 1;
    cell.left = LVIR_BOUNDS;
    SendMessageA(rooms, LVM_GETSUBITEMRECT, 0, reinterpret_cast<LPARAM>(&cell));
    SendMessageA(rooms, WM_MOUSEMOVE, 0, MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    HWND tip = FindWindowA("TITLETIP_CLASS", nullptr);
    return tip && IsWindowVisible(tip) ? tip : nullptr;
}

TEST_F(WaitingRoomTest, ALongRoomTitleShowsWholeInItsTip)
{
    const std::string title = "A room title far too long for its narrow column";
    ASSERT_EQ(1, Open());
    ASSERT_TRUE(Sent("ppcp:///joinstandby:"));
    Reply(ListReply("joinstandby", "7100", false, "", title));
    ASSERT_TRUE(Pump([&] { return Rows(51010) == 1; }));
    SetActiveWindow(m_Window);
    HWND tip = TitleTipOver(m_Window);
    ASSERT_TRUE(tip);
    char shown[128] = {};
    GetWindowTextA(tip, shown, sizeof shown);
    EXPECT_EQ(title, shown);
    ShowWindow(tip, SW_HIDE);
}

TEST_F(WaitingRoomTest, AShortRoomTitleShowsNoTip)
{
    ASSERT_EQ(1, Open());
    ASSERT_TRUE(Sent("ppcp:///joinstandby:"));
    Reply(ListReply("joinstandby", "7100"));
    ASSERT_TRUE(Pump([&] { return Rows(51010) == 1; }));
    SetActiveWindow(m_Window);
    EXPECT_EQ(nullptr, TitleTipOver(m_Window));
}

TEST_F(WaitingRoomTest, KVChannelAsksItsCheckFirst)
{
    ASSERT_EQ(1, Open("KV"));
    ASSERT_TRUE(Sent("ppcp:///kavocheck:"));
    // While the check is pending, opening is refused.
    EXPECT_EQ(0, Open("KV"));
    TestLoop_Pump(200);
    EXPECT_EQ(std::string::npos, m_Server->Received.find("joinstandby"));
    Reply(Ppcp("kavocheck", {{"result", "fail"}}));
    ASSERT_TRUE(Sent("ppcp:///createstandby:"));
    EXPECT_EQ(std::string::npos, m_Server->Received.find("joinstandby"));
    Reply(Ppcp("createstandby", {{"result", "success"}}));
    ASSERT_TRUE(Pump([&] { return Rows(51012) == 1; }));
}

TEST_F(WaitingRoomTest, AClosedConnectionIsReportedAndLeavesTheLobby)
{
    ASSERT_EQ(1, Open());
    ASSERT_TRUE(Sent("ppcp:///joinstandby:"));
    Reply(ListReply("joinstandby", "7100"));
    ASSERT_TRUE(Pump([&] { return Rows(51010) == 1; }));
    m_Server->CloseConnection();
    EXPECT_TRUE(Box(TextConnection));
    EXPECT_FALSE(IsWindowVisible(m_Window));
}

TEST_F(WaitingRoomTest, AnUnansweredStandbyTimesOut)
{
    ASSERT_EQ(1, Open());
    ASSERT_TRUE(Sent("ppcp:///joinstandby:"));
    EXPECT_TRUE(Posted(CHATNOTIFY_ERROR, TextNoServer));
    EXPECT_FALSE(IsWindowVisible(m_Window));
}

TEST_F(WaitingRoomTest, ABrokenListIsReportedAndNotShown)
{
    ASSERT_EQ(1, Open());
    ASSERT_TRUE(Sent("ppcp:///joinstandby:"));
    Reply(ListReply("joinstandby", "7100", false, "m0k1"));
    EXPECT_TRUE(Box(TextBadList));
    EXPECT_EQ(0, Rows(51010));
}

TEST_F(WaitingRoomTest, MemosComeInAndGoOutWithoutAZone)
{
    ASSERT_EQ(1, Open());
    ASSERT_TRUE(Sent("ppcp:///joinstandby:"));
    Reply(ListReply("joinstandby", "7100", true));
    ASSERT_TRUE(Pump([&] { return Rows(51010) == 1; }));
    Reply(Ppcp("memo", {{"kavoid", "CH_12"}, {"userid", "bob"}, {"nick", "Bobby"}, {"fname", "Gulim"},
                        {"fsize", "9"}, {"fcolor", "0"}, {"fstyle", "0"}, {"data", "hey"}}));
    ASSERT_TRUE(Pump([&] { return !Seen().Memos.empty(); }));
    EXPECT_EQ("bob hey 1", Seen().Memos[0]);
    _CHAT_MESSAGE memo = {0, "Ally", "CH", "12", "bob", "Bobby", "Gulim", 9, 0, 0, "back"};
    EXPECT_EQ(CHAT_OK, Chat_SendMessage(&memo));
    ASSERT_TRUE(Sent("ppcp:///memo:"));
    std::string sent = m_Server->Received.substr(m_Server->Received.find("ppcp:///memo:"));
    EXPECT_NE(std::string::npos, sent.find("roomid:7=novalue"));
    EXPECT_EQ(std::string::npos, sent.find("zone:"));
}

// Each reply without one of its required keys is dropped: the lobby shows
// what it showed, nothing is sent, no channel moves and the owner is not
// asked for a room. A server notice after each line marks that it is done.
TEST_F(WaitingRoomTest, EachReplyWithoutARequiredKeyIsDropped)
{
    ASSERT_EQ(1, Open());
    ASSERT_TRUE(Sent("ppcp:///joinstandby:"));
    Reply(ListReply("joinstandby", "7100", true));
    ASSERT_TRUE(Pump([&] { return Rows(51010) == 1; }));
    const int lobbyRows = Rows(51012);
    auto Title = [&] {
        char text[64] = {};
        LVITEMA item = {};
        item.iSubItem = 1;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(GetDlgItem(m_Window, 51010), LVM_GETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
        return std::string(text);
    };
    ASSERT_EQ("Tea", Title());
    using Items = std::vector<std::pair<const char*, std::string>>;
    const Items move = {{"result", "success"}, {"ipaddr", "127.0.0.1"}, {"port", "7400"}};
    const struct {
        const char* Command;
        Items Full;
        const char* Drop;
    } cases[] = {
        {"kavocheck", {{"result", "success"}}, "result"},
        {"createstandby", {{"result", "success"}}, "result"},
        {"whichstandby", move, "ipaddr"},
        {"whichstandby", move, "port"},
        {"whichchatres", {{"ipaddr", "127.0.0.1"}, {"port", "7300"}}, "ipaddr"},
        {"whichchatres", {{"ipaddr", "127.0.0.1"}, {"port", "7300"}}, "port"},
    };
    int marks = 0;
    auto Settle = [&] {
        const std::string mark = "mark " + std::to_string(++marks);
        Reply(Ppcp("svrmsg", {{"result", "success"}, {"reason", mark}}));
        return Pump([&] { return std::find(Seen().Boxes.begin(), Seen().Boxes.end(), mark) != Seen().Boxes.end(); });
    };
    auto Check = [&](const std::string& what, const std::string& sentBefore) {
        ASSERT_TRUE(Settle()) << what;
        EXPECT_EQ(1, Rows(51010)) << what;
        EXPECT_EQ(lobbyRows, Rows(51012)) << what;
        EXPECT_EQ("Tea", Title()) << what;
        EXPECT_TRUE(IsWindowVisible(m_Window)) << what;
        EXPECT_EQ(static_cast<size_t>(marks), Seen().Boxes.size()) << what;
        EXPECT_EQ(-1, Seen().CreateP2P) << what;
        EXPECT_TRUE(m_Server->Connected()) << what;
        EXPECT_EQ(sentBefore, m_Server->Received) << what;
    };
    for (const auto& c : cases) {
        CPPCPParser line(c.Command, nullptr, 0);
        for (const auto& item : c.Full) {
            if (strcmp(item.first, c.Drop) != 0)
                line.AddValue(item.first, item.second.c_str(), static_cast<int>(item.second.size()));
        }
        const std::string sentBefore = m_Server->Received;
        std::string wire = SRM_Wire(line);
        Reply(wire.substr(0, wire.size() - 2));
        Check(std::string(c.Command) + " without " + c.Drop, sentBefore);
    }
    // The lists come again without their result: dropped too.
    for (const char* command : {"joinstandby", "standbyresult"}) {
        const std::string sentBefore = m_Server->Received;
        Reply(ListReply(command, "7100", true, "result", "Other"));
        Check(std::string(command) + " without result", sentBefore);
    }
}

TEST_F(WaitingRoomTest, OpeningTheCurrentChannelAgainOnlyRefreshes)
{
    ASSERT_EQ(1, Open());
    ASSERT_TRUE(Sent("ppcp:///joinstandby:"));
    Reply(ListReply("joinstandby", "7100", true));
    ASSERT_TRUE(Pump([&] { return Rows(51010) == 1; }));
    ASSERT_EQ(1, Open());
    ASSERT_TRUE(Sent("ppcp:///roomlist:"));
    std::string got = m_Server->Received;
    EXPECT_EQ(got.find("/joinstandby:"), got.rfind("/joinstandby:"));
}

TEST_F(WaitingRoomTest, WhichStandbyMovesTheChannel)
{
    CTestPeer other;
    ASSERT_EQ(1, Open());
    ASSERT_TRUE(Sent("ppcp:///joinstandby:"));
    Reply(Ppcp("whichstandby", {{"result", "success"}, {"ipaddr", "127.0.0.1"},
                                {"port", std::to_string(other.Port())}}));
    EXPECT_TRUE(Sent("ppcp:///joinstandby:", &other));
}

TEST_F(WaitingRoomTest, CreatingARoomAsksTheServerWhereThenTheOwner)
{
    ASSERT_EQ(1, Open());
    ASSERT_TRUE(Sent("ppcp:///joinstandby:"));
    Reply(ListReply("joinstandby", "7100", true));
    ASSERT_TRUE(Pump([&] { return Rows(51010) == 1; }));
    SendMessageA(m_Window, WM_COMMAND, 51003, 0);
    ASSERT_TRUE(Sent("ppcp:///whichchat:"));
    Reply(Ppcp("whichchatres", {{"ipaddr", "127.0.0.1"}, {"port", "7300"}}));
    ASSERT_TRUE(Pump([&] { return Seen().CreateP2P == 0; }));
    EXPECT_EQ("127.0.0.1", Seen().CreateHost);
    EXPECT_EQ(7300, Seen().CreatePort);
}

// Opens the lobby, whose one listed room is on roomServer, and enters it
// as the user does: the room chosen, then the enter button.
void WaitingRoomTest::EnterListedRoom(CTestPeer& roomServer)
{
    ASSERT_EQ(1, Open());
    ASSERT_TRUE(Sent("ppcp:///joinstandby:"));
    Reply(ListReply("joinstandby", std::to_string(roomServer.Port()), true));
    ASSERT_TRUE(Pump([&] { return Rows(51010) == 1; }));
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED;
    item.state = LVIS_SELECTED;
    SendMessageA(GetDlgItem(m_Window, 51010), LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
    SendMessageA(m_Window, WM_COMMAND, 51004, 0);
}

TEST_F(WaitingRoomTest, EnteringARoomKeepsTheChannelForIt)
{
    CTestPeer roomServer;
    HIMAGELIST avatars = ImageList_Create(18, 18, ILC_COLOR24, 4, 0);
    Seen().Avatars = avatars;
    ASSERT_NO_FATAL_FAILURE(EnterListedRoom(roomServer));
    ASSERT_TRUE(Sent("ppcp:///joinroom:", &roomServer));
    EXPECT_NE(std::string::npos, roomServer.Received.find("roomid:2=R1"));
    EXPECT_FALSE(IsWindowVisible(m_Window));
    // The room uses the channel: the lobby says no goodbye.
    TestLoop_Pump(200);
    EXPECT_EQ(std::string::npos, m_Server->Received.find("standbyexit"));

    // The room's lobby button brings the channel's lobby back on its
    // connection, with fresh lists.
    HWND room = TestLoop_FindOwnWindow("RCChatWindowClass");
    ASSERT_TRUE(room);
    SendMessageA(room, WM_COMMAND, 52035, 0);
    ASSERT_TRUE(Sent("ppcp:///roomlist:"));
    EXPECT_TRUE(Seen().Notices.end() ==
                std::find_if(Seen().Notices.begin(), Seen().Notices.end(),
                             [](const std::pair<WPARAM, LPARAM>& notice) { return notice.first == 1535; }));
    Reply(ListReply("roomlistres", std::to_string(roomServer.Port())));
    EXPECT_TRUE(Pump([&] { return IsWindowVisible(m_Window) != FALSE; }));

    // The room drew its members from the owner's avatars, with the extra
    // strip asked for, and handed its picker back when it went.
    EXPECT_EQ(avatars, reinterpret_cast<HIMAGELIST>(
                           SendMessageA(GetDlgItem(room, 52013), LVM_GETIMAGELIST, LVSIL_SMALL, 0)));
    DestroyWindow(room);
    const std::vector<LONG_PTR> list = {CHATNOTIFY_AVATARLIST, 3610, reinterpret_cast<LONG_PTR>(avatars)};
    const std::vector<LONG_PTR> back = {CHATNOTIFY_AVATARFREE, 0, kPickerToken};
    EXPECT_EQ(1, std::count(Seen().AvatarNotices.begin(), Seen().AvatarNotices.end(), list));
    EXPECT_EQ(1, std::count(Seen().AvatarNotices.begin(), Seen().AvatarNotices.end(), back));
    Chat_FinishWaitingRoom(0);
    EXPECT_TRUE(ImageList_Destroy(avatars)) << "the room's list view left the owner's list alone";
}

TEST_F(WaitingRoomTest, ARoomWhoseOwnerGivesNoAvatarsIsNotMade)
{
    CTestPeer roomServer;
    ASSERT_NO_FATAL_FAILURE(EnterListedRoom(roomServer));
    TestLoop_Pump(500);
    EXPECT_EQ(nullptr, TestLoop_FindOwnWindow("RCChatWindowClass"));
    EXPECT_EQ(std::string::npos, roomServer.Received.find("joinroom"));
}

namespace {

struct CListRoom {
    const char* Id;
    std::vector<const char*> Members;
};

// Lists of a non-KV channel that name the own user (nothing is appended),
// with the lobby count the server gives.
std::string Lists(const char* command, int count, const std::vector<CListRoom>& rooms,
                  const std::vector<const char*>& waiting)
{
    CPPCPParser parser(command, nullptr, 0);
    const auto add = [&](const std::string& key, const std::string& value) {
        parser.AddValue(key.c_str(), value.c_str(), static_cast<int>(value.size()));
    };
    add("result", "success");
    add("userid", "alice");
    add("cm", std::to_string(count));
    add("cc", std::to_string(rooms.size()));
    add("sc", std::to_string(waiting.size()));
    for (size_t i = 0; i < rooms.size(); ++i) {
        const std::string n = std::to_string(i);
        const std::string members = std::to_string(rooms[i].Members.size());
        for (const auto& item : std::vector<std::pair<std::string, std::string>>{
                 {"d", rooms[i].Id}, {"t", rooms[i].Id}, {"y", "public"}, {"m", members}, {"l", "8"},
                 {"mc", members}, {"a", "127.0.0.1"}, {"p", "7100"}})
            add(item.first + n, item.second);
        for (size_t j = 0; j < rooms[i].Members.size(); ++j)
            for (const char* letter : {"i", "k", "n", "b", "g", "z", "j", "v", "f", "a", "c"})
                add("m" + n + letter + std::to_string(j),
                    *letter == 'v' ? std::string("0") : std::string(rooms[i].Members[j]));
    }
    for (size_t j = 0; j < waiting.size(); ++j)
        for (const char* letter : {"i", "k", "n", "b", "g", "z", "j", "f", "c"})
            add(letter + std::to_string(j), waiting[j]);
    std::string wire = SRM_Wire(parser);
    return wire.substr(0, wire.size() - 2);
}

int SelectedRow(HWND list)
{
    return static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void Select(HWND list, int row)
{
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED;
    item.state = LVIS_SELECTED;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

// The server sends the lists again whenever someone comes or goes: the
// count follows at once, and the room and the waiting user the user chose
// stay chosen wherever their rows went, the room's members shown.
TEST_F(WaitingRoomTest, ListsComingAgainShowTheNewCountAndKeepTheUsersChoice)
{
    ASSERT_EQ(1, Open());
    ASSERT_TRUE(Sent("ppcp:///joinstandby:"));
    Reply(Lists("joinstandby", 2, {{"R1", {"bob"}}, {"R2", {"carol", "cody"}}}, {"dave", "erin"}));
    ASSERT_TRUE(Pump([&] { return Rows(51010) == 2; }));
    HWND rooms = GetDlgItem(m_Window, 51010);
    HWND lobby = GetDlgItem(m_Window, 51012);
    Select(rooms, 1);
    Select(lobby, 1);
    ASSERT_EQ(2, Rows(51011)) << "R2's members";
    const struct {
        const char* name;
        std::string lists;
        int count;
        int room;     // the selected row, -1 none
        int members;  // rows of the members list
        int waiting;  // the selected row of the lobby list
    } pushes[] = {
        {"someone came", Lists("roomlistres", 3, {{"R1", {"bob"}}, {"R2", {"carol", "cody"}}}, {"dave", "erin", "fay"}),
         3, 1, 2, 1},
        {"rows moved", Lists("roomlistres", 4, {{"R0", {"x"}}, {"R1", {"bob"}}, {"R2", {"carol", "cody"}}},
                             {"gina", "dave", "erin", "fay"}),
         4, 2, 2, 2},
        {"the room went", Lists("roomlistres", 2, {{"R0", {"x"}}, {"R1", {"bob"}}}, {"erin", "fay"}), 2, -1, 1, 0},
    };
    for (const auto& push : pushes) {
        Reply(push.lists);
        const std::string count = Text(6318) + ": " + std::to_string(push.count) + Text(6319);
        char shown[128] = {};
        EXPECT_TRUE(Pump([&] {
            GetDlgItemTextA(m_Window, 51002, shown, sizeof shown);
            return count == shown;
        })) << push.name << ": " << shown;
        EXPECT_EQ(push.room, SelectedRow(rooms)) << push.name;
        EXPECT_EQ(push.members, Rows(51011)) << push.name;
        EXPECT_EQ(push.waiting, SelectedRow(lobby)) << push.name;
    }
}

TEST_F(WaitingRoomTest, ClosingTheLobbySaysGoodbye)
{
    ASSERT_EQ(1, Open());
    ASSERT_TRUE(Sent("ppcp:///joinstandby:"));
    Reply(ListReply("joinstandby", "7100", true));
    ASSERT_TRUE(Pump([&] { return Rows(51010) == 1; }));
    SendMessageA(m_Window, WM_COMMAND, 51009, 0);
    EXPECT_TRUE(Sent("ppcp:///standbyexit:"));
    EXPECT_EQ(0, Chat_CheckWaitingRoomInitialized());
}

// A profile with a missing field is refused and leaves nothing behind: no
// waiting room, no window, and the next call with the whole profile works.
TEST_F(WaitingRoomTest, ARefusedProfileLeavesNoHalfMadeWaitingRoom)
{
    Chat_FinishWaitingRoom(0);
    TestLoop_Pump(50);
    ASSERT_EQ(nullptr, TestLoop_FindOwnWindow("RCWaitingRoomWindowClass"));
    const char* const full[] = {"alice", "Alice", "1990010200", "F", "Seoul", "dev"};
    for (int missing = 0; missing < 6; ++missing) {
        const char* f[6];
        for (int i = 0; i < 6; ++i)
            f[i] = i == missing ? nullptr : full[i];
        EXPECT_EQ(CHAT_EBADRECORD, Chat_InitWaitingRoom(m_Owner, OwnerMessage, f[0], f[1], f[2], f[3], f[4], f[5], 0))
            << "field " << missing;
        EXPECT_EQ(0, Chat_CheckWaitingRoomInitialized()) << "field " << missing;
        EXPECT_EQ(nullptr, TestLoop_FindOwnWindow("RCWaitingRoomWindowClass")) << "field " << missing;
        EXPECT_EQ(0, Chat_OpenWaitingRoom("127.0.0.1", 7000, "CH", "1", "chan", "Alice", "", 0, 0, 0))
            << "nothing to open, field " << missing;
    }
    ASSERT_EQ(CHAT_OK, Chat_InitWaitingRoom(m_Owner, OwnerMessage, full[0], full[1], full[2], full[3], full[4],
                                            full[5], 0));
    m_Window = TestLoop_FindOwnWindow("RCWaitingRoomWindowClass");
    EXPECT_TRUE(m_Window);
    EXPECT_EQ(1, Chat_CheckWaitingRoomInitialized());
}

// A waiting-room window that cannot be made (here the window manager
// refuses it, as under a lack of desktop resources) is reported as -14 and
// leaves nothing behind either: the next call makes the room.
static LRESULT CALLBACK RefuseWaitingWindow(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        const CBT_CREATEWNDA* create = reinterpret_cast<const CBT_CREATEWNDA*>(lParam);
        const char* name = create->lpcs->lpszClass;
        if (!IS_INTRESOURCE(name) && strcmp(name, "RCWaitingRoomWindowClass") == 0)
            return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(WaitingRoomTest, AWindowThatCannotBeMadeLeavesNoHalfMadeWaitingRoom)
{
    Chat_FinishWaitingRoom(0);
    TestLoop_Pump(50);
    HHOOK hook = SetWindowsHookExA(WH_CBT, RefuseWaitingWindow, nullptr, GetCurrentThreadId());
    ASSERT_NE(nullptr, hook);
    const int refused =
        Chat_InitWaitingRoom(m_Owner, OwnerMessage, "alice", "Alice", "1990010200", "F", "Seoul", "dev", 0);
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(CHAT_EWAITWINDOW, refused);
    EXPECT_EQ(0, Chat_CheckWaitingRoomInitialized());
    EXPECT_EQ(0, Chat_OpenWaitingRoom("127.0.0.1", 7000, "CH", "1", "chan", "Alice", "", 0, 0, 0));
    ASSERT_EQ(CHAT_OK, Chat_InitWaitingRoom(m_Owner, OwnerMessage, "alice", "Alice", "1990010200", "F", "Seoul",
                                            "dev", 0));
    m_Window = TestLoop_FindOwnWindow("RCWaitingRoomWindowClass");
    EXPECT_TRUE(m_Window);
    EXPECT_EQ(1, Chat_CheckWaitingRoomInitialized());
}
