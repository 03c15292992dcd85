// What the InstantBuddy and PartnerBuddy wishes send: the wanted values
// the user gave and the user's own values from the login. Pure
// computation.
#pragma once

#include <string>
#include <vector>

// One wanted value: its body line, the value (an edit's text, or a list's
// code in decimal) and whether the user gave it (a text, or a code not 0).
struct WishValue {
    const char* Line;
    std::string Value;
    bool Given;
};

// One own value of the login, null when the login did not bring it.
struct OwnValue {
    const char* Line;
    const char* Value;
};

int Search_CountGiven(const std::vector<WishValue>& wishes);
// The given wishes, then the own values that exist, then the tail lines.
std::string Search_WishBody(const std::vector<WishValue>& wishes, const std::vector<OwnValue>& own,
                            const std::vector<OwnValue>& tail);
