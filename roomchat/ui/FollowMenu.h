// The follow-mode button of a room (52016): what its menu offers, what a
// pick changes and which pictures the button shows.
#pragma once

#include "MemberMenuRules.h"

#include <vector>

enum FollowCommand {
    kFollowPickSend = 50012,
    kFollowPickFollow = 50013,
    kFollowPickBoth = 50014,
    kFollowPickNone = 50015,
    kFollowPickShowPages = 40454
};

struct FollowChoice {
    int Mode;  // FollowMode
    bool ShowPages;
};

// The four modes are marked by the current one; in a "wbforce" room they
// are greyed, as the host leads there.
std::vector<MemberMenuItem> FollowMenu_Rules(bool forced, const FollowChoice& choice);
// A pick the rules allow changes the choice; false for anything else.
bool FollowMenu_Pick(bool forced, int command, FollowChoice* choice);

struct FollowPictures {
    int Off;
    int On;
};
FollowPictures FollowMenu_Pictures(bool forced, int mode);
