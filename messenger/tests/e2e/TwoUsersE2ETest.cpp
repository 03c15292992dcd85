// Two users as they meet: alice and bob, each in a messenger of an
// installation of its own, against one stand-in that this test serves. Both
// start once for every test here, and the tests run in order: presence
// first, then messages, then bob's logout and his next login.
#include "TwoUsersRun.h"

#include "Base64.h"
#include "LangResIds.h"
#include "MainMessages.h"
#include "MainWndIds.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>

namespace {

const int kOpenChatRequest = 40008;
const int kChatRequestText = 11101;
const int kChatRequestSend = 11102;
const int kReceivedList = 1029;
const int kAcceptChat = 40184;

// Two Korean lines, code page 949.
const char kDirectLine[] = "\xBE\xCB\xB8\xAE\xBD\xBA\xB0\xA1 \xB9\xE4\xBF\xA1\xB0\xD4 \xB9\xD9\xB7\xCE "
                           "\xBA\xB8\xB3\xC0\xB4\xCF\xB4\xD9";
const char kRoomLine[] = "\xBE\xC8\xB3\xE7\xC7\xCF\xBC\xBC\xBF\xE4 \xB9\xE4";
const char kQueuedLine[] = "\xB1\xE2\xB4\xD9\xB8\xAE\xB4\xF8 \xB8\xDE\xBD\xC3\xC1\xF6 \xBF\xD4\xBE\xEE\xBF\xE4";

TEST_F(TwoUsersRunTest, EachSeesTheOtherOnlineAndHisOwnStateOnTheButton)
{
    std::string rows;
    // Both started; whichever logged in first saw the other come online.
    EXPECT_EQ(kImageOnline, WaitForImage(s_Bob.get(), s_Alice.get(), kImageOnline, &rows))
        << "bob's tree:\n" << rows;
    EXPECT_EQ(kImageOnline, WaitForImage(s_Alice.get(), s_Bob.get(), kImageOnline, &rows))
        << "alice's tree:\n" << rows;
    // From the login on, not only after the first change.
    for (CUserRun* user : {s_Alice.get(), s_Bob.get()})
        EXPECT_EQ(ResText(user, IDS_STATUS_ONLINE), OwnStateText(user)) << user->Id << "'s own state button";
}

TEST_F(TwoUsersRunTest, BusyAwayAndOnlineAgainReachTheOtherAndChangeTheOwnStateButton)
{
    const struct {
        const char* name;
        WPARAM command;
        int image;     // bob in alice's tree
        UINT ownText;  // on bob's state button
    } states[] = {
        {"busy", IDM_PRESENCE_BUSY, kImageBusy, IDS_STATUS_BUSY},
        {"away", IDM_PRESENCE_ABSENT, kImageAbsent, IDS_STATUS_ABSENT},
        {"online after away", IDM_PRESENCE_ONLINE, kImageOnline, IDS_STATUS_ONLINE},
        {"busy again", IDM_PRESENCE_BUSY, kImageBusy, IDS_STATUS_BUSY},
        {"online after busy", IDM_PRESENCE_ONLINE, kImageOnline, IDS_STATUS_ONLINE},
    };
    for (const auto& state : states) {
        ASSERT_TRUE(Drive_Post(s_Bob->Main, WM_COMMAND, state.command, 0)) << state.name;
        std::string rows;
        EXPECT_EQ(state.image, WaitForImage(s_Alice.get(), s_Bob.get(), state.image, &rows))
            << "bob " << state.name << " in alice's tree:\n" << rows;
        EXPECT_EQ(ResText(s_Bob.get(), state.ownText), OwnStateText(s_Bob.get()))
            << "bob's own state button " << state.name;
    }
}

// The status text travels with the presence: the other's tooltip of the
// row shows it, and no longer once it is cleared.
TEST_F(TwoUsersRunTest, AStatusTextShowsInTheOthersTooltipUntilItIsCleared)
{
    const std::string text = "back at three";
    SetStatusText(s_Bob.get(), text);
    std::string tip = WaitForTip(s_Alice.get(), s_Bob.get(),
                                 [&](const std::string& t) { return t.find(text) != std::string::npos; });
    EXPECT_NE(std::string::npos, tip.find(text)) << "alice's tip of bob:\n" << tip;
    EXPECT_NE(std::string::npos, tip.find("ID:bob@")) << tip;
    SetStatusText(s_Bob.get(), "");
    tip = WaitForTip(s_Alice.get(), s_Bob.get(),
                     [&](const std::string& t) { return t.find("ID:bob@") == 0 && t.find(text) == std::string::npos; });
    EXPECT_EQ(std::string::npos, tip.find(text)) << "alice's tip of bob after he cleared it:\n" << tip;
}

TEST_F(TwoUsersRunTest, ALineSentDirectlyShowsInTheReceiversWindowAndBothStores)
{
    const size_t before = ServedCount();
    SendLine(s_Alice.get(), s_Bob.get(), kDirectLine);
    if (HasFatalFailure())
        return;
    HWND window = WaitConversationWith(s_Bob.get(), s_Alice->Id + "@");
    EXPECT_NE(nullptr, window) << "no conversation window with alice opened for bob";
    const std::string content = Base64_ToString(std::string(kDirectLine));
    EXPECT_TRUE(Run_WaitForFileText(StoreOf(s_Bob.get(), ".rcv"), content, kSeenTimeoutMs, Serve()))
        << "the line in bob's store";
    EXPECT_TRUE(Run_WaitForFileText(StoreOf(s_Alice.get(), ".snt"), content, kSeenTimeoutMs, Serve()))
        << "the line in alice's sent store";
    // Straight from messenger to messenger: the service took none of it.
    std::istringstream in(ServedText());
    size_t index = 0;
    for (std::string line; std::getline(in, line); ++index) {
        if (index >= before) {
            EXPECT_NE(0u, line.find("PUT ")) << "went through the service: " << line;
        }
    }
    if (window) {
        const std::string picture = s_Bob->Folder + "\\conversation.png";
        EXPECT_EQ(1, Drive_SaveShot(window, picture.c_str()));
        printf("[ picture  ] %s\n", picture.c_str());
    }
}

// alice asks bob for a chat with the request dialog; bob accepts it in his
// message manager. His messenger hosts the room and invites hers, which
// enters it: each line typed in one room shows in the other.
TEST_F(TwoUsersRunTest, AnAcceptedChatRequestOpensARoomOnBothSidesThatCarriesLines)
{
    HWND tree = Run_WaitBuddyTree(s_Alice->Main, kSeenTimeoutMs, Serve());
    ASSERT_NE(nullptr, tree);
    std::vector<CTreeRow> rows;
    ASSERT_TRUE(Run_WaitForRow(tree, s_Bob->NickName, kSeenTimeoutMs, Serve(), &rows)) << Run_DescribeRows(rows);
    ASSERT_EQ(1, Drive_SelectTreeRow(tree, Run_FindRow(rows, s_Bob->NickName)->Handle));
    ASSERT_TRUE(Drive_Post(s_Alice->Main, WM_COMMAND, kOpenChatRequest, 0));
    HWND request = WaitDialogWith(s_Alice.get(), kChatRequestText, 15000);
    ASSERT_NE(nullptr, request) << "no chat request dialog";
    ASSERT_EQ(1, Drive_Type(request, kChatRequestText, "chat?"));
    ASSERT_EQ(1, Drive_Click(request, kChatRequestSend));
    CWindowQuery gone;
    gone.Handle = request;
    ASSERT_EQ(1, Drive_WaitGone(gone, 20000, Serve())) << "the chat request dialog stays open";

    // bob's manager previews the newest record, the request, with its
    // accept button.
    ASSERT_TRUE(Drive_Post(s_Bob->Main, WM_COMMAND, IDM_MESSAGE_MANAGER, 0));
    HWND manager = WaitDialogWith(s_Bob.get(), kReceivedList, 15000);
    ASSERT_NE(nullptr, manager) << "no message manager";
    HWND list = GetDlgItem(manager, kReceivedList);
    Drive_Post(list, WM_KEYDOWN, VK_HOME, 0);
    ASSERT_TRUE(Drive_WaitUntil([&] { return Drive_Click(manager, kAcceptChat) == 1; }, 15000, Serve()))
        << "no accept button in bob's manager; windows:\n" << s_Bob->Messenger->DescribeWindows();

    HWND bobRoom = WaitRoom(s_Bob.get());
    ASSERT_NE(nullptr, bobRoom) << "bob hosts no room; windows:\n" << s_Bob->Messenger->DescribeWindows();
    HWND aliceRoom = WaitRoom(s_Alice.get());
    ASSERT_NE(nullptr, aliceRoom) << "alice entered no room; windows:\n" << s_Alice->Messenger->DescribeWindows();

    // Both rooms tell when alice is in: from then on lines reach the other.
    for (HWND room : {bobRoom, aliceRoom}) {
        const std::string shown = WaitRoomShows(room, s_Alice->NickName);
        ASSERT_NE(std::string::npos, shown.find(s_Alice->NickName)) << "no sign of alice in a room:\n" << shown;
    }
    const struct {
        CUserRun* From;
        HWND Room;
        HWND Other;
        const char* Line;
    } lines[] = {
        {s_Alice.get(), aliceRoom, bobRoom, kRoomLine},
        {s_Bob.get(), bobRoom, aliceRoom, "fine, and you?"},
    };
    for (const auto& line : lines) {
        ASSERT_EQ(1, Drive_Say(line.Room, kRoomInput, line.Line)) << line.From->Id;
        const std::string other = WaitRoomShows(line.Other, line.Line);
        EXPECT_NE(std::string::npos, other.find(line.Line)) << line.From->Id << "'s line in the other room:\n" << other;
        const std::string own = WaitRoomShows(line.Room, line.Line);
        EXPECT_NE(std::string::npos, own.find(line.Line)) << line.From->Id << "'s line in the own room:\n" << own;
    }
    // Each room's title names the other member.
    const int kRoomTitle = 52047;
    for (CUserRun* user : {s_Alice.get(), s_Bob.get()}) {
        CUserRun* other = user == s_Alice.get() ? s_Bob.get() : s_Alice.get();
        std::string title;
        ASSERT_EQ(1, Drive_GetText(user == s_Alice.get() ? aliceRoom : bobRoom, kRoomTitle, &title));
        EXPECT_NE(std::string::npos, title.find(other->Id + "@")) << user->Id << "'s room is titled " << title;
    }
    // The two rooms open in one place on one screen: each comes to the top
    // for its own picture.
    for (CUserRun* user : {s_Alice.get(), s_Bob.get()}) {
        HWND room = user == s_Alice.get() ? aliceRoom : bobRoom;
        SetWindowPos(room, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        RedrawWindow(room, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const std::string picture = Standin_ProgramFolder() + "onetoone-room-" + user->Id + ".png";
        EXPECT_EQ(1, Drive_SaveShot(room, picture.c_str()));
        printf("[ picture  ] %s\n", picture.c_str());
    }
    // alice leaves; bob is told that she did, and his room ends too.
    CloseRoom(s_Alice.get(), aliceRoom);
    CloseRoom(s_Bob.get(), bobRoom);
}

// Alice picks bob in her buddy list and starts a chat from the buddy
// menu: the chat start dialog comes up for him, makes a room of her own,
// and bob receives the invitation with its room address.
TEST_F(TwoUsersRunTest, AChatStartedFromTheBuddyMenuMakesARoomAndInvitesTheBuddy)
{
    const int kChatInvite = 40071;
    const int kChatTitle = 1126;
    const int kChatRecipients = 1025;
    const int kChatText = 1024;
    const int kChatCreate = 1128;
    const std::string text = "come and talk";
    HWND tree = Run_WaitBuddyTree(s_Alice->Main, kSeenTimeoutMs, Serve());
    ASSERT_NE(nullptr, tree);
    std::vector<CTreeRow> rows;
    ASSERT_TRUE(Run_WaitForRow(tree, s_Bob->NickName, kSeenTimeoutMs, Serve(), &rows)) << Run_DescribeRows(rows);
    // Rooms of earlier tests may still be open: hers is one more.
    CWindowQuery room;
    room.ClassName = "RCChatWindowClass";
    room.ProcessId = s_Alice->Messenger->ProcessId();
    room.VisibleOnly = true;
    const size_t roomsBefore = Drive_ListWindows(room).size();
    ASSERT_EQ(1, Drive_SelectTreeRow(tree, Run_FindRow(rows, s_Bob->NickName)->Handle));
    ASSERT_TRUE(Drive_Post(s_Alice->Main, WM_COMMAND, kChatInvite, 0));
    HWND dialog = WaitDialogWith(s_Alice.get(), kChatTitle, 15000);
    ASSERT_NE(nullptr, dialog) << "no chat start dialog; alice's windows:\n" << s_Alice->Messenger->DescribeWindows();
    std::string recipients;
    Drive_GetText(dialog, kChatRecipients, &recipients);
    EXPECT_EQ(0u, recipients.find("bob")) << "the dialog is for \"" << recipients << "\"";
    const std::string picture = s_Alice->Folder + "\\chat_start.png";
    EXPECT_EQ(1, Drive_SaveShot(dialog, picture.c_str()));
    printf("[ picture  ] %s\n", picture.c_str());
    ASSERT_EQ(1, Drive_Type(dialog, kChatTitle, "Lunch"));
    ASSERT_EQ(1, Drive_Type(dialog, kChatText, text));
    ASSERT_EQ(1, Drive_Click(dialog, kChatCreate));
    CWindowQuery gone;
    gone.Handle = dialog;
    ASSERT_EQ(1, Drive_WaitGone(gone, 30000, Serve()))
        << "the chat start dialog stays; alice's windows:\n" << s_Alice->Messenger->DescribeWindows();
    // The room is alice's, on her machine.
    EXPECT_TRUE(Drive_WaitUntil([&] { return Drive_ListWindows(room).size() == roomsBefore + 1; }, 15000, Serve()))
        << "no new room window at alice's";
    // Bob has the invitation: its text, its kind and the room's address.
    const std::string content = Base64_ToString(text);
    EXPECT_TRUE(Run_WaitForFileText(StoreOf(s_Bob.get(), ".rcv"), content, kSeenTimeoutMs, Serve()))
        << "the invitation in bob's store";
    const std::string store = Run_FileText(StoreOf(s_Bob.get(), ".rcv"));
    const size_t at = store.find(content);
    const size_t start = store.rfind('<', at);
    const std::string record = store.substr(start == std::string::npos ? 0 : start, store.find('>', at) - start);
    EXPECT_NE(std::string::npos, record.find("CHATINVITE")) << record;
    EXPECT_NE(std::string::npos, record.find("127.0.0.1")) << "no room address in " << record;
}

// Whether alice still shows bob or not, a line for him after his logout
// waits at the service: straight to the queue, or there once his web server
// no longer answers.
TEST_F(TwoUsersRunTest, ALineForAUserWhoLoggedOutWaitsForHisNextLogin)
{
    LogOut(s_Bob.get());
    if (HasFatalFailure())
        return;
    std::string rows;
    EXPECT_EQ(kImageOffline, WaitForImage(s_Alice.get(), s_Bob.get(), kImageOffline, &rows))
        << "alice still shows bob after his logout:\n" << rows;
    const size_t before = ServedCount();
    SendLine(s_Alice.get(), s_Bob.get(), kQueuedLine);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(WaitForServed("PUT /OfflineMessage 200 alice@127.0.0.1", before, kSeenTimeoutMs)) << ServedText();

    ASSERT_TRUE(StartBob()) << s_Error;
    const std::string content = Base64_ToString(std::string(kQueuedLine));
    EXPECT_TRUE(Run_WaitForFileText(StoreOf(s_Bob.get(), ".rcv"), content, kSeenTimeoutMs, Serve()))
        << "the queued line in bob's store after his login";
}

// A messenger that dies never says goodbye: the watcher learns it from the
// next status refresh, where the server no longer reaches the dead one.
TEST_F(TwoUsersRunTest, AKilledMessengerShowsOfflineAtTheNextStatusRefresh)
{
    std::string rows;
    ASSERT_EQ(kImageOnline, WaitForImage(s_Alice.get(), s_Bob.get(), kImageOnline, &rows))
        << "bob is not online again after his new login:\n" << rows;
    const size_t before = ServedCount();
    s_Bob->Messenger.reset();
    EXPECT_EQ(kImageOffline, WaitForImage(s_Alice.get(), s_Bob.get(), kImageOffline, &rows))
        << "alice still shows the killed bob:\n" << rows;
    EXPECT_TRUE(WaitForServed("GET /Status 200 alice@127.0.0.1", before, 1)) << "no status refresh asked for him";
}

}  // namespace
