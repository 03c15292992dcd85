#include "PrivacyRule.h"

#include <string.h>
#include <strings.h>

namespace {

bool StartsWith(const char* text, const char* prefix)
{
    return strncasecmp(text, prefix, strlen(prefix)) == 0;
}

}  // namespace

int Privacy_RangeCovers(const char* allowRange, PrivacyKind kind)
{
    if (kind == PRIVACY_KIND_NONE)
        return 1;
    const char* range = allowRange ? allowRange : "AllMessages";
    if (strcasecmp(range, "AllMessages") == 0)
        return 1;
    if (strcasecmp(range, "ChatInvite") == 0)
        return kind == PRIVACY_KIND_CHATINVITE;
    if (strcasecmp(range, "Message") == 0)
        return kind == PRIVACY_KIND_MESSAGE;
    return 0;
}

int Privacy_Blocks(const char* option, const char* allowRange, PrivacyKind kind,
                   const PrivacyMembership& member)
{
    const bool covered = Privacy_RangeCovers(allowRange, kind) != 0;
    // The range names what the option lets through; kinds outside it are
    // held back, except where the option blocks outright.
    if (!option || !*option || StartsWith(option, "AllowAllUsers"))
        return !covered;
    if (StartsWith(option, "AllowMyFriends"))
        return !member.InBuddyList || !covered;
    if (StartsWith(option, "BlockAllUsers"))
        return covered;
    if (StartsWith(option, "OnlyAllowList"))
        return !member.InAllowList || !covered;
    if (StartsWith(option, "OnlyBlockList"))
        return member.InBlockList && covered;
    return 0;
}
