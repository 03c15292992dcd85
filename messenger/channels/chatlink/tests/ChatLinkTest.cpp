// The chat glue's own rules: the nick a room shows, and which invitations
// of a chat server's room can be entered at all.
#include "ChatLink.h"

#include "MainState.h"
#include "Session.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(ChatLinkTest, TheChatSettingsNickIsShownExceptInCommunityRooms)
{
    const std::string longNick(40, 'n');
    std::string koreanNick;  // fifteen two-byte letters of code page 949
    for (int i = 0; i < 15; ++i)
        koreanNick += "\xC7\xD1";
    const struct {
        const char* Name;
        const char* Settings;  // chatset.ini, null: none
        const char* ServId;
        const char* Given;
        std::string Shown;
    } cases[] = {
        {"no settings", nullptr, "OO", "alice", "alice"},
        {"a nick set", "[ChatInitSet]\r\nNick=Talker\r\n", "OO", "alice", "Talker"},
        {"a community room", "[ChatInitSet]\r\nNick=Talker\r\n", "KV", "alice", "alice"},
        {"no nick among the settings", "[ChatInitSet]\r\nLog=1\r\n", "CH", "alice", "alice"},
        {"at most 29 bytes", nullptr, "CH", longNick.c_str(), std::string(29, 'n')},
        {"no half letter", nullptr, "CH", koreanNick.c_str(), koreanNick.substr(0, 28)},
    };
    for (const auto& c : cases) {
        CTempProgramFolder folder;
        if (c.Settings)
            Test_WriteFile(folder.File("chatset.ini"), c.Settings);
        EXPECT_EQ(c.Shown, ChatLink_ChatNick(c.ServId, c.Given)) << c.Name;
    }
}

// A room URL of a chat server as invitations carry it: "key:length=value"
// items, the given key left out or its value replaced.
std::string RoomUrl(const std::string& skip, const std::string& key = "", const std::string& value = "")
{
    const std::pair<std::string, std::string> values[] = {
        {"servid", "CH"}, {"catid", "c1"}, {"channel", "C"}, {"title", "T"}, {"maxmembers", "20"},
        {"viewmaxmembers", "5"}, {"roomtype", "public"}, {"infoqueryurl", "novalue"}, {"roomid", "r1"}};
    std::string items;
    for (const auto& item : values) {
        if (item.first == skip)
            continue;
        const std::string text = item.first == key ? value : item.second;
        items += (items.empty() ? "" : "&") + item.first + ":" + std::to_string(text.size()) + "=" + text;
    }
    return "ppcp://127.0.0.1:1/roominfo:" + std::to_string(items.size()) + "?" + items;
}

// An invitation that lacks one of the room's values, or holds one longer
// than its place, enters no room.
TEST(ChatLinkTest, AnInvitationLackingAValueEntersNoRoom)
{
    CTempProgramFolder folder;
    const char* keys[] = {"servid", "catid", "channel", "title", "maxmembers", "viewmaxmembers", "roomtype",
                          "infoqueryurl", "roomid"};
    // The whole URL holds every value, so each case below lacks only its own.
    const std::string whole = RoomUrl("");
    char value[600];
    for (const char* key : keys)
        EXPECT_EQ(1, ChatLink_GetPPCPValueByKey(whole.c_str(), key, value, sizeof value)) << key;
    char host[64];
    unsigned short port = 0;
    ASSERT_EQ(1, ChatLink_GetPPCPAddress(whole.c_str(), host, sizeof host, &port));
    for (const char* key : keys)
        EXPECT_EQ(0, ChatLink_JoinRoomFromInvite(RoomUrl(key).c_str())) << "without " << key;
    EXPECT_EQ(0, ChatLink_JoinRoomFromInvite(RoomUrl("", "servid", std::string(10, 's')).c_str()))
        << "a service id longer than nine characters";
    EXPECT_EQ(0, ChatLink_JoinRoomFromInvite(RoomUrl("", "roomid", std::string(50, 'r')).c_str()))
        << "a room id longer than 49 characters";
}

// A room a member hosts needs no waiting room; the first preparation for a
// server's room makes it, and later ones make no second.
TEST(ChatLinkTest, OnlyAServerRoomsPreparationMakesTheWaitingRoomOnce)
{
    HWND main = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr),
                                nullptr);
    ASSERT_NE(nullptr, main);
    HWND before = Main_GetWindow();
    Main_SetWindow(main);
    g_Session.SetCredentials("prep", "");
    HMODULE library = LoadLibraryA("RoomChat.dll");
    ASSERT_NE(nullptr, library);
    auto made = reinterpret_cast<int (*)()>(
        reinterpret_cast<void*>(GetProcAddress(library, "Chat_CheckWaitingRoomInitialized")));
    auto skinned = reinterpret_cast<int (*)()>(
        reinterpret_cast<void*>(GetProcAddress(library, "Chat_CheckSkinInitialized")));
    auto finish = reinterpret_cast<int (*)(int)>(
        reinterpret_cast<void*>(GetProcAddress(library, "Chat_FinishWaitingRoom")));
    ASSERT_TRUE(made && skinned && finish);
    ASSERT_EQ(0, made());

    EXPECT_EQ(1, ChatLink_PrepareChat(1)) << "a member's room";
    EXPECT_EQ(0, made()) << "no waiting room for a member's room";
    EXPECT_NE(0, skinned()) << "the chat look is there for every room";
    EXPECT_EQ(1, ChatLink_PrepareChat(0)) << "a server's room";
    EXPECT_NE(0, made());
    EXPECT_EQ(1, ChatLink_PrepareChat(0)) << "prepared again";

    finish(0);
    g_Session.ClearCredentials();
    Main_SetWindow(before);
    DestroyWindow(main);
    FreeLibrary(library);
}

}  // namespace
