// The seed file of test users, one entry a line ('#' starts a comment):
//   domain <home domain>          default 127.0.0.1
//   dummykey <text>               the configuration check's DummyKey
//   user <id> <password> <nickname, the rest of the line>
//   buddy <owner id> <group> <buddy id>
//   profile <id> <property> <value, the rest of the line>
//   private <id> <network number above 0>   the user is behind that private
//                                 network: peers outside reach it by relay
//   chatchannel <service id> <category id> <channel name, the rest of the line>
//   stock <id> interest <group> <code> <high alarm> <low alarm>
//   stock <id> portfolio <group> <code> <buy price> <amount>
// Pure computation.
#pragma once

#include "UserStore.h"

#include <string>
#include <vector>

// A channel of the chat server.
struct CSeedChannel {
    std::string ServId;
    std::string CatId;
    std::string Name;
};

struct CSeedSettings {
    std::string DummyKey;
    std::vector<std::string> UserIds;  // as the seed writes them, in file order
    std::vector<CSeedChannel> ChatChannels;
};

// Fills the store (and its domain) from the text. 0 with the number of the
// first wrong line in *badLine; 1 otherwise.
int Seed_Read(const std::string& text, CUserStore* store, CSeedSettings* settings, int* badLine);
