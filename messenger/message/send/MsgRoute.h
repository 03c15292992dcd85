// Where a record goes: straight to the recipient's web server, through the
// service's relay, to the offline queue, or nowhere. Pure computation.
#pragma once

enum MsgRoute {
    MSGROUTE_DIRECT = 1,          // the peer's server, offline queue when that fails
    MSGROUTE_RELAY = 2,           // the system-message server of the recipient's domain
    MSGROUTE_OFFLINE = 3,         // the offline-message server of the recipient's domain
    MSGROUTE_SKIP = 4,            // offline and the caller wants no offline copy: done
    MSGROUTE_REFUSE_FILE = 5,     // a file from a private network to a public one
    MSGROUTE_REFUSE_UNREACHABLE = 6
};

// Kinds that need a direct connection to work.
enum MsgRouteKind {
    MSGKIND_ORDINARY = 0,
    MSGKIND_FILE_OFFER = 1,
    MSGKIND_CHAT = 2              // chat request or room invitation
};

// online: the caller's flag (only 1 counts); ownNet and peerNet: network
// ids (0 public, -1 unknown, else a private network).
MsgRoute Msg_ChooseRoute(int online, bool hasUrl, int ownNet, int peerNet, MsgRouteKind kind, int noOffline);
