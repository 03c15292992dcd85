// Rooms on a chat server, against a scripted server on loopback: what the
// room sends, what it does with each reply and notice, and how it ends.
#include "RoomFixture.h"

#include "ChatLibrary.h"
#include "ChatLoadText.h"
#include "RoomProtoIds.h"
#include "ScriptedMember.h"
#include "ServerRoomIds.h"
#include "SharedBrowsing.h"
#include "TestLoop.h"

#include <algorithm>
#include <cstring>
#include <memory>

class ServerRoomTest : public RoomFixture {
protected:
    void SetUp() override
    {
        RoomFixture::SetUp();
        // Replies are awaited for one second in these tests.
        char path[MAX_PATH];
        GetModuleFileNameA(nullptr, path, MAX_PATH);
        strcpy(strrchr(path, '\\'), "\\config.ini");
        WritePrivateProfileStringA("Chat", "ChatTimeOut", "1000", path);
        m_Server.reset(new CTestPeer);
    }

    // alice's room on the scripted server, as a create or a join record.
    template <class Record>
    Record AliceRoom(const char* catId, const char* roomType)
    {
        Record record = {};
        record.P2P = 0;
        record.ServId = "CH";
        record.CatId = catId;
        record.Host = "127.0.0.1";
        record.Port = m_Server->Port();
        record.Channel = "Lounge";
        record.Title = "Tea";
        record.MaxMembers = 10;
        record.RoomType = roomType;
        record.UserId = "alice";
        record.Name = "Alice";
        record.Nick = "Ally";
        record.Birth = "19900102";
        record.Gender = "F";
        record.Zone = "Seoul";
        record.Job = "dev";
        record.InfoQueryUrl = "http://x/";
        record.Owner = Owner();
        record.OwnerMessage = TEST_OWNER_MESSAGE;
        return record;
    }

    // Joins a room of the scripted server and waits for its "joinroom".
    HWND Join(const char* catId = "12", const char* roomType = "public")
    {
        _CHAT_JS record = AliceRoom<_CHAT_JS>(catId, roomType);
        record.RoomId = "R7";
        HWND window = nullptr;
        if (Chat_JoinRoom(&record, Owner(), &window) != CHAT_OK)
            return nullptr;
        return window;
    }

    // Creates a room on the scripted server; the owner window plays the
    // dialog that creates it.
    HWND Create()
    {
        _CHAT_CS record = AliceRoom<_CHAT_CS>("12", "public");
        record.Purpose = "talk";
        record.CreateDialog = Owner();
        HWND window = nullptr;
        if (Chat_CreateRoom(&record, Owner(), &window) != CHAT_OK)
            return nullptr;
        return window;
    }

    // What the create dialog heard: the values it was sent.
    static std::vector<LPARAM> DialogTold()
    {
        std::vector<LPARAM> told;
        for (const OwnerNotice& notice : Notices()) {
            if (notice.Code == CHAT_CREATED_SERVER)
                told.push_back(notice.Value);
        }
        return told;
    }

    // Joins and lets the server accept with bob in the room.
    HWND Enter()
    {
        HWND room = Join();
        if (!room || !Sent("ppcp:///joinroom:"))
            return nullptr;
        Reply(Ppcp("joinroom", {{"result", "success"}, {"roomtype", "public"}, {"count", "1"}, {"userid0", "bob"},
                                {"nick0", "Bobby"}, {"authority0", "host"}, {"ava0", "2"}, {"clientinfo0", "buddy"},
                                {"status0", "0"}, {"birth0", "19880101"}, {"gender0", "M"}, {"userid", "alice"},
                                {"nick", "Ally"}, {"authority", "guest"}, {"wwfset", "wbfree"}, {"wbpage", "1"}}));
        if (!Pump([&] { return Room(room) && Room(room)->GetMemberCount() == 2; }))
            return nullptr;
        return room;
    }

    bool Sent(const std::string& text, DWORD ms = 5000)
    {
        return Pump([&] { return m_Server->Received.find(text) != std::string::npos; }, ms);
    }

    void Reply(const std::string& line) { m_Server->Send(line + "\r\n"); }

    bool BoxShown(int textId)
    {
        std::string text = Chat_LoadText(textId);
        return Pump([&] { return std::find(Boxes().begin(), Boxes().end(), text) != Boxes().end(); });
    }

    bool Posted(int textId)
    {
        return Pump([&] {
            return std::any_of(Notices().begin(), Notices().end(), [&](const OwnerNotice& notice) {
                return notice.Code == CHATNOTIFY_ERROR && notice.Value == textId;
            });
        });
    }

    static std::string& Password(CChatRoom* room) { return room->m_Password; }

    std::unique_ptr<CTestPeer> m_Server;
};

TEST_F(ServerRoomTest, EntersWithTheMembersTheServerNames)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    EXPECT_TRUE(IsWindowVisible(room));
    EXPECT_EQ("bob", Room(room)->GetMember(0)->UserId);
    EXPECT_EQ(2, Room(room)->GetMember(0)->Avatar);
    EXPECT_EQ("alice", Room(room)->GetMember(1)->UserId);
    // The entry goes with its item-length field and the joiner's profile.
    EXPECT_NE(std::string::npos, m_Server->Received.find("&authority:5=guest&ava:1=0&comment:"))
        << m_Server->Received;
}

TEST_F(ServerRoomTest, PrivateRoomAsksUntilThePasswordIsRightAndKeepsNone)
{
    HWND room = Join("12", "private");
    ASSERT_TRUE(room);
    ASSERT_TRUE(Sent("ppcp:///joinroom:"));
    CTestRoomView* view = View(room);
    view->Passwords = {"wrong", "right"};
    // The server answers each password while the dialog waits for it.
    view->PasswordSent = [&](const std::string& password) {
        if (password != "right")
            Reply(Ppcp("joinroom", {{"result", "passwd"}}));
        else
            Reply(Ppcp("joinroom", {{"result", "success"}, {"roomtype", "private"}, {"count", "1"},
                                    {"userid0", "alice"}, {"nick0", "Ally"}, {"authority0", "guest"}, {"ava0", "0"},
                                    {"clientinfo0", "buddy"}, {"status0", "0"}, {"birth0", "x"}, {"gender0", "F"},
                                    {"userid", "alice"}, {"nick", "Ally"}, {"authority", "guest"},
                                    {"wwfset", "wbfree"}, {"wbpage", "0"}}));
    };
    Reply(Ppcp("joinroom", {{"result", "passwd"}}));
    ASSERT_TRUE(Pump([&] { return Room(room) && IsWindowVisible(room); }));
    EXPECT_TRUE(Sent("passwd:5=wrong"));
    EXPECT_TRUE(Sent("passwd:5=right"));
    // One dialog: the refusal is told in it and the user tries again there.
    EXPECT_EQ(1, view->PasswordDialogs);
    EXPECT_EQ(1, view->PasswordsRefused);
    EXPECT_TRUE(Password(Room(room)).empty());
    // The own row is not listed twice.
    EXPECT_EQ(1, Room(room)->GetMemberCount());
}

TEST_F(ServerRoomTest, AnUnansweredPasswordClosesTheRoomAndTellsTheOwner)
{
    HWND room = Join("12", "private");
    ASSERT_TRUE(room && Sent("ppcp:///joinroom:"));
    View(room)->Passwords = {"pw"};
    Reply(Ppcp("joinroom", {{"result", "passwd"}}));
    EXPECT_TRUE(Sent("passwd:2=pw"));
    EXPECT_TRUE(Posted(IDS_ROOM_CANNOT_ENTER));
    EXPECT_TRUE(Pump([&] { return Gone(room); }));
}

TEST_F(ServerRoomTest, ARefusalForAnotherReasonEndsTheDialogAndTheRoom)
{
    HWND room = Join("12", "private");
    ASSERT_TRUE(room && Sent("ppcp:///joinroom:"));
    CTestRoomView* view = View(room);
    view->Passwords = {"pw", "never sent"};
    // The room filled up while the user typed.
    view->PasswordSent = [&](const std::string&) {
        Reply(Ppcp("joinroom", {{"result", "fail"}, {"code", "2005"}}));
    };
    Reply(Ppcp("joinroom", {{"result", "passwd"}}));
    EXPECT_TRUE(Posted(2005 - 2001 + 6352));
    EXPECT_TRUE(Pump([&] { return Gone(room); }));
    EXPECT_EQ(std::string::npos, m_Server->Received.find("never sent"));
}

TEST_F(ServerRoomTest, GivingUpThePasswordClosesTheRoom)
{
    HWND room = Join("12", "private");
    ASSERT_TRUE(room && Sent("ppcp:///joinroom:"));
    Reply(Ppcp("joinroom", {{"result", "passwd"}}));
    EXPECT_TRUE(Pump([&] { return Gone(room); }));
}

// Every required key of every handler, left out in turn: the handler's
// message box, and the room as it was.
TEST_F(ServerRoomTest, EachMissingKeyIsReportedAndChangesNothing)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    using Items = std::vector<std::pair<const char*, std::string>>;
    const struct {
        const char* Command;
        Items Full;
        int Text;
    } cases[] = {
        {"userenter",
         {{"userid", "carol"}, {"nick", "Caz"}, {"authority", "guest"}, {"clientinfo", "buddy"},
          {"birth", "1"}, {"gender", "F"}, {"ava", "1"}},
         IDS_ROOM_BAD_USERENTER},
        {"userexit", {{"userid", "bob"}, {"nick", "Bobby"}, {"kind", "userclose"}}, IDS_ROOM_BAD_USEREXIT},
        {"hostchanged", {{"userid", "alice"}, {"nick", "Ally"}}, IDS_SROOM_BAD_HOSTCHANGE},
        {"hostreserve", {{"userid", "bob"}, {"hostid", "alice"}}, IDS_SROOM_BAD_RESERVE},
        {"config", {{"userid", "bob"}, {"ava", "7"}, {"nick", "Bob2"}}, IDS_ROOM_BAD_NICK},
        {"changeroominfo",
         {{"roomtitle", "New"}, {"maxmembers", "4"}, {"wwfset", "wbforce"}, {"roomtype", "private"},
          {"passwd", "pw"}},
         IDS_ROOM_BAD_ROOMINFO},
        {"votereq",
         {{"userid", "bob"}, {"nick", "Bobby"}, {"expelid", "carol"}, {"expelnick", "Caz"}, {"reason", "r"}},
         IDS_ROOM_BAD_VOTEREQ},
        {"voteresult",
         {{"expelid", "bob"}, {"expelnick", "Bobby"}, {"votemembers", "2"}, {"yescount", "2"},
          {"voteresult", "expell"}},
         IDS_ROOM_BAD_RESULT},
    };
    for (const auto& c : cases) {
        for (size_t drop = 0; drop < c.Full.size(); ++drop) {
            Items items = c.Full;
            std::string key = items[drop].first;
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(drop));
            CPPCPParser line(c.Command, nullptr, 0);
            for (const auto& item : items)
                line.AddValue(item.first, item.second.c_str(), static_cast<int>(item.second.size()));
            Boxes().clear();
            Reply(SRM_Wire(line).substr(0, SRM_Wire(line).size() - 2));
            EXPECT_TRUE(BoxShown(c.Text)) << c.Command << " without " << key;
            ASSERT_TRUE(Room(room)) << c.Command << " without " << key;
            CChatRoom* r = Room(room);
            EXPECT_EQ(2, r->GetMemberCount()) << c.Command << " without " << key;
            EXPECT_EQ("Bobby", r->GetMember(0)->Nick) << c.Command << " without " << key;
            EXPECT_EQ("host", r->GetMember(0)->Authority) << c.Command << " without " << key;
            EXPECT_EQ(0, r->GetMember(1)->ReservedHost) << c.Command << " without " << key;
            EXPECT_EQ("Tea", r->GetTitle()) << c.Command << " without " << key;
            EXPECT_FALSE(r->IsHost()) << c.Command << " without " << key;
        }
    }
}

// The lines whose handlers drop them without a box when a required key is
// missing: each is sent whole once, to show that the probe sees what it
// does, and once without each key, followed by a line that marks the end.
TEST_F(ServerRoomTest, EachMissingKeyDropsTheLineSilently)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    Room(room)->SetShowSharedPages(true);
    CTestRoomView* view = View(room);
    ASSERT_TRUE(view);
    using Items = std::vector<std::pair<const char*, std::string>>;
    // What each line leaves: lines shown, shared pages listed, bob's
    // status, pings sent back (as the chat log has them).
    auto Effects = [&] {
        return std::to_string(view->Lines.size()) + "/" + std::to_string(view->SharedPages.size()) + "/" +
               std::to_string(Room(room)->GetMember(0)->Status) + "/" +
               std::to_string(std::count_if(view->SentLog.begin(), view->SentLog.end(), [](const std::string& line) {
                   return line.find("ppcp:///ping") != std::string::npos;
               }));
    };
    const struct {
        const char* Command;
        Items Full;
        std::vector<const char*> Required;
    } cases[] = {
        {"message", {{"userid", "bob"}, {"nick", "Bobby"}, {"data", "hello"}}, {"nick", "data"}},
        {"messageto",
         {{"userid", "bob"}, {"nick", "Bobby"}, {"touserid", "alice"}, {"nickto", "Ally"}, {"data", "psst"}},
         {"nick", "nickto", "data"}},
        {"userstatus", {{"userid", "bob"}, {"nick", "Bobby"}, {"status", "3"}}, {"userid", "nick", "status"}},
        {"wwfmsg", {{"userid", "bob"}, {"nick", "Bobby"}, {"wwfurl", "http://page.example/"}}, {"nick", "wwfurl"}},
        {"ping", {{"userid", "alice"}, {"nick", "Ally"}, {"t", "9"}}, {"userid", "nick"}},
    };
    auto Send = [&](const char* command, const Items& items) {
        CPPCPParser line(command, nullptr, 0);
        for (const auto& item : items)
            line.AddValue(item.first, item.second.c_str(), static_cast<int>(item.second.size()));
        std::string wire = SRM_Wire(line);
        Reply(wire.substr(0, wire.size() - 2));
    };
    int marks = 0;
    // Sends a marker line and waits for it; the lines before it are done.
    auto Settle = [&] {
        const std::string mark = "mark " + std::to_string(++marks);
        Send("message", {{"userid", "bob"}, {"nick", "Bobby"}, {"data", mark}});
        return Pump([&] { return view->HasLine(mark); });
    };
    for (const auto& c : cases) {
        for (const char* key : c.Required) {
            Items items;
            for (const auto& item : c.Full) {
                if (strcmp(item.first, key) != 0)
                    items.push_back(item);
            }
            const std::string before = Effects();
            Boxes().clear();
            Send(c.Command, items);
            ASSERT_TRUE(Settle()) << c.Command << " without " << key;
            // The marker is the one line more.
            std::string expected = std::to_string(std::stoi(before) + 1) + before.substr(before.find('/'));
            EXPECT_EQ(expected, Effects()) << c.Command << " without " << key;
            EXPECT_TRUE(Boxes().empty()) << c.Command << " without " << key;
        }
        const std::string before = Effects();
        Send(c.Command, c.Full);
        ASSERT_TRUE(Settle()) << c.Command;
        std::string unchanged = std::to_string(std::stoi(before) + 1) + before.substr(before.find('/'));
        EXPECT_NE(unchanged, Effects()) << c.Command << " whole left nothing to see";
    }
}

// The reply the room would be shown from, each key left out in turn: the
// user is told, and the room ends rather than staying hidden on an open
// connection.
TEST_F(ServerRoomTest, JoinReplyWithAMissingKeyIsReportedAndEndsTheRoom)
{
    const char* required[] = {"result", "roomtype",    "count",  "userid0", "nick0",  "authority0",
                              "ava0",   "clientinfo0", "status0", "birth0", "gender0", "userid",
                              "nick",   "authority",   "wwfset",  "wbpage"};
    for (const char* key : required) {
        m_Server.reset(new CTestPeer);
        Boxes().clear();
        HWND room = Join();
        ASSERT_TRUE(room && Sent("ppcp:///joinroom:")) << key;
        std::vector<std::pair<const char*, std::string>> items = {
            {"result", "success"}, {"roomtype", "public"}, {"count", "1"},      {"userid0", "bob"},
            {"nick0", "B"},        {"authority0", "host"}, {"ava0", "2"},       {"clientinfo0", "buddy"},
            {"status0", "0"},      {"birth0", "1"},        {"gender0", "M"},    {"userid", "alice"},
            {"nick", "Ally"},      {"authority", "guest"}, {"wwfset", "wbfree"}, {"wbpage", "1"}};
        CPPCPParser line("joinroom", nullptr, 0);
        for (const auto& item : items) {
            if (strcmp(item.first, key) != 0)
                line.AddValue(item.first, item.second.c_str(), static_cast<int>(item.second.size()));
        }
        std::string wire = SRM_Wire(line);
        Reply(wire.substr(0, wire.size() - 2));
        EXPECT_TRUE(BoxShown(IDS_ROOM_BAD_USERINFO)) << "without " << key;
        EXPECT_TRUE(Pump([&] { return Gone(room) && m_Server->Closed; })) << "without " << key;
        EXPECT_EQ(std::string::npos, m_Server->Received.find("userexit")) << "without " << key;
    }
}

// Whatever the server answers to "createjoin", the creation ends once: the
// dialog hears whether the room came up, and a room that did not leaves no
// connection, window or message behind.
TEST_F(ServerRoomTest, ACreateReplyEndsTheCreationOnce)
{
    const struct {
        const char* Name;
        std::string Reply;
        int Posted;  // the text the owner is told, 0 none
    } cases[] = {
        {"created", Ppcp("createjoin", {{"result", "success"}, {"roomid", "R9"}}), 0},
        {"refused", Ppcp("createjoin", {{"result", "fail"}, {"code", "2003"}}), 2003 - 2001 + 6352},
        {"without its room id", Ppcp("createjoin", {{"result", "success"}}), IDS_SROOM_NOT_CREATED},
        // Dropped: the reply timer ends it.
        {"without a result", Ppcp("createjoin", {{"roomid", "R9"}}), IDS_ROOM_CANNOT_ENTER},
    };
    for (const auto& c : cases) {
        m_Server.reset(new CTestPeer);
        Notices().clear();
        HWND room = Create();
        ASSERT_TRUE(room && Sent("ppcp:///createjoin:")) << c.Name;
        Reply(c.Reply);
        if (!c.Posted) {
            ASSERT_TRUE(Pump([&] { return Room(room) && IsWindowVisible(room); })) << c.Name;
            EXPECT_EQ("R9", Room(room)->GetRoomId());
            ASSERT_EQ(1, Room(room)->GetMemberCount());
            EXPECT_EQ("host", Room(room)->GetMember(0)->Authority);
            ASSERT_EQ(1u, DialogTold().size());
            EXPECT_NE(0, DialogTold()[0]) << "the invitation URL";
            DestroyWindow(room);
            EXPECT_EQ(1u, DialogTold().size()) << "told once";
            continue;
        }
        EXPECT_TRUE(Posted(c.Posted)) << c.Name;
        EXPECT_TRUE(Pump([&] { return Gone(room) && m_Server->Closed; })) << c.Name;
        EXPECT_FALSE(IsWindow(room)) << c.Name;
        EXPECT_EQ(std::string::npos, m_Server->Received.find("userexit")) << c.Name;
        // The dialog may try again.
        EXPECT_EQ(std::vector<LPARAM>{0}, DialogTold()) << c.Name;
    }
}

// A count from the server bounds the reading; it never sizes memory.
TEST_F(ServerRoomTest, AHugeMemberCountStopsAtTheFirstMissingMember)
{
    HWND room = Join();
    ASSERT_TRUE(room && Sent("ppcp:///joinroom:"));
    Reply(Ppcp("joinroom", {{"result", "success"}, {"roomtype", "public"}, {"count", "2147483647"},
                            {"userid", "alice"}, {"nick", "Ally"}, {"authority", "guest"}, {"wwfset", "wbfree"},
                            {"wbpage", "1"}}));
    EXPECT_TRUE(BoxShown(IDS_ROOM_BAD_USERINFO));
    EXPECT_TRUE(Pump([&] { return Gone(room); }));
}

TEST_F(ServerRoomTest, ClosedConnectionEndsTheRoomWithItsText)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    m_Server->CloseConnection();
    EXPECT_TRUE(Posted(IDS_ROOM_CONNECTION_LOST));
    EXPECT_TRUE(Pump([&] { return Gone(room); }));
}

TEST_F(ServerRoomTest, AnUnansweredEntryTimesOut)
{
    HWND room = Join();
    ASSERT_TRUE(room && Sent("ppcp:///joinroom:"));
    EXPECT_TRUE(Posted(IDS_ROOM_CANNOT_ENTER));
    EXPECT_TRUE(Pump([&] { return Gone(room); }));
}

TEST_F(ServerRoomTest, ARoomWithoutItsCategoryCannotSendAndSaysSo)
{
    HWND room = Join("");
    ASSERT_TRUE(room);
    EXPECT_TRUE(BoxShown(IDS_ROOM_SEND_FAILED));
    // Nothing was sent, so no reply is awaited.
    TestLoop_Pump(300);
    EXPECT_EQ("", m_Server->Received);
}

TEST_F(ServerRoomTest, WhispersShowOnlyAtTheirTarget)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    Reply(Ppcp("messageto", {{"userid", "bob"}, {"nick", "Bobby"}, {"touserid", "carol"}, {"nickto", "Caz"},
                             {"data", "not for alice"}}));
    Reply(Ppcp("messageto", {{"userid", "bob"}, {"nick", "Bobby"}, {"touserid", "alice"}, {"nickto", "Ally"},
                             {"data", "for alice"}}));
    Reply(Ppcp("message", {{"userid", "bob"}, {"nick", "Bobby"}, {"data", "to all"}}));
    ASSERT_TRUE(Pump([&] { return View(room) && View(room)->HasLine("to all"); }));
    EXPECT_TRUE(View(room)->HasLine("for alice"));
    EXPECT_FALSE(View(room)->HasLine("not for alice"));
}

TEST_F(ServerRoomTest, OwnWhisperShowsBeforeItIsSentToTheTarget)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    Room(room)->SetWhisperTarget("bob", "Bobby");
    Room(room)->SendChat("psst", kTestFont);
    EXPECT_TRUE(View(room)->HasLine("psst"));
    EXPECT_TRUE(Sent("ppcp:///messageto:"));
    EXPECT_NE(std::string::npos, m_Server->Received.find("touserid:3=bob&nickto:5=Bobby"));
}

TEST_F(ServerRoomTest, TheBrowsersPagesGoOutOnlyWhenTheFollowModeSendsThem)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    // The URL watcher's addresses: the first while the mode keeps pages home.
    SendMessageA(room, WM_ROOM_URLWATCH, 0, reinterpret_cast<LPARAM>("http://kept.example/"));
    Room(room)->SetFollowMode(kFollowSend);
    for (const char* url : {"http://sent.example/", "http://sent.example/", "http://next.example/"})
        SendMessageA(room, WM_ROOM_URLWATCH, 0, reinterpret_cast<LPARAM>(url));
    ASSERT_TRUE(Sent("wwfurl:20=http://next.example/"));
    const std::string& received = m_Server->Received;
    EXPECT_EQ(std::string::npos, received.find("kept.example")) << received;
    const size_t first = received.find("http://sent.example/");
    ASSERT_NE(std::string::npos, first);
    EXPECT_EQ(std::string::npos, received.find("http://sent.example/", first + 1)) << "a repeated address goes once";
    EXPECT_NE(std::string::npos, received.find("ppcp:///wwfmsg:")) << received;
}

TEST_F(ServerRoomTest, SharedPagesAreListedOnceWhileTheUserAsksForThem)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    // Follow mode none: nothing opens in the browser here.
    Reply(Ppcp("wwfmsg", {{"userid", "bob"}, {"nick", "Bobby"}, {"wwfurl", "http://hidden.example/"}}));
    Reply(Ppcp("message", {{"userid", "bob"}, {"nick", "Bobby"}, {"data", "first"}}));
    ASSERT_TRUE(Pump([&] { return View(room)->HasLine("first"); }));
    EXPECT_TRUE(View(room)->SharedPages.empty());
    Room(room)->SetShowSharedPages(true);
    Reply(Ppcp("wwfmsg", {{"userid", "bob"}, {"nick", "Bobby"}, {"wwfurl", "http://shown.example/"}}));
    Reply(Ppcp("wwfmsg", {{"userid", "bob"}, {"nick", "Bobby"}, {"wwfurl", "http://shown.example/"}}));
    Reply(Ppcp("wwfmsg", {{"userid", "bob"}, {"wwfurl", "http://nonick.example/"}}));
    Reply(Ppcp("message", {{"userid", "bob"}, {"nick", "Bobby"}, {"data", "second"}}));
    ASSERT_TRUE(Pump([&] { return View(room)->HasLine("second"); }));
    ASSERT_EQ(1u, View(room)->SharedPages.size());
    EXPECT_EQ("Bobby", View(room)->SharedPages[0].Nick);
    EXPECT_EQ("http://shown.example/", View(room)->SharedPages[0].Text);
}

TEST_F(ServerRoomTest, WithoutAWaitingRoomTheLobbyButtonAsksTheOwnerForTheChannelList)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    Room(room)->OpenWaitingRoom();
    const std::vector<std::string> expected = {
        std::to_string(reinterpret_cast<LONG_PTR>(room)) + " " + std::to_string(CHATNOTIFY_CHANNELLIST) +
        " http://x/ CH"};
    EXPECT_EQ(expected, ChannelRequests());
}

TEST_F(ServerRoomTest, EveryLineOnTheConnectionGoesToTheChatLog)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    Room(room)->SendChat("hi there", kTestFont);
    ASSERT_TRUE(Sent("data:8=hi there"));
    Reply(Ppcp("message", {{"userid", "bob"}, {"nick", "Bobby"}, {"data", "hello back"}}));
    ASSERT_TRUE(Pump([&] { return View(room)->HasLine("hello back"); }));
    const CTestRoomView* view = View(room);
    auto logged = [](const std::vector<std::string>& log, const std::string& part) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos && line.find('\r') == std::string::npos;
        });
    };
    EXPECT_TRUE(logged(view->SentLog, "ppcp:///joinroom:"));
    EXPECT_TRUE(logged(view->SentLog, "data:8=hi there"));
    EXPECT_TRUE(logged(view->ReceivedLog, "ppcp:///joinroom?result:7=success"));
    EXPECT_TRUE(logged(view->ReceivedLog, "data:10=hello back"));
    EXPECT_FALSE(logged(view->SentLog, "hello back"));
}

TEST_F(ServerRoomTest, ExpelledUserIsToldAndTheRoomCloses)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    Reply(Ppcp("userexit", {{"userid", "alice"}, {"nick", "Ally"}, {"kind", "expel"}}));
    EXPECT_TRUE(Posted(IDS_SROOM_YOU_EXPELLED));
    EXPECT_TRUE(Pump([&] { return Gone(room); }));
}

TEST_F(ServerRoomTest, ServerFailNoticeWithoutReasonClosesSilently)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    Reply(Ppcp("svrmsg", {{"result", "fail"}, {"reason", ""}}));
    EXPECT_TRUE(Pump([&] { return Gone(room); }));
    EXPECT_TRUE(Boxes().empty());
    // The connection's end that follows is not reported again.
    EXPECT_TRUE(std::none_of(Notices().begin(), Notices().end(),
                             [](const OwnerNotice& n) { return n.Value == IDS_ROOM_CONNECTION_LOST; }));
}

TEST_F(ServerRoomTest, PingForTheOwnUserComesBackAndHostHandoverMovesTheRow)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    Reply(Ppcp("ping", {{"userid", "alice"}, {"nick", "Ally"}, {"t", "9"}}));
    EXPECT_TRUE(Sent("ppcp:///ping:"));
    Reply(Ppcp("hostchanged", {{"userid", "alice"}, {"nick", "Ally"}}));
    ASSERT_TRUE(Pump([&] { return Room(room) && Room(room)->IsHost(); }));
    EXPECT_EQ(1, Room(room)->GetMemberCount());
    EXPECT_EQ("host", Room(room)->GetMember(0)->Authority);
}

TEST_F(ServerRoomTest, TheHostRenamesTheRoomInTheServerRoomsSettingsDialog)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    Reply(Ppcp("hostchanged", {{"userid", "alice"}, {"nick", "Ally"}}));
    ASSERT_TRUE(Pump([&] { return Room(room) && Room(room)->IsHost(); }));
    DialogInput()[1000] = "Coffee";
    Room(room)->RunOptionsDialog();
    EXPECT_TRUE(Sent("roomtitle:6=Coffee"));
    EXPECT_EQ(1, View(room)->SkinnedDialogs) << "the settings dialog takes the skin's look";
}

TEST_F(ServerRoomTest, LeavingSendsUserExitOnce)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    Room(room)->Leave();
    EXPECT_TRUE(Pump([&] { return Gone(room); }));
    EXPECT_TRUE(Sent("ppcp:///userexit:"));
    const std::string& got = m_Server->Received;
    EXPECT_EQ(got.find("/userexit:"), got.rfind("/userexit:"));
}

TEST_F(ServerRoomTest, MemosGoThroughTheRoomOfTheirService)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    _CHAT_MESSAGE memo = {0, "Ally", "CH", "34", "carol", "Caz", "Gulim", 9, 0, 255, "see you"};
    EXPECT_EQ(CHAT_OK, Chat_SendMessage(&memo));
    EXPECT_TRUE(Sent("tokavoid:5=CH_34&touserid:5=carol&tonick:3=Caz"));
    // Another service has no room here; a record without a category
    // cannot be addressed.
    _CHAT_MESSAGE other = memo;
    other.ServId = "KV";
    EXPECT_EQ(CHAT_ENOMEMOROOM, Chat_SendMessage(&other));
    _CHAT_MESSAGE noCategory = memo;
    noCategory.CatId = "";
    EXPECT_EQ(CHAT_ENOMEMOROOM, Chat_SendMessage(&noCategory));
    EXPECT_EQ(CHAT_ENOMEMOROOM, Chat_SendMessage(nullptr));
}

TEST_F(ServerRoomTest, AMemoFromAnotherUserReachesTheOwner)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    Reply(Ppcp("memo", {{"kavoid", "CH_34"}, {"userid", "carol"}, {"nick", "Caz"}, {"fname", "Gulim"},
                        {"fsize", "9"}, {"fcolor", "0"}, {"fstyle", "0"}, {"data", "hello"}}));
    EXPECT_TRUE(Pump([&] { return !Memos().empty(); }));
    ASSERT_EQ(1u, Memos().size());
    EXPECT_EQ("carol hello 1", Memos()[0]);
}

TEST_F(ServerRoomTest, ExpelAndHostReserveGoToTheServerAndItsAnswersUpdateTheRoom)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    // The question is answered OK by the fixture, as a user would.
    EXPECT_EQ(1, Room(room)->SendExpel(0));
    EXPECT_TRUE(Sent("expelid:3=bob&expelnick:5=Bobby"));
    EXPECT_EQ(1, Room(room)->SendHostReserve(0));
    EXPECT_TRUE(Sent("hostid:3=bob&hostnick:5=Bobby"));
    Reply(Ppcp("hostreserve", {{"userid", "carol"}, {"hostid", "bob"}}));
    ASSERT_TRUE(Pump([&] { return Room(room)->GetMember(0)->ReservedHost == 1; }));
    Reply(Ppcp("userexit", {{"userid", "bob"}, {"nick", "Bobby"}, {"kind", "expel"}}));
    ASSERT_TRUE(Pump([&] { return Room(room)->GetMemberCount() == 1; }));
    char expelled[256];
    snprintf(expelled, sizeof expelled, Chat_LoadText(IDS_SROOM_EXPELLED), "Bobby");
    EXPECT_NE(View(room)->Notices.end(),
              std::find(View(room)->Notices.begin(), View(room)->Notices.end(), std::string(expelled)));
}

TEST_F(ServerRoomTest, SettingsAndProfileChangesAreShownWithoutThePassword)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    Reply(Ppcp("changeroominfo", {{"roomtitle", "Coffee"}, {"maxmembers", "6"}, {"wwfset", "wbfree"},
                                  {"roomtype", "private"}, {"passwd", "s3cret"}}));
    ASSERT_TRUE(Pump([&] { return Room(room)->GetTitle() == "Coffee"; }));
    EXPECT_EQ(6, Room(room)->GetMaxMembers());
    EXPECT_EQ(ROOM_PRIVATE, Room(room)->GetRoomType());
    EXPECT_TRUE(Password(Room(room)).empty());
    for (const std::string& notice : View(room)->Notices)
        EXPECT_EQ(std::string::npos, notice.find("s3cret")) << notice;
    Reply(Ppcp("config", {{"userid", "bob"}, {"ava", "7"}, {"nick", "Bob2"}}));
    ASSERT_TRUE(Pump([&] { return Room(room)->GetMember(0)->Nick == "Bob2"; }));
    EXPECT_EQ(7, Room(room)->GetMember(0)->Avatar);
}

TEST_F(ServerRoomTest, AVoteIsAnsweredWithTheUsersOpinion)
{
    HWND room = Enter();
    ASSERT_TRUE(room);
    View(room)->VoteAnswer = 0;
    Reply(Ppcp("votereq", {{"userid", "bob"}, {"nick", "Bobby"}, {"expelid", "carol"}, {"expelnick", "Caz"},
                           {"reason", "spam"}}));
    EXPECT_TRUE(Sent("expelid:5=carol&opinion:6=oppose"));
    // About oneself, the room abstains without asking.
    Reply(Ppcp("votereq", {{"userid", "bob"}, {"nick", "Bobby"}, {"expelid", "alice"}, {"expelnick", "Ally"},
                           {"reason", "x"}}));
    EXPECT_TRUE(Sent("expelid:5=alice&opinion:10=abstention"));
    EXPECT_EQ(1, View(room)->VotesAsked);
}
