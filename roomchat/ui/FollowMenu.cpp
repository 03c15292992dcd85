#include "FollowMenu.h"

#include "SharedBrowsing.h"

namespace {

struct ModeItem {
    int Command;
    int Mode;
    FollowPictures Pictures;
};

const ModeItem kModes[] = {
    {kFollowPickSend, kFollowSend, {3554, 3553}},
    {kFollowPickFollow, kFollowOnly, {3556, 3555}},
    {kFollowPickBoth, kFollowSendAndFollow, {3560, 3559}},
    {kFollowPickNone, kFollowNone, {3549, 3550}},
};
const FollowPictures kForcedPictures = {3552, 3551};

}  // namespace

std::vector<MemberMenuItem> FollowMenu_Rules(bool forced, const FollowChoice& choice)
{
    std::vector<MemberMenuItem> items;
    for (const ModeItem& item : kModes)
        items.push_back({item.Command, forced ? kItemGreyed : item.Mode == choice.Mode ? kItemChecked : kItemShown});
    items.push_back({kFollowPickShowPages, choice.ShowPages ? kItemChecked : kItemShown});
    return items;
}

bool FollowMenu_Pick(bool forced, int command, FollowChoice* choice)
{
    if (command == kFollowPickShowPages) {
        choice->ShowPages = !choice->ShowPages;
        return true;
    }
    for (const ModeItem& item : kModes) {
        if (item.Command == command && !forced) {
            choice->Mode = item.Mode;
            return true;
        }
    }
    return false;
}

FollowPictures FollowMenu_Pictures(bool forced, int mode)
{
    if (forced)
        return kForcedPictures;
    for (const ModeItem& item : kModes)
        if (item.Mode == mode)
            return item.Pictures;
    return kModes[3].Pictures;
}
