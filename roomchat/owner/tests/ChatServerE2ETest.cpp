// Users meeting on the stand-in's chat server, as they would: two test
// owners open the channel's waiting room, one creates a private room, the
// other finds it in the list and enters with a wrong and then the right
// password, takes another nick and avatar in the nick dialog with his
// program's avatar picker, a memo goes from a lobby into the room; a whisper reaches only
// its target, the host hands the room over and the next host expels a
// member; a deleted room closes with its reason; and a server that never
// answers ends the lobby with its text.
#include <winsock2.h>

#include "DriverWindows.h"
#include "OwnerChildren.h"
#include "OwnerDrive.h"
#include "RawChatClient.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

const int MemoTarget = 1001, MemoText = 1002, MemoSend = 1003;
const int PasswordEdit = 1081;

// Types the password into the password dialog and confirms it.
HWND GivePassword(DWORD pid, const std::string& password)
{
    HWND dialog = Owner_WaitDialog(pid, PasswordEdit);
    if (!dialog || !Drive_Type(dialog, PasswordEdit, password) || !Drive_Click(dialog, IDOK))
        return nullptr;
    return dialog;
}

// A user's test owner in the waiting room of the channel.
struct CMember {
    CMember(const std::string& id, const std::string& nick, const std::string& port)
        : Program(LobbyOwnerLine(id, nick, port)), Lobby(WaitFor(kOwnerLobbyClass, Program.Pid()))
    {
    }
    DWORD Pid() const { return Program.Pid(); }
    CChild Program;
    HWND Lobby;  // null when it never showed
};

// Members of a channel on the stand-in's chat server, whose replies the
// members await for 3 seconds.
class ChatServerE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        ShortenChatTimeOut();
        WSADATA winsock;
        WSAStartup(MAKEWORD(2, 2), &winsock);
    }
    void TearDown() override { WSACleanup(); }

    void StartServer()
    {
        m_Standin = std::make_unique<CChatStandin>();
        ASSERT_TRUE(m_Standin->Started());
        m_Port = m_Standin->ChatPort();
    }
    // A member in the waiting room, once it shows.
    std::unique_ptr<CMember> Join(const std::string& id, const std::string& nick)
    {
        return std::make_unique<CMember>(id, nick, m_Port);
    }
    // A member who enters the only listed room; its window in *room.
    std::unique_ptr<CMember> JoinRoom(const std::string& id, const std::string& nick, HWND* room)
    {
        auto member = Join(id, nick);
        *room = nullptr;
        if (!member->Lobby)
            ADD_FAILURE() << id << "'s waiting room never showed";
        else
            EXPECT_TRUE(Owner_EnterListedRoom(member->Lobby, room)) << member->Program.ReadUntil("\x01");
        return member;
    }

    std::unique_ptr<CChatStandin> m_Standin;
    std::string m_Port;
};

}  // namespace

TEST_F(ChatServerE2E, LobbyRoomsPasswordsAndMemos)
{
    ASSERT_NO_FATAL_FAILURE(StartServer());

    // Two users in the lobby of the same channel.
    auto alice = Join("alice", "Ally");
    auto bob = Join("bob", "Bobby");
    ASSERT_TRUE(alice->Lobby && bob->Lobby);
    EXPECT_TRUE(Until([&] { return Rows(bob->Lobby, kOwnerLobbyUsers) >= 2; })) << Rows(bob->Lobby, kOwnerLobbyUsers);

    // Alice creates a private room with what her create dialog would ask.
    HWND aliceRoom = Owner_CreateRoom(alice->Lobby, "Tea", "private", "pw1");
    ASSERT_TRUE(aliceRoom);
    EXPECT_TRUE(Until([&] { return Rows(aliceRoom, kOwnerMembers) == 1; }));

    // Bob finds it in the list and enters: a wrong password is asked again.
    ASSERT_TRUE(Drive_Click(bob->Lobby, kOwnerRefresh));
    ASSERT_TRUE(Until([&] { return Rows(bob->Lobby, kOwnerRooms) == 1; }));
    ASSERT_TRUE(Owner_SelectRow(GetDlgItem(bob->Lobby, kOwnerRooms), 0));
    ASSERT_TRUE(Drive_Click(bob->Lobby, kOwnerEnter));
    HWND passwordDialog = GivePassword(bob->Pid(), "wrong");
    ASSERT_TRUE(passwordDialog);
    // The refusal is told over the dialog, which stays for another try.
    EXPECT_FALSE(Owner_AnswerBox(bob->Pid(), IDOK, passwordDialog).empty());
    ASSERT_TRUE(Until([&] { return IsWindowEnabled(passwordDialog) != 0; }));
    ASSERT_EQ(passwordDialog, GivePassword(bob->Pid(), "pw1"));
    CWindowQuery answered;
    answered.Handle = passwordDialog;
    answered.VisibleOnly = true;
    ASSERT_TRUE(Drive_WaitGone(answered, 10000)) << bob->Program.ReadUntil("\x01");
    HWND bobRoom = WaitFor(kOwnerRoomClass, bob->Pid());
    ASSERT_TRUE(bobRoom);
    EXPECT_TRUE(Until([&] { return Rows(bobRoom, kOwnerMembers) == 2; }));
    EXPECT_TRUE(Until([&] { return Rows(aliceRoom, kOwnerMembers) == 2; }));

    // Bob takes another nick and his third avatar in the nick dialog, whose
    // avatar list his program put there; alice is told.
    ASSERT_TRUE(Drive_Click(bobRoom, 52033));
    HWND nickDialog = Owner_WaitDialog(bob->Pid(), 1005);
    ASSERT_TRUE(nickDialog);
    HWND avatars = FindWindowExA(GetDlgItem(nickDialog, 6212), nullptr, WC_LISTVIEWA, nullptr);
    ASSERT_TRUE(avatars) << "no avatar picker in the dialog";
    ASSERT_TRUE(Owner_SelectRow(avatars, 2));
    ASSERT_TRUE(Drive_Type(nickDialog, 1005, "Bobcat"));
    ASSERT_TRUE(Drive_Click(nickDialog, IDOK));
    EXPECT_TRUE(Owner_WaitShown(aliceRoom, "Bobcat")) << Owner_Display(aliceRoom);

    // A third user in the lobby leaves a memo for bob, who is in the room.
    auto carol = Join("carol", "Caz");
    ASSERT_TRUE(carol->Lobby);
    HWND carolOwner = OwnerWindow(carol->Pid());
    ASSERT_TRUE(Drive_Type(carolOwner, MemoTarget, "bob"));
    ASSERT_TRUE(Drive_Type(carolOwner, MemoText, "see you at six"));
    ASSERT_TRUE(Drive_Click(carolOwner, MemoSend));
    EXPECT_NE(std::string::npos,
              bob->Program.ReadUntil("from carol: see you at six").find("from carol: see you at six"));

    Drive_SaveShot(bobRoom, (ProgramFolder() + "chatserver-room-e2e.png").c_str());

    // Bob leaves; alice stays alone.
    ASSERT_TRUE(Drive_Post(bobRoom, WM_CLOSE, 0, 0));
    HWND question = WaitFor("#32770", bob->Pid());
    ASSERT_TRUE(question);
    Drive_Click(question, IDYES);
    EXPECT_TRUE(Until([&] { return Rows(aliceRoom, kOwnerMembers) == 1; }));
}

TEST_F(ChatServerE2E, WhisperHandOverAndExpel)
{
    ASSERT_NO_FATAL_FAILURE(StartServer());

    // alice hosts a public room; bob, then carol, enter it from the list.
    auto alice = Join("alice", "Ally");
    ASSERT_TRUE(alice->Lobby);
    HWND aliceRoom = Owner_CreateRoom(alice->Lobby, "Den");
    ASSERT_TRUE(aliceRoom);
    HWND bobRoom = nullptr;
    auto bob = JoinRoom("bob", "Bobby", &bobRoom);
    ASSERT_TRUE(bobRoom);
    ASSERT_TRUE(Until([&] { return Rows(aliceRoom, kOwnerMembers) == 2; }));
    HWND carolRoom = nullptr;
    auto carol = JoinRoom("carol", "Caz", &carolRoom);
    ASSERT_TRUE(carolRoom);
    for (HWND room : {aliceRoom, bobRoom, carolRoom})
        ASSERT_TRUE(Until([&] { return Rows(room, kOwnerMembers) == 3; })) << Rows(room, kOwnerMembers);

    // bob whispers to alice, the first one his whisper list offers after
    // "everyone" and the separator.
    HWND whisper = GetDlgItem(bobRoom, kOwnerWhisper);
    LRESULT ignored = 0;
    ASSERT_TRUE(Drive_Send(whisper, CB_SHOWDROPDOWN, TRUE, 0, 3000, &ignored));
    ASSERT_TRUE(Drive_Send(whisper, CB_SETCURSEL, 2, 0, 3000, &ignored));
    ASSERT_TRUE(Drive_Send(whisper, CB_SHOWDROPDOWN, FALSE, 0, 3000, &ignored));
    ASSERT_TRUE(Drive_Post(bobRoom, WM_COMMAND, MAKEWPARAM(kOwnerWhisper, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(whisper)));
    std::string target;
    Drive_GetText(bobRoom, kOwnerWhisper, &target);
    ASSERT_EQ("Ally", target);
    ASSERT_TRUE(Owner_Say(bobRoom, "psst just you"));
    EXPECT_TRUE(Owner_WaitShown(aliceRoom, "psst just you")) << Owner_Display(aliceRoom);
    // alice answers everyone after the whisper came: once carol has that,
    // she would have had the whisper too.
    ASSERT_TRUE(Owner_Say(aliceRoom, "hello all"));
    EXPECT_TRUE(Owner_WaitShown(carolRoom, "hello all")) << Owner_Display(carolRoom);
    EXPECT_EQ(std::string::npos, Owner_Display(carolRoom).find("psst")) << Owner_Display(carolRoom);

    // alice names carol (her third row) the next host and leaves: carol
    // hosts the room, with bob still in it.
    ASSERT_TRUE(Owner_SelectRow(GetDlgItem(aliceRoom, kOwnerMembers), 2));
    auto told = [&] {
        const std::string shown = Owner_Display(bobRoom);
        size_t count = 0;
        for (size_t at = shown.find("Caz"); at != std::string::npos; at = shown.find("Caz", at + 1))
            ++count;
        return count;
    };
    const size_t before = told();
    ASSERT_TRUE(Drive_Post(aliceRoom, WM_COMMAND, 40423, 0));
    EXPECT_TRUE(Until([&] { return told() > before; })) << Owner_Display(bobRoom);
    ASSERT_TRUE(Drive_Post(aliceRoom, WM_CLOSE, 0, 0));
    Owner_AnswerBox(alice->Pid(), IDYES);
    ASSERT_TRUE(Until([&] { return Rows(carolRoom, kOwnerMembers) == 2; }));
    ASSERT_TRUE(Until([&] { return Rows(bobRoom, kOwnerMembers) == 2; }));

    // As the host, carol expels bob (her first row) and confirms: bob is
    // told, his room closes, carol stays alone.
    ASSERT_TRUE(Owner_SelectRow(GetDlgItem(carolRoom, kOwnerMembers), 0));
    ASSERT_TRUE(Drive_Post(carolRoom, WM_COMMAND, 40459, 0));
    const std::string question = Owner_AnswerBox(carol->Pid(), IDOK);
    EXPECT_NE(std::string::npos, question.find("Bobby")) << question;
    EXPECT_NE(std::string::npos, bob->Program.ReadUntil("error 6323").find("error 6323"));
    CWindowQuery bobsRoom;
    bobsRoom.Handle = bobRoom;
    EXPECT_TRUE(Drive_WaitGone(bobsRoom, 20000));
    EXPECT_TRUE(Until([&] { return Rows(carolRoom, kOwnerMembers) == 1; }));
}

TEST_F(ChatServerE2E, ADeletedRoomClosesWithItsReason)
{
    ASSERT_NO_FATAL_FAILURE(StartServer());

    // dave's client hosts a room and speaks its wire itself.
    const ChatItems dave = {{"kavoid", "QP_10"}, {"userid", "dave"},  {"name", "Dave"},      {"nick", "Dee"},
                            {"birth", "19900101"}, {"gender", "M"},   {"zone", "Seoul"},     {"job", "none"},
                            {"version", "010424"}, {"clientinfo", "buddy"}};
    CRawChatClient host(atoi(m_Port.c_str()));
    ASSERT_TRUE(host.Connected());
    ChatItems create = dave;
    create.insert(create.end(), {{"roomtitle", "Cafe"}, {"roomtype", "public"}, {"maxmembers", "5"},
                                 {"authority", "host"}, {"ava", "3"}, {"wwfset", "wbfree"}});
    host.Send("createjoin", create);
    std::unique_ptr<CPPCPParser> created = host.Expect("createjoin");
    ASSERT_TRUE(created && Chat_Value(*created, "result") == "success") << host.Pending();
    const std::string roomId = Chat_Value(*created, "roomid");

    HWND bobRoom = nullptr;
    auto bob = JoinRoom("bob", "Bobby", &bobRoom);
    ASSERT_TRUE(bobRoom);
    ASSERT_TRUE(Until([&] { return Rows(bobRoom, kOwnerMembers) == 2; }));

    host.Send("deleteroom", {{"kavoid", "QP_10"}, {"roomid", roomId}, {"userid", "dave"}, {"reason", "closing time"}});
    EXPECT_NE(std::string::npos, Owner_AnswerBox(bob->Pid()).find("closing time"));
    CWindowQuery bobsRoom;
    bobsRoom.Handle = bobRoom;
    EXPECT_TRUE(Drive_WaitGone(bobsRoom, 20000));
}

TEST_F(ChatServerE2E, ASilentServerEndsTheLobbyWithItsText)
{
    // A server that takes the connection and never says a word.
    SOCKET listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    ASSERT_EQ(0, bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address));
    ASSERT_EQ(0, listen(listener, 1));
    ASSERT_EQ(0, getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size));
    CChild dave(LobbyOwnerLine("dave", "Dee", std::to_string(ntohs(address.sin_port))));
    const std::string told = dave.ReadUntil("error 6371");
    EXPECT_NE(std::string::npos, told.find("error 6371")) << told;
    // With its lobby gone the program ends.
    EXPECT_TRUE(dave.Ended(10000));
    closesocket(listener);
}
