// What the member menu of a room offers for one member: which items are
// removed, greyed or marked, and whom a vote to expel can name.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct MemberMenuFacts {
    bool ServerHosted = false;
    bool OwnIsHost = false;     // this user hosts the room
    bool MemberIsHost = false;  // the clicked member hosts it
    int MemberCount = 0;
    bool Hidden = false;
    bool Blocked = false;
    size_t OwnBirthLength = 0;
    size_t MemberBirthLength = 0;
    bool KV = false;  // a room of the service "KV"
};

enum MemberItemState { kItemShown, kItemChecked, kItemGreyed, kItemRemoved };

struct MemberMenuItem {
    int Command;
    MemberItemState State;
};

// Member menu commands.
enum MemberCommand {
    kMemberMemo = 40001,
    kMemberOneToOne = 40002,
    kMemberProfile = 40003,
    kMemberAddBuddy = 40004,
    kMemberSendFile = 40010,
    kMemberMail = 40554,
    kMemberHandOver = 40423,
    kMemberExpel = 40459,
    kMemberVoteOut = 40555,
    kMemberChart = 40566,
    kMemberHide = 50071,
    kMemberBlock = 50073
};

// The state of every member menu command for these facts.
std::vector<MemberMenuItem> MemberMenu_Rules(const MemberMenuFacts& facts);
MemberItemState MemberMenu_StateOf(const std::vector<MemberMenuItem>& items, int command);

// Whom the vote request dialog lists: the rows of every member but oneself,
// and which of them is chosen first (an index into Rows, -1 for none): the
// selected row, the first entry when no row is selected, none when the
// selected row is oneself.
struct VoteCandidates {
    std::vector<int> Rows;
    int Preselect = -1;
};
VoteCandidates MemberMenu_VoteCandidates(const std::vector<std::string>& memberIds, const std::string& ownId,
                                         int selectedRow);
