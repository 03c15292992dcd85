// Shared browsing: the follow-mode menu and button of a room, and when the
// browser's pages go out or shared pages open.
#include <gtest/gtest.h>

#include "FollowMenu.h"
#include "SharedBrowsing.h"

namespace {

TEST(FollowMenu, ModesAreMarkedInAFreeRoomAndGreyedWhereTheHostLeads)
{
    struct Case {
        bool Forced;
        FollowChoice Choice;
        int Command;
        MemberItemState Expected;
    };
    const Case cases[] = {
        {false, {kFollowSend, false}, kFollowPickSend, kItemChecked},
        {false, {kFollowSend, false}, kFollowPickBoth, kItemShown},
        {false, {kFollowOnly, false}, kFollowPickFollow, kItemChecked},
        {false, {kFollowSendAndFollow, false}, kFollowPickBoth, kItemChecked},
        {false, {kFollowNone, false}, kFollowPickNone, kItemChecked},
        {false, {kFollowNone, false}, kFollowPickSend, kItemShown},
        {true, {kFollowSend, false}, kFollowPickSend, kItemGreyed},
        {true, {kFollowNone, false}, kFollowPickNone, kItemGreyed},
        {false, {kFollowNone, true}, kFollowPickShowPages, kItemChecked},
        {false, {kFollowNone, false}, kFollowPickShowPages, kItemShown},
        {true, {kFollowNone, true}, kFollowPickShowPages, kItemChecked},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Expected, MemberMenu_StateOf(FollowMenu_Rules(c.Forced, c.Choice), c.Command))
            << "forced " << c.Forced << ", mode " << c.Choice.Mode << ", command " << c.Command;
    }
}

TEST(FollowMenu, APickChangesOnlyWhatTheMenuAllows)
{
    FollowChoice choice = {kFollowNone, false};
    EXPECT_TRUE(FollowMenu_Pick(false, kFollowPickBoth, &choice));
    EXPECT_EQ(kFollowSendAndFollow, choice.Mode);
    EXPECT_TRUE(FollowMenu_Pick(false, kFollowPickShowPages, &choice));
    EXPECT_TRUE(choice.ShowPages);
    // A greyed mode and a dismissed menu leave the choice.
    EXPECT_FALSE(FollowMenu_Pick(true, kFollowPickSend, &choice));
    EXPECT_FALSE(FollowMenu_Pick(false, 0, &choice));
    EXPECT_EQ(kFollowSendAndFollow, choice.Mode);
    EXPECT_TRUE(FollowMenu_Pick(true, kFollowPickShowPages, &choice));
    EXPECT_FALSE(choice.ShowPages);
}

TEST(FollowMenu, TheButtonShowsTheModeOrTheHostsLead)
{
    struct Case {
        bool Forced;
        int Mode;
        int Off, On;
    };
    const Case cases[] = {
        {false, kFollowSend, 3554, 3553},         {false, kFollowOnly, 3556, 3555},
        {false, kFollowSendAndFollow, 3560, 3559}, {false, kFollowNone, 3549, 3550},
        {true, kFollowSend, 3552, 3551},           {true, kFollowNone, 3552, 3551},
    };
    for (const Case& c : cases) {
        const FollowPictures got = FollowMenu_Pictures(c.Forced, c.Mode);
        EXPECT_EQ(c.Off, got.Off) << "forced " << c.Forced << ", mode " << c.Mode;
        EXPECT_EQ(c.On, got.On) << "forced " << c.Forced << ", mode " << c.Mode;
    }
}

TEST(SharedBrowsing, PagesGoOutAndOpenByTheModeUnlessTheHostLeads)
{
    struct Case {
        bool Forced;
        bool Host;
        int Mode;
        bool Sends;
        bool Opens;
    };
    const Case cases[] = {
        {false, false, kFollowNone, false, false},
        {false, false, kFollowSend, true, false},
        {false, false, kFollowOnly, false, true},
        {false, true, kFollowSendAndFollow, true, true},
        {false, true, kFollowNone, false, false},
        {true, true, kFollowNone, true, true},
        {true, false, kFollowSendAndFollow, false, true},
        {true, false, kFollowNone, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Sends, SharedBrowsing_Sends(c.Forced, c.Host, c.Mode))
            << "forced " << c.Forced << ", host " << c.Host << ", mode " << c.Mode;
        EXPECT_EQ(c.Opens, SharedBrowsing_Opens(c.Forced, c.Mode)) << "forced " << c.Forced << ", mode " << c.Mode;
    }
}

}  // namespace
