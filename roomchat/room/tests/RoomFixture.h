// Rooms of several members in one test process: each member is a room
// object with its own relay server, all on 127.0.0.1, with a recording
// window half and an owner window that records the library's notices.
#pragma once

#include "ChatApi.h"
#include "ChatRoom.h"
#include "TestRoomView.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

const int TEST_OWNER_MESSAGE = 2025;

void RoomFixture_RecordNotice(WPARAM code, LPARAM value);
void RoomFixture_RecordBox(const char* text);

struct OwnerNotice {
    WPARAM Code;
    LPARAM Value;
};

class RoomFixture : public ::testing::Test {
public:
    static std::vector<OwnerNotice>& Notices();
    // Texts of the message boxes the rooms showed (each closed with OK).
    static std::vector<std::string>& Boxes();
    // Memos the owner received: "sender text kind".
    static std::vector<std::string>& Memos();
    // What rooms asked the owner with CHATNOTIFY 1535: "window code url servid".
    static std::vector<std::string>& ChannelRequests();
    // Texts put into the controls of the next dialogs before their OK, by
    // control id; and the text limit the last password field had.
    static std::map<int, std::string>& DialogInput();
    static int& PasswordLimit();

protected:
    void SetUp() override;
    void TearDown() override;

    // Returns the room window, or null (the result is in *result).
    HWND Create(const char* userId, const char* nick, int maxMembers = 10,
                const char* roomType = "public", int* result = nullptr, int ipType = 0);
    HWND Join(HWND host, const char* userId, const char* nick, int* result = nullptr,
              const char* roomType = "public", int ipType = 0);
    HWND JoinUrl(const std::string& url, const char* userId, const char* nick,
                 int* result = nullptr, const char* roomType = "public", int ipType = 0);
    // The port of a member's relay server.
    static u_short HostPort(HWND room);
    // Waits until the member sees count rows.
    bool WaitMembers(HWND room, int count);
    bool Pump(const std::function<bool()>& done, DWORD ms = 5000);

    static CChatRoom* Room(HWND window);
    static CTestRoomView* View(HWND window) { return TestRoomView_Find(window); }
    static bool Gone(HWND window) { return Room(window) == nullptr; }

    HWND Owner() const { return m_Owner; }

private:
    HWND m_Owner = nullptr;
};

// The font every test member sends with.
extern const RoomFont kTestFont;
