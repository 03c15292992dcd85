// The rule for a nick a member types. Pure computation.
#pragma once

#include <string>

enum NickCheck { kNickGood, kNickLength, kNickSpace };
// A nick typed by the user, without leading and trailing spaces: 1 to 30
// characters and no space inside.
NickCheck ChatNick_Check(const std::string& typed, std::string* nick);
