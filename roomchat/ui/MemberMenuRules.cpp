#include "MemberMenuRules.h"

namespace {

const int kCommands[] = {kMemberMemo,     kMemberOneToOne, kMemberProfile, kMemberAddBuddy,
                         kMemberSendFile, kMemberMail,     kMemberHandOver, kMemberExpel,
                         kMemberVoteOut,  kMemberChart,    kMemberHide,     kMemberBlock};

// A vote needs someone besides the asker and the target to decide it.
const int kVoteMembersMin = 4;
// "YYYY-MM-DD": both birth dates must be whole for the compatibility chart.
const size_t kWholeBirth = 10;

void Set(std::vector<MemberMenuItem>* items, int command, MemberItemState state)
{
    for (MemberMenuItem& item : *items) {
        // A removed item stays removed whatever later rules say.
        if (item.Command == command && item.State != kItemRemoved)
            item.State = state;
    }
}

}  // namespace

std::vector<MemberMenuItem> MemberMenu_Rules(const MemberMenuFacts& facts)
{
    std::vector<MemberMenuItem> items;
    for (int command : kCommands) {
        // The host's own commands exist only on a chat server.
        const bool serverOnly = command == kMemberHandOver || command == kMemberExpel;
        items.push_back({command, serverOnly && !facts.ServerHosted ? kItemRemoved : kItemShown});
    }
    if (facts.Blocked) {
        Set(&items, kMemberBlock, kItemChecked);
        Set(&items, kMemberHide, kItemRemoved);
    } else if (facts.Hidden) {
        Set(&items, kMemberHide, kItemChecked);
    }
    if (facts.MemberCount < kVoteMembersMin)
        Set(&items, kMemberVoteOut, kItemGreyed);
    if (!facts.ServerHosted) {
        if (facts.MemberIsHost)
            Set(&items, kMemberVoteOut, kItemGreyed);
        return items;
    }
    if (facts.OwnIsHost) {
        Set(&items, kMemberVoteOut, kItemRemoved);
    } else {
        Set(&items, kMemberHandOver, kItemRemoved);
        Set(&items, kMemberExpel, kItemRemoved);
        if (facts.MemberIsHost)
            Set(&items, kMemberVoteOut, kItemRemoved);
    }
    if (facts.OwnBirthLength != kWholeBirth || facts.MemberBirthLength != kWholeBirth)
        Set(&items, kMemberChart, kItemGreyed);
    if (facts.KV)
        Set(&items, kMemberProfile, kItemRemoved);
    return items;
}

MemberItemState MemberMenu_StateOf(const std::vector<MemberMenuItem>& items, int command)
{
    for (const MemberMenuItem& item : items) {
        if (item.Command == command)
            return item.State;
    }
    return kItemRemoved;
}

VoteCandidates MemberMenu_VoteCandidates(const std::vector<std::string>& memberIds, const std::string& ownId,
                                         int selectedRow)
{
    VoteCandidates candidates;
    for (size_t row = 0; row < memberIds.size(); ++row) {
        if (memberIds[row] == ownId)
            continue;
        if (static_cast<int>(row) == selectedRow)
            candidates.Preselect = static_cast<int>(candidates.Rows.size());
        candidates.Rows.push_back(static_cast<int>(row));
    }
    const bool noneSelected = selectedRow < 0 || static_cast<size_t>(selectedRow) >= memberIds.size();
    if (noneSelected && !candidates.Rows.empty())
        candidates.Preselect = 0;
    return candidates;
}
