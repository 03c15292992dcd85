// alice and bob as in the two-user run, but bob sits behind a private
// network: alice cannot open a connection to him, so what she sends him goes
// through the service's relay, while bob still reaches her directly.
#include "TwoUsersRun.h"

#include "Base64.h"
#include "LangResIds.h"
#include "MainMessages.h"
#include "RunHelpers.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// Korean lines, code page 949.
const char kRelayedLine[] = "\xB8\xB7\xC8\xF9 \xB1\xE6\xB7\xCE \xB5\xB9\xBE\xC6\xBC\xAD \xBA\xB8\xB3\xBB\xBF\xE4";
// The buddy-list pane's commands and the add-buddy dialog's id box.
const int kAddBuddy = 40013;
const int kDeleteBuddy = 40015;
const int kAddBuddyId = 1043;
const char kReplyLine[] = "\xB9\xD9\xB7\xCE \xB4\xE4\xC0\xE5\xC7\xD5\xB4\xCF\xB4\xD9";

class RelayRunTest : public TwoUsersRunTest {
  protected:
    static void SetUpTestSuite()
    {
        s_BobNetwork = 1;
        TwoUsersRunTest::SetUpTestSuite();
    }

    // The served lines after the first `from` that begin with the text.
    static int CountServed(const std::string& begin, size_t from)
    {
        std::istringstream in(ServedText());
        size_t index = 0;
        int count = 0;
        for (std::string line; std::getline(in, line); ++index)
            if (index >= from && line.compare(0, begin.size(), begin) == 0)
                ++count;
        return count;
    }

    // The line reaches the receiver's conversation window and store, and
    // the sender's sent store. Returns the window, null for none.
    static HWND ExpectDelivered(CUserRun* from, CUserRun* to, const std::string& line)
    {
        HWND window = WaitConversationWith(to, from->Id + "@");
        EXPECT_NE(nullptr, window) << "no conversation window with " << from->Id << " opened for " << to->Id;
        const std::string content = Base64_ToString(line);
        EXPECT_TRUE(Run_WaitForFileText(StoreOf(to, ".rcv"), content, kSeenTimeoutMs, Serve()))
            << "the line in " << to->Id << "'s store";
        EXPECT_TRUE(Run_WaitForFileText(StoreOf(from, ".snt"), content, kSeenTimeoutMs, Serve()))
            << "the line in " << from->Id << "'s sent store";
        return window;
    }
};

TEST_F(RelayRunTest, EachSeesTheOtherOnlineAcrossThePrivateNetwork)
{
    std::string rows;
    EXPECT_EQ(kImageOnline, WaitForImage(s_Bob.get(), s_Alice.get(), kImageOnline, &rows)) << "bob's tree:\n" << rows;
    EXPECT_EQ(kImageOnline, WaitForImage(s_Alice.get(), s_Bob.get(), kImageOnline, &rows)) << "alice's tree:\n"
                                                                                            << rows;
}

// bob's changes reach alice by his notice; alice's reach bob, whom she
// cannot connect to, at his next status refresh.
TEST_F(RelayRunTest, StateChangesCrossThePrivateNetworkBothWays)
{
    const struct {
        const char* name;
        CUserRun* changer;
        CUserRun* watcher;
        WPARAM command;
        int image;
    } changes[] = {
        {"bob busy", s_Bob.get(), s_Alice.get(), IDM_PRESENCE_BUSY, kImageBusy},
        {"alice away", s_Alice.get(), s_Bob.get(), IDM_PRESENCE_ABSENT, kImageAbsent},
        {"bob online again", s_Bob.get(), s_Alice.get(), IDM_PRESENCE_ONLINE, kImageOnline},
        {"alice online again", s_Alice.get(), s_Bob.get(), IDM_PRESENCE_ONLINE, kImageOnline},
    };
    for (const auto& change : changes) {
        ASSERT_TRUE(Drive_Post(change.changer->Main, WM_COMMAND, change.command, 0)) << change.name;
        std::string rows;
        EXPECT_EQ(change.image, WaitForImage(change.watcher, change.changer, change.image, &rows))
            << change.name << " in " << change.watcher->Id << "'s tree:\n" << rows;
    }
}

TEST_F(RelayRunTest, AKoreanLineToTheUserBehindThePrivateNetworkGoesThroughTheRelay)
{
    const size_t before = ServedCount();
    SendLine(s_Alice.get(), s_Bob.get(), kRelayedLine);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(WaitForServed("PUT /SystemMessage 200 alice@127.0.0.1", before, kSeenTimeoutMs)) << ServedText();
    HWND window = ExpectDelivered(s_Alice.get(), s_Bob.get(), kRelayedLine);
    EXPECT_EQ(0, CountServed("PUT /OfflineMessage", before)) << "bob is online: nothing waits for his next login";
    if (window) {
        const std::string picture = Standin_ProgramFolder() + "relay-conversation-bob.png";
        EXPECT_EQ(1, Drive_SaveShot(window, picture.c_str()));
        printf("[ picture  ] %s\n", picture.c_str());
    }
}

TEST_F(RelayRunTest, AReplyFromBehindThePrivateNetworkGoesStraightToThePublicUser)
{
    const size_t before = ServedCount();
    SendLine(s_Bob.get(), s_Alice.get(), kReplyLine);
    if (HasFatalFailure())
        return;
    ExpectDelivered(s_Bob.get(), s_Alice.get(), kReplyLine);
    for (const char* service : {"PUT /SystemMessage", "PUT /Message", "PUT /OfflineMessage"})
        EXPECT_EQ(0, CountServed(service, before)) << "went through the service:\n" << ServedText();
}

// alice takes bob off her list and puts him back: he cannot be reached
// from her side, so both notices go through the relay, and the added one
// lands in his store as the service hands it over.
TEST_F(RelayRunTest, TheUserBehindThePrivateNetworkHearsThroughTheRelayThatHeWasRemovedAndAdded)
{
    HWND tree = Run_WaitBuddyTree(s_Alice->Main, kSeenTimeoutMs, Serve());
    ASSERT_NE(nullptr, tree);
    std::vector<CTreeRow> rows;
    ASSERT_TRUE(Run_WaitForRow(tree, s_Bob->NickName, kSeenTimeoutMs, Serve(), &rows)) << Run_DescribeRows(rows);
    const size_t before = ServedCount();

    ASSERT_TRUE(Drive_Post(s_Alice->Main, WM_COMMAND, CMD_BRING_TO_FRONT, 0));
    ASSERT_EQ(1, Drive_SelectTreeRow(tree, Run_FindRow(rows, s_Bob->NickName)->Handle));
    ASSERT_TRUE(Drive_Post(s_Alice->Main, WM_COMMAND, kDeleteBuddy, 0));
    HWND question = WaitDialogWith(s_Alice.get(), IDYES, 15000);
    ASSERT_NE(nullptr, question) << "no question before the delete";
    ASSERT_EQ(1, Drive_Click(question, IDYES));
    ASSERT_TRUE(Run_WaitForTree(
        tree, [&](const std::vector<CTreeRow>& r) { return Run_FindRow(r, s_Bob->NickName) == nullptr; },
        kSeenTimeoutMs, Serve(), &rows))
        << "bob is still in alice's list\n" << Run_DescribeRows(rows);
    EXPECT_TRUE(WaitForServed("PUT /SystemMessage 200 alice@127.0.0.1", before, kSeenTimeoutMs))
        << "no removal notice through the relay:\n" << ServedText();

    const size_t afterRemoval = ServedCount();
    ASSERT_TRUE(Drive_Post(s_Alice->Main, WM_COMMAND, CMD_BRING_TO_FRONT, 0));
    ASSERT_EQ(1, Drive_SelectTreeRow(tree, Run_FindRow(rows, "Friends")->Handle));
    ASSERT_TRUE(Drive_Post(s_Alice->Main, WM_COMMAND, kAddBuddy, 0));
    HWND dialog = WaitDialogWith(s_Alice.get(), kAddBuddyId, 15000);
    ASSERT_NE(nullptr, dialog) << "no add-buddy dialog";
    ASSERT_EQ(1, Drive_Type(dialog, kAddBuddyId, s_Bob->Id));
    ASSERT_EQ(1, Drive_Click(dialog, IDOK));
    EXPECT_TRUE(WaitForServed("PUT /SystemMessage 200 alice@127.0.0.1", afterRemoval, kSeenTimeoutMs))
        << "no added notice through the relay:\n" << ServedText();
    EXPECT_TRUE(Run_WaitForFileText(StoreOf(s_Bob.get(), ".rcv"), "MsgParam=\"AddBuddy\"", kSeenTimeoutMs, Serve()))
        << "the added notice in bob's store";
    std::string shown;
    EXPECT_EQ(kImageOnline, WaitForImage(s_Alice.get(), s_Bob.get(), kImageOnline, &shown))
        << "bob back in alice's list, online:\n" << shown;
}

}  // namespace
