// Users meeting on the stand-in's chat server, as they would: two test
// owners open the channel's waiting room, one creates a private room, the
// other finds it in the list and enters with a wrong and then the right
// password, a memo goes from a lobby into the room; and a server that never
// answers ends the lobby with its text.
#include <winsock2.h>

#include "DriverWindows.h"
#include "OwnerChildren.h"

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

// Answers the password dialog of a program with the text.
bool GivePassword(DWORD pid, const std::string& password)
{
    HWND dialog = WaitFor("#32770", pid);
    if (!dialog || !Drive_Type(dialog, PasswordEdit, password) || !Drive_Click(dialog, IDOK))
        return false;
    // The next question is another dialog.
    CWindowQuery answered;
    answered.Handle = dialog;
    answered.VisibleOnly = true;
    return Drive_WaitGone(answered, 10000) != 0;
}

}  // namespace

TEST(ChatServerE2E, LobbyRoomsPasswordsAndMemos)
{
    // The ones of this program's folder: a reply is awaited for 3 seconds.
    WritePrivateProfileStringA("Chat", "ChatTimeOut", "3000", (ProgramFolder() + "config.ini").c_str());
    CChild standin("QuillStandin.exe\" -port 0 -chatport 0");
    ASSERT_TRUE(standin.Started());
    const std::string banner = "chat server on 127.0.0.1 port ";
    const std::string output = standin.ReadUntil(banner);
    size_t at = output.find(banner);
    ASSERT_NE(std::string::npos, at) << output;
    const std::string port = std::to_string(atoi(output.c_str() + at + banner.size()));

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
    ASSERT_TRUE(GivePassword(bob.Pid(), "wrong"));
    ASSERT_TRUE(GivePassword(bob.Pid(), "pw1")) << bob.ReadUntil("\x01");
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
