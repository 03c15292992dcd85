#include "MenuRules.h"

#include <gtest/gtest.h>

namespace {

CMenuContext Nothing(bool buddyPane = true)
{
    CMenuContext c;
    c.BuddyPane = buddyPane;
    c.MailUrl = true;
    return c;
}

CMenuContext Buddy(bool connect, bool reach, bool mailable, int ancestors = 1)
{
    CMenuContext c = Nothing();
    c.Selected = true;
    c.Kind = 1;
    c.IsBuddy = true;
    c.CanConnect = connect;
    c.CanReachMe = reach;
    c.MailableId = mailable;
    c.Ancestors = ancestors;
    return c;
}

CMenuContext Item(int kind, int ancestors = 0, bool buddyPane = true)
{
    CMenuContext c = Nothing(buddyPane);
    c.Selected = true;
    c.Kind = kind;
    c.Ancestors = ancestors;
    return c;
}

TEST(MenuRules, EnabledItemsBySelection)
{
    struct Case {
        const char* Name;
        CMenuContext Context;
        unsigned Id;
        int Enabled;
    } cases[] = {
        {"send file to nobody opens the dialog empty", Nothing(), 40010, 1},
        {"chat with an online buddy", Buddy(true, true, true), 40008, 1},
        {"chat with a buddy who cannot connect", Buddy(false, true, true), 40008, 0},
        {"invite one who cannot connect", Buddy(false, true, true), 40071, 0},
        {"file to one who cannot reach me", Buddy(true, false, true), 40010, 0},
        {"file to a group", Item(11), 40010, 1},
        {"chat in a chat-room folder", Item(23), 40008, 0},
        {"mail to a buddy of the numeric domain", Buddy(true, true, false), 40424, 0},
        {"mail to a mailable buddy", Buddy(true, true, true), 40424, 1},
        {"mail without a mail page", [] { CMenuContext c = Nothing(); c.MailUrl = false; return c; }(), 40424, 0},
        {"display name of a search-result buddy that is no buddy", Item(3), 40483, 0},
        {"display name of a buddy", Buddy(true, true, true), 40483, 1},
        {"profile needs a user", Item(11), 40074, 0},
        {"delete buddy needs an own buddy", Item(2), 40322, 0},
        {"delete group needs an own group", Item(11), 40323, 1},
        {"new group three levels down", Item(11, 3), 40014, 1},
        {"new group four levels down", Item(11, 4), 40014, 0},
        {"add buddy outside the buddy pane", Nothing(false), 40013, 0},
        {"refresh on a chat room", Item(22, 0, false), 40176, 1},
        {"refresh on a link", Item(41, 0, false), 40176, 0},
        {"join a club", Item(32), 40059, 1},
        {"leave a club not joined", Item(32), 40067, 0},
        {"an item the rules leave alone", Buddy(true, true, true), 40006, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Enabled, Main_MenuItemEnabled(c.Id, c.Context)) << c.Name << " (" << c.Id << ")";
}

TEST(MenuRules, CheckedItemsFollowTheirOptions)
{
    CMenuChecks none;
    CMenuChecks all;
    all.PaneShown = all.OnlyOnline = all.PopupMsgMan = all.MenuBar = all.TopWindow = all.Ticker = all.BootStartUp =
        all.StateText = true;
    for (unsigned id : {40073u, 40148u, 40319u, 40147u, 40398u, 40329u, 40385u, 40489u}) {
        EXPECT_EQ(0, Main_MenuItemChecked(id, none)) << id;
        EXPECT_EQ(1, Main_MenuItemChecked(id, all)) << id;
    }
    CMenuChecks noPane = all;
    noPane.PaneShown = false;
    EXPECT_EQ(0, Main_MenuItemChecked(40073, noPane)) << "only-online needs a pane";
    EXPECT_EQ(-1, Main_MenuItemChecked(40007, all));
}

TEST(MenuRules, MailableIds)
{
    struct Case {
        const char* Id;
        bool Mailable;
    } cases[] = {
        {"kim@home.net", true}, {"kim", false}, {"12345@qnet.example", false}, {"12345@QNET.example", false},
        {"kim@myqnet.example", true}, {"kim@", true}, {nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Mailable, Main_IsMailableId(c.Id, "qnet.example")) << (c.Id ? c.Id : "(null)");
}

}  // namespace
