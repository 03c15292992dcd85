// The member menu's rules: which commands a member's menu offers, greys or
// marks in both kinds of room, and whom a vote request names first.
#include <gtest/gtest.h>

#include "MemberMenuRules.h"

#include <string>
#include <vector>

namespace {

struct RuleCase {
    const char* Name;
    MemberMenuFacts Facts;
    int Command;
    MemberItemState Expected;
};

MemberMenuFacts Server(bool ownIsHost, bool memberIsHost, int count)
{
    MemberMenuFacts facts;
    facts.ServerHosted = true;
    facts.OwnIsHost = ownIsHost;
    facts.MemberIsHost = memberIsHost;
    facts.MemberCount = count;
    facts.OwnBirthLength = 10;
    facts.MemberBirthLength = 10;
    return facts;
}

MemberMenuFacts Hosted(bool memberIsHost, int count)
{
    MemberMenuFacts facts;
    facts.MemberIsHost = memberIsHost;
    facts.MemberCount = count;
    return facts;
}

MemberMenuFacts With(MemberMenuFacts facts, bool hidden, bool blocked)
{
    facts.Hidden = hidden;
    facts.Blocked = blocked;
    return facts;
}

MemberMenuFacts Births(MemberMenuFacts facts, size_t own, size_t member)
{
    facts.OwnBirthLength = own;
    facts.MemberBirthLength = member;
    return facts;
}

MemberMenuFacts KV(MemberMenuFacts facts)
{
    facts.KV = true;
    return facts;
}

TEST(MemberMenuRules, EachCommandFollowsTheRoomAndTheMember)
{
    const RuleCase cases[] = {
        {"three members grey the vote", Hosted(false, 3), kMemberVoteOut, kItemGreyed},
        {"four members allow the vote", Hosted(false, 4), kMemberVoteOut, kItemShown},
        {"no vote on the host of a member-hosted room", Hosted(true, 5), kMemberVoteOut, kItemGreyed},
        {"member-hosted rooms have no hand over", Hosted(false, 5), kMemberHandOver, kItemRemoved},
        {"member-hosted rooms have no expel", Hosted(false, 5), kMemberExpel, kItemRemoved},
        {"member-hosted chart needs no birth dates", Hosted(false, 5), kMemberChart, kItemShown},
        {"the host of a server room hands over", Server(true, false, 5), kMemberHandOver, kItemShown},
        {"the host of a server room expels", Server(true, false, 5), kMemberExpel, kItemShown},
        {"the host of a server room does not vote", Server(true, false, 5), kMemberVoteOut, kItemRemoved},
        {"a guest cannot hand over", Server(false, false, 5), kMemberHandOver, kItemRemoved},
        {"a guest cannot expel", Server(false, false, 5), kMemberExpel, kItemRemoved},
        {"a guest votes on a guest", Server(false, false, 5), kMemberVoteOut, kItemShown},
        {"a guest cannot vote on the host", Server(false, true, 5), kMemberVoteOut, kItemRemoved},
        {"a small server room greys the vote", Server(false, false, 3), kMemberVoteOut, kItemGreyed},
        {"whole birth dates allow the chart", Server(false, false, 5), kMemberChart, kItemShown},
        {"a short own birth greys the chart", Births(Server(false, false, 5), 4, 10), kMemberChart, kItemGreyed},
        {"a short member birth greys the chart", Births(Server(false, false, 5), 10, 0), kMemberChart, kItemGreyed},
        {"KV rooms show no profile", KV(Server(false, false, 5)), kMemberProfile, kItemRemoved},
        {"other rooms show the profile", Server(false, false, 5), kMemberProfile, kItemShown},
        {"a hidden member is marked", With(Hosted(false, 4), true, false), kMemberHide, kItemChecked},
        {"a hidden member is not blocked", With(Hosted(false, 4), true, false), kMemberBlock, kItemShown},
        {"a blocked member is marked", With(Hosted(false, 4), true, true), kMemberBlock, kItemChecked},
        {"a blocked member loses hide", With(Server(true, false, 4), true, true), kMemberHide, kItemRemoved},
        {"a plain member has nothing marked", Hosted(false, 4), kMemberHide, kItemShown},
        {"the memo is always there", Server(false, true, 2), kMemberMemo, kItemShown},
    };
    for (const RuleCase& c : cases) {
        const std::vector<MemberMenuItem> items = MemberMenu_Rules(c.Facts);
        EXPECT_EQ(c.Expected, MemberMenu_StateOf(items, c.Command)) << c.Name << " (command " << c.Command << ")";
    }
}

TEST(MemberMenuRules, VoteCandidatesLeaveOutOneselfAndPreselectTheRow)
{
    const std::vector<std::string> ids = {"host", "me", "ann", "bob"};
    struct Case {
        int Selected;
        std::vector<int> Rows;
        int Preselect;
    };
    const Case cases[] = {
        {2, {0, 2, 3}, 1},   // the selected member
        {0, {0, 2, 3}, 0},   // the host can be named
        {3, {0, 2, 3}, 2},   // the last row
        {-1, {0, 2, 3}, 0},  // nothing selected: the first entry
        {1, {0, 2, 3}, -1},  // oneself selected: nothing
        {9, {0, 2, 3}, 0},   // a row that no longer exists
    };
    for (const Case& c : cases) {
        const VoteCandidates got = MemberMenu_VoteCandidates(ids, "me", c.Selected);
        EXPECT_EQ(c.Rows, got.Rows) << "selected row " << c.Selected;
        EXPECT_EQ(c.Preselect, got.Preselect) << "selected row " << c.Selected;
    }
    EXPECT_TRUE(MemberMenu_VoteCandidates({"me"}, "me", -1).Rows.empty());
    EXPECT_EQ(-1, MemberMenu_VoteCandidates({"me"}, "me", -1).Preselect);
}

}  // namespace
