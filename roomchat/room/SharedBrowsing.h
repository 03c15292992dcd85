// Shared browsing in a room on a chat server: the user's follow mode, and
// whether the browser's pages go to the room and shared pages open here.
// In a "wbforce" room the host leads and the follow mode has no say.
#pragma once

enum FollowMode { kFollowNone = 0, kFollowSend = 1, kFollowOnly = 2, kFollowSendAndFollow = 3 };

inline bool SharedBrowsing_Sends(bool forced, bool host, int mode)
{
    return forced ? host : mode == kFollowSend || mode == kFollowSendAndFollow;
}

inline bool SharedBrowsing_Opens(bool forced, int mode)
{
    return forced || mode == kFollowOnly || mode == kFollowSendAndFollow;
}
