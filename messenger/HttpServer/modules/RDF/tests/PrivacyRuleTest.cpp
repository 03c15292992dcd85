// The privacy option's truth table over allow ranges, kinds and membership.
#include "PrivacyRule.h"

#include <gtest/gtest.h>

namespace {

const PrivacyMembership kNowhere = {false, false, false};
const PrivacyMembership kBuddy = {true, false, false};
const PrivacyMembership kAllowed = {false, true, false};
const PrivacyMembership kBlocked = {false, false, true};
const PrivacyMembership kEverywhere = {true, true, true};

const char* KindName(PrivacyKind kind)
{
    static const char* const names[] = {"no kind", "chat invitation", "message", "other kind"};
    return names[kind];
}

std::string MemberName(const PrivacyMembership& m)
{
    return std::string(m.InBuddyList ? "buddy " : "") + (m.InAllowList ? "allowed " : "")
           + (m.InBlockList ? "blocked " : "") + "sender";
}

TEST(PrivacyRule, TruthTable)
{
    struct Case {
        const char* option;
        const char* range;
        PrivacyKind kind;
        PrivacyMembership member;
        int blocked;
    } cases[] = {
        // Without an option only the range counts.
        {nullptr, nullptr, PRIVACY_KIND_MESSAGE, kNowhere, 0},
        {"", "ChatInvite", PRIVACY_KIND_MESSAGE, kNowhere, 1},
        {"", "ChatInvite", PRIVACY_KIND_NONE, kNowhere, 0},
        {"AllowAllUsers", "AllMessages", PRIVACY_KIND_OTHER, kBlocked, 0},
        {"AllowAllUsers", "ChatInvite", PRIVACY_KIND_MESSAGE, kNowhere, 1},
        {"AllowAllUsers", "ChatInvite", PRIVACY_KIND_CHATINVITE, kNowhere, 0},
        {"allowallusers", "Message", PRIVACY_KIND_CHATINVITE, kNowhere, 1},
        {"AllowAllUsers", "Message", PRIVACY_KIND_MESSAGE, kNowhere, 0},
        {"AllowAllUsers", "Message", PRIVACY_KIND_OTHER, kNowhere, 1},
        {"AllowAllUsers", "Unknown", PRIVACY_KIND_MESSAGE, kNowhere, 1},
        {"AllowMyFriends", nullptr, PRIVACY_KIND_MESSAGE, kBuddy, 0},
        {"AllowMyFriends", nullptr, PRIVACY_KIND_MESSAGE, kAllowed, 1},
        {"AllowMyFriends", nullptr, PRIVACY_KIND_NONE, kNowhere, 1},
        {"AllowMyFriends", "ChatInvite", PRIVACY_KIND_MESSAGE, kBuddy, 1},
        {"AllowMyFriendsOnly", "AllMessages", PRIVACY_KIND_NONE, kBuddy, 0},
        {"BlockAllUsers", nullptr, PRIVACY_KIND_NONE, kEverywhere, 1},
        {"BlockAllUsers", "Message", PRIVACY_KIND_MESSAGE, kBuddy, 1},
        {"BlockAllUsers", "Message", PRIVACY_KIND_CHATINVITE, kBuddy, 0},
        {"OnlyAllowList", "AllMessages", PRIVACY_KIND_MESSAGE, kAllowed, 0},
        {"OnlyAllowList", "AllMessages", PRIVACY_KIND_MESSAGE, kBuddy, 1},
        {"OnlyAllowList", "Message", PRIVACY_KIND_CHATINVITE, kAllowed, 1},
        {"OnlyBlockList", "AllMessages", PRIVACY_KIND_NONE, kBlocked, 1},
        {"OnlyBlockList", "AllMessages", PRIVACY_KIND_MESSAGE, kBuddy, 0},
        {"OnlyBlockList", "ChatInvite", PRIVACY_KIND_MESSAGE, kBlocked, 0},
        {"OnlyBlockList", "ChatInvite", PRIVACY_KIND_CHATINVITE, kBlocked, 1},
        {"SomethingElse", "ChatInvite", PRIVACY_KIND_MESSAGE, kBlocked, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.blocked, Privacy_Blocks(c.option, c.range, c.kind, c.member))
            << "option " << (c.option ? c.option : "(none)") << ", range " << (c.range ? c.range : "(none)") << ", "
            << KindName(c.kind) << ", " << MemberName(c.member);
    }
}

}  // namespace
