// Whether the user's privacy option keeps a sender out. Pure computation:
// the caller looks the sender up in the lists.
#pragma once

enum PrivacyKind {
    PRIVACY_KIND_NONE,        // no message, e.g. a status query
    PRIVACY_KIND_CHATINVITE,  // a one-to-one chat request or a room invitation
    PRIVACY_KIND_MESSAGE,     // an instant message or a file offer
    PRIVACY_KIND_OTHER,
};

struct PrivacyMembership {
    bool InBuddyList;
    bool InAllowList;
    bool InBlockList;
};

// 1 when the allow range ("AllMessages" when null) governs the kind.
int Privacy_RangeCovers(const char* allowRange, PrivacyKind kind);
// 1 when the option blocks a sender of that kind with that membership.
int Privacy_Blocks(const char* option, const char* allowRange, PrivacyKind kind,
                   const PrivacyMembership& member);
