// The room exports: every error code they return, and the size-checked
// forms beside the unsized ones.
#include "RoomFixture.h"

#include "ChatLibrary.h"

#include <cstring>

#include <string>

namespace {

using ChatExports = RoomFixture;

_CHAT_CS CreateRecord(HWND owner)
{
    _CHAT_CS record = {};
    record.P2P = 1;
    record.ServId = "QP";
    record.RoomType = "public";
    record.Title = "t";
    record.UserId = "amy@x";
    record.Nick = "amy";
    record.MaxMembers = 5;
    record.Owner = owner;
    record.OwnerMessage = TEST_OWNER_MESSAGE;
    return record;
}

// Runs first in this program: before any owner was taken.
TEST_F(ChatExports, AnOwnerWithoutModuleInstanceIsRefused)
{
    _CHAT_CS record = CreateRecord(nullptr);
    HWND window = nullptr;
    EXPECT_EQ(CHAT_ENOINSTANCE, Chat_CreateRoom(&record, nullptr, &window));
    EXPECT_EQ(nullptr, window);
}

TEST_F(ChatExports, ErrorCodesOfCreateAndJoin)
{
    std::string longPassword(CHAT_PASSWORD_MAX + 1, 'p');
    std::string longestPassword(CHAT_PASSWORD_MAX, 'p');
    struct Case {
        const char* Name;
        void (*Change)(_CHAT_CS*, const std::string&, const std::string&);
        int Expected;
    } cases[] = {
        {"valid", [](_CHAT_CS*, const std::string&, const std::string&) {}, CHAT_OK},
        {"type in other case", [](_CHAT_CS* r, const std::string&, const std::string&) { r->RoomType = "Public"; },
         CHAT_EBADRECORD},
        {"unknown type", [](_CHAT_CS* r, const std::string&, const std::string&) { r->RoomType = "open"; },
         CHAT_EBADRECORD},
        {"null nick", [](_CHAT_CS* r, const std::string&, const std::string&) { r->Nick = nullptr; },
         CHAT_EBADRECORD},
        {"null title", [](_CHAT_CS* r, const std::string&, const std::string&) { r->Title = nullptr; },
         CHAT_EBADRECORD},
        {"server-hosted", [](_CHAT_CS* r, const std::string&, const std::string&) { r->P2P = 0; },
         CHAT_EBADRECORD},
        {"private without password",
         [](_CHAT_CS* r, const std::string&, const std::string&) { r->RoomType = "private"; r->Password = nullptr; },
         CHAT_EBADRECORD},
        {"password over the limit",
         [](_CHAT_CS* r, const std::string& tooLong, const std::string&) {
             r->RoomType = "private";
             r->Password = tooLong.c_str();
         },
         CHAT_EBADRECORD},
        {"password at the limit",
         [](_CHAT_CS* r, const std::string&, const std::string& longest) {
             r->RoomType = "private";
             r->Password = longest.c_str();
         },
         CHAT_OK},
    };
    for (const Case& c : cases) {
        _CHAT_CS record = CreateRecord(Owner());
        c.Change(&record, longPassword, longestPassword);
        HWND window = nullptr;
        EXPECT_EQ(c.Expected, Chat_CreateRoom(&record, Owner(), &window)) << c.Name;
        EXPECT_EQ(c.Expected == CHAT_OK, window != nullptr) << c.Name;
        if (window)
            DestroyWindow(window);
    }

    _CHAT_CS record = CreateRecord(Owner());
    g_TestRoomViewRefuse = true;
    HWND window = nullptr;
    EXPECT_EQ(CHAT_EWINDOW, Chat_CreateRoom(&record, Owner(), &window));
    EXPECT_TRUE(ChatLib_Rooms().empty());

    _CHAT_JS join = {};
    join.P2P = 1;
    join.ServId = "QP";
    join.Host = nullptr;
    join.Title = "t";
    join.RoomType = "public";
    join.UserId = "bo@x";
    join.Nick = "bo";
    EXPECT_EQ(CHAT_EBADRECORD, Chat_JoinRoom(&join, Owner(), &window)) << "join without host";
    EXPECT_EQ(CHAT_EBADRECORD, Chat_JoinRoom(nullptr, Owner(), &window)) << "no record";
    EXPECT_EQ(1, Chat_DestroyAllRoom(1)) << "no rooms";
}

TEST_F(ChatExports, SizedCopiesNeverPassTheBuffer)
{
    HWND room = Create("amy@x", "amy");
    ASSERT_NE(nullptr, room);
    char url[1024];
    ASSERT_EQ(1, Chat_GetInviteURLEx(room, url, sizeof url));
    std::string full = url;
    EXPECT_EQ(0u, full.find("ppcp://127.0.0.1:")) << full;
    EXPECT_NE(std::string::npos, full.find("title:9=test room")) << full;
    EXPECT_EQ("\r\n", full.substr(full.size() - 2));

    char small[16];
    memset(small, 'x', sizeof small);
    EXPECT_EQ(CHAT_ESMALLBUFFER, Chat_GetInviteURLEx(room, small, sizeof small));
    EXPECT_EQ('\0', small[0]);
    EXPECT_EQ(1, Chat_GetInviteURLEx(room, url, static_cast<int>(full.size() + 1)));
    EXPECT_EQ(CHAT_ESMALLBUFFER, Chat_GetInviteURLEx(room, url, static_cast<int>(full.size())));
    EXPECT_EQ(0, Chat_GetInviteURLEx(Owner(), url, sizeof url)) << "not a room window";

    char host[10];
    unsigned short port = 0;
    EXPECT_EQ(1, Chat_GetPPCPAddressEx("ppcp://1.2.3.4:88/x?a:1=b", host, sizeof host, &port));
    EXPECT_STREQ("1.2.3.4", host);
    EXPECT_EQ(88, port);
    EXPECT_EQ(CHAT_ESMALLBUFFER,
              Chat_GetPPCPAddressEx("ppcp://host.example.com/x?a:1=b", host, sizeof host, &port));
    EXPECT_EQ(0, Chat_GetPPCPAddressEx("ppcp:///x?a:1=b", host, sizeof host, &port)) << "no host";
    EXPECT_EQ(0, Chat_GetPPCPAddressEx("http://a/x?a:1=b", host, sizeof host, &port)) << "not ppcp";

    char value[6];
    strcpy(value, "keep");
    EXPECT_EQ(0, Chat_GetPPCPValueByKey("ppcp:///x?k:6=abcdef", "k", value, sizeof value))
        << "exactly size characters leave no room for the NUL";
    EXPECT_STREQ("keep", value);
    EXPECT_EQ(1, Chat_GetPPCPValueByKey("ppcp:///x?k:5=abcde", "K", value, sizeof value));
    EXPECT_STREQ("abcde", value);
    EXPECT_EQ(0, Chat_GetPPCPValueByKey("ppcp:///x?k:5=abcde", "j", value, sizeof value));
}

}  // namespace
