// Users meeting on the stand-in's chat server, as they would: two test
// owners open the channel's waiting room, one creates a private room, the
// other finds it in the list and enters with a wrong and then the right
// password, a memo goes from a lobby into the room; a whisper reaches only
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

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

const char WaitingClass[] = "RCWaitingRoomWindowClass";
const char RoomClass[] = "RCChatWindowClass";
const int RoomsList = 51010, LobbyList = 51012, CreateButton = 51003, EnterButton = 51004, RefreshButton = 51005;
const int MemberList = 52013;
const int MemoTarget = 1001, MemoText = 1002, MemoSend = 1003, RoomTitle = 1004, RoomType = 1005,
          RoomPassword = 1006;
const int PasswordEdit = 1001;

// Types the password into the password dialog and confirms it.
HWND GivePassword(DWORD pid, const std::string& password)
{
    HWND dialog = Owner_WaitDialog(pid, PasswordEdit);
    if (!dialog || !Drive_Type(dialog, PasswordEdit, password) || !Drive_Click(dialog, IDOK))
        return nullptr;
    return dialog;
}

// The chat server's port once the stand-in tells it, "" when it does not.
std::string ChatPort(CChild* standin)
{
    const std::string banner = "chat server on 127.0.0.1 port ";
    const std::string output = standin->ReadUntil(banner);
    size_t at = output.find(banner);
    return at == std::string::npos ? std::string() : std::to_string(atoi(output.c_str() + at + banner.size()));
}

// Enters the only room of the lobby's list, as the user does. A list that
// comes in again drops the selection, so the row is chosen again until the
// room opens.
bool EnterListedRoom(HWND lobby)
{
    if (!Drive_Click(lobby, RefreshButton) || !Until([&] { return Rows(lobby, RoomsList) == 1; }))
        return false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (Owner_SelectRow(GetDlgItem(lobby, RoomsList), 0) && Drive_Click(lobby, EnterButton) &&
            WaitFor(RoomClass, Drive_GetProcessId(lobby), 10000))
            return true;
    }
    return false;
}

}  // namespace

TEST(ChatServerE2E, LobbyRoomsPasswordsAndMemos)
{
    // The ones of this program's folder: a reply is awaited for 3 seconds.
    WritePrivateProfileStringA("Chat", "ChatTimeOut", "3000", (ProgramFolder() + "config.ini").c_str());
    CChild standin("QuillStandin.exe\" -port 0 -chatport 0");
    ASSERT_TRUE(standin.Started());
    const std::string port = ChatPort(&standin);
    ASSERT_FALSE(port.empty());

    // Two users in the lobby of the same channel.
    CChild alice("room_owner.exe\" lobby alice Ally 127.0.0.1 " + port + " QP 10");
    HWND aliceLobby = WaitFor(WaitingClass, alice.Pid());
    ASSERT_TRUE(aliceLobby);
    CChild bob("room_owner.exe\" lobby bob Bobby 127.0.0.1 " + port + " QP 10");
    HWND bobLobby = WaitFor(WaitingClass, bob.Pid());
    ASSERT_TRUE(bobLobby);
    EXPECT_TRUE(Until([&] { return Rows(bobLobby, LobbyList) >= 2; })) << Rows(bobLobby, LobbyList);

    // Alice creates a private room with what her create dialog would ask.
    HWND aliceOwner = OwnerWindow(alice.Pid());
    ASSERT_TRUE(Drive_Type(aliceOwner, RoomTitle, "Tea"));
    ASSERT_TRUE(Drive_Type(aliceOwner, RoomType, "private"));
    ASSERT_TRUE(Drive_Type(aliceOwner, RoomPassword, "pw1"));
    ASSERT_TRUE(Drive_Click(aliceLobby, CreateButton));
    HWND aliceRoom = WaitFor(RoomClass, alice.Pid());
    ASSERT_TRUE(aliceRoom);
    EXPECT_TRUE(Until([&] { return Rows(aliceRoom, MemberList) == 1; }));

    // Bob finds it in the list and enters: a wrong password is asked again.
    ASSERT_TRUE(Drive_Click(bobLobby, RefreshButton));
    ASSERT_TRUE(Until([&] { return Rows(bobLobby, RoomsList) == 1; }));
    ASSERT_TRUE(Drive_Post(GetDlgItem(bobLobby, RoomsList), WM_KEYDOWN, VK_DOWN, 0));
    Sleep(300);
    ASSERT_TRUE(Drive_Click(bobLobby, EnterButton));
    HWND passwordDialog = GivePassword(bob.Pid(), "wrong");
    ASSERT_TRUE(passwordDialog);
    // The refusal is told over the dialog, which stays for another try.
    EXPECT_FALSE(Owner_AnswerBox(bob.Pid(), IDOK, passwordDialog).empty());
    ASSERT_TRUE(Until([&] { return IsWindowEnabled(passwordDialog) != 0; }));
    ASSERT_EQ(passwordDialog, GivePassword(bob.Pid(), "pw1"));
    CWindowQuery answered;
    answered.Handle = passwordDialog;
    answered.VisibleOnly = true;
    ASSERT_TRUE(Drive_WaitGone(answered, 10000)) << bob.ReadUntil("\x01");
    HWND bobRoom = WaitFor(RoomClass, bob.Pid());
    ASSERT_TRUE(bobRoom);
    EXPECT_TRUE(Until([&] { return Rows(bobRoom, MemberList) == 2; }));
    EXPECT_TRUE(Until([&] { return Rows(aliceRoom, MemberList) == 2; }));

    // A third user in the lobby leaves a memo for bob, who is in the room.
    CChild carol("room_owner.exe\" lobby carol Caz 127.0.0.1 " + port + " QP 10");
    ASSERT_TRUE(WaitFor(WaitingClass, carol.Pid()));
    HWND carolOwner = OwnerWindow(carol.Pid());
    ASSERT_TRUE(Drive_Type(carolOwner, MemoTarget, "bob"));
    ASSERT_TRUE(Drive_Type(carolOwner, MemoText, "see you at six"));
    ASSERT_TRUE(Drive_Click(carolOwner, MemoSend));
    EXPECT_NE(std::string::npos, bob.ReadUntil("from carol: see you at six").find("from carol: see you at six"));

    char shots[MAX_PATH];
    GetModuleFileNameA(nullptr, shots, MAX_PATH);
    std::string folder = std::string(shots).substr(0, std::string(shots).rfind('\\'));
    Drive_SaveShot(bobRoom, (folder + "\\chatserver-room-e2e.png").c_str());

    // Bob leaves; alice stays alone.
    ASSERT_TRUE(Drive_Post(bobRoom, WM_CLOSE, 0, 0));
    HWND question = WaitFor("#32770", bob.Pid());
    ASSERT_TRUE(question);
    Drive_Click(question, IDYES);
    EXPECT_TRUE(Until([&] { return Rows(aliceRoom, MemberList) == 1; }));
}

TEST(ChatServerE2E, WhisperHandOverAndExpel)
{
    WritePrivateProfileStringA("Chat", "ChatTimeOut", "3000", (ProgramFolder() + "config.ini").c_str());
    CChild standin("QuillStandin.exe\" -port 0 -chatport 0");
    ASSERT_TRUE(standin.Started());
    const std::string port = ChatPort(&standin);
    ASSERT_FALSE(port.empty());

    // alice hosts a public room; bob, then carol, enter it from the list.
    CChild alice("room_owner.exe\" lobby alice Ally 127.0.0.1 " + port + " QP 10");
    HWND aliceLobby = WaitFor(WaitingClass, alice.Pid());
    ASSERT_TRUE(aliceLobby);
    HWND aliceOwner = OwnerWindow(alice.Pid());
    ASSERT_TRUE(Drive_Type(aliceOwner, RoomTitle, "Den"));
    ASSERT_TRUE(Drive_Click(aliceLobby, CreateButton));
    HWND aliceRoom = WaitFor(RoomClass, alice.Pid());
    ASSERT_TRUE(aliceRoom);
    CChild bob("room_owner.exe\" lobby bob Bobby 127.0.0.1 " + port + " QP 10");
    HWND bobLobby = WaitFor(WaitingClass, bob.Pid());
    ASSERT_TRUE(bobLobby);
    ASSERT_TRUE(EnterListedRoom(bobLobby));
    HWND bobRoom = WaitFor(RoomClass, bob.Pid());
    ASSERT_TRUE(bobRoom);
    ASSERT_TRUE(Until([&] { return Rows(aliceRoom, MemberList) == 2; }));
    CChild carol("room_owner.exe\" lobby carol Caz 127.0.0.1 " + port + " QP 10");
    HWND carolLobby = WaitFor(WaitingClass, carol.Pid());
    ASSERT_TRUE(carolLobby);
    ASSERT_TRUE(EnterListedRoom(carolLobby));
    HWND carolRoom = WaitFor(RoomClass, carol.Pid());
    ASSERT_TRUE(carolRoom);
    for (HWND room : {aliceRoom, bobRoom, carolRoom})
        ASSERT_TRUE(Until([&] { return Rows(room, MemberList) == 3; })) << Rows(room, MemberList);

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
    ASSERT_TRUE(Owner_SelectRow(GetDlgItem(aliceRoom, MemberList), 2));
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
    Owner_AnswerBox(alice.Pid(), IDYES);
    ASSERT_TRUE(Until([&] { return Rows(carolRoom, MemberList) == 2; }));
    ASSERT_TRUE(Until([&] { return Rows(bobRoom, MemberList) == 2; }));

    // As the host, carol expels bob (her first row) and confirms: bob is
    // told, his room closes, carol stays alone.
    ASSERT_TRUE(Owner_SelectRow(GetDlgItem(carolRoom, MemberList), 0));
    ASSERT_TRUE(Drive_Post(carolRoom, WM_COMMAND, 40459, 0));
    const std::string question = Owner_AnswerBox(carol.Pid(), IDOK);
    EXPECT_NE(std::string::npos, question.find("Bobby")) << question;
    EXPECT_NE(std::string::npos, bob.ReadUntil("error 6323").find("error 6323"));
    CWindowQuery bobsRoom;
    bobsRoom.Handle = bobRoom;
    EXPECT_TRUE(Drive_WaitGone(bobsRoom, 20000));
    EXPECT_TRUE(Until([&] { return Rows(carolRoom, MemberList) == 1; }));
}

TEST(ChatServerE2E, ADeletedRoomClosesWithItsReason)
{
    WritePrivateProfileStringA("Chat", "ChatTimeOut", "3000", (ProgramFolder() + "config.ini").c_str());
    CChild standin("QuillStandin.exe\" -port 0 -chatport 0");
    ASSERT_TRUE(standin.Started());
    const std::string port = ChatPort(&standin);
    ASSERT_FALSE(port.empty());
    WSADATA winsock;
    WSAStartup(MAKEWORD(2, 2), &winsock);

    // dave's client hosts a room and speaks its wire itself.
    const ChatItems dave = {{"kavoid", "QP_10"}, {"userid", "dave"},  {"name", "Dave"},      {"nick", "Dee"},
                            {"birth", "19900101"}, {"gender", "M"},   {"zone", "Seoul"},     {"job", "none"},
                            {"version", "010424"}, {"clientinfo", "buddy"}};
    CRawChatClient host(atoi(port.c_str()));
    ASSERT_TRUE(host.Connected());
    ChatItems create = dave;
    create.insert(create.end(), {{"roomtitle", "Cafe"}, {"roomtype", "public"}, {"maxmembers", "5"},
                                 {"authority", "host"}, {"ava", "3"}, {"wwfset", "wbfree"}});
    host.Send("createjoin", create);
    std::unique_ptr<CPPCPParser> created = host.Expect("createjoin");
    ASSERT_TRUE(created && Chat_Value(*created, "result") == "success") << host.Pending();
    const std::string roomId = Chat_Value(*created, "roomid");

    CChild bob("room_owner.exe\" lobby bob Bobby 127.0.0.1 " + port + " QP 10");
    HWND bobLobby = WaitFor(WaitingClass, bob.Pid());
    ASSERT_TRUE(bobLobby);
    ASSERT_TRUE(EnterListedRoom(bobLobby));
    HWND bobRoom = WaitFor(RoomClass, bob.Pid());
    ASSERT_TRUE(bobRoom);
    ASSERT_TRUE(Until([&] { return Rows(bobRoom, MemberList) == 2; }));

    host.Send("deleteroom", {{"kavoid", "QP_10"}, {"roomid", roomId}, {"userid", "dave"}, {"reason", "closing time"}});
    EXPECT_NE(std::string::npos, Owner_AnswerBox(bob.Pid()).find("closing time"));
    CWindowQuery bobsRoom;
    bobsRoom.Handle = bobRoom;
    EXPECT_TRUE(Drive_WaitGone(bobsRoom, 20000));
    WSACleanup();
}

TEST(ChatServerE2E, ASilentServerEndsTheLobbyWithItsText)
{
    WritePrivateProfileStringA("Chat", "ChatTimeOut", "3000", (ProgramFolder() + "config.ini").c_str());
    // A server that takes the connection and never says a word.
    WSADATA winsock;
    WSAStartup(MAKEWORD(2, 2), &winsock);
    SOCKET listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    ASSERT_EQ(0, bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address));
    ASSERT_EQ(0, listen(listener, 1));
    ASSERT_EQ(0, getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size));
    const std::string port = std::to_string(ntohs(address.sin_port));
    CChild dave("room_owner.exe\" lobby dave Dee 127.0.0.1 " + port + " QP 10");
    const std::string told = dave.ReadUntil("error 6371");
    EXPECT_NE(std::string::npos, told.find("error 6371")) << told;
    // With its lobby gone the program ends.
    EXPECT_TRUE(dave.Ended(10000));
    closesocket(listener);
    WSACleanup();
}
