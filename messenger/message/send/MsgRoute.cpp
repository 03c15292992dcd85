#include "MsgRoute.h"

#include "ContactRules.h"

MsgRoute Msg_ChooseRoute(int online, bool hasUrl, int ownNet, int peerNet, MsgRouteKind kind, int noOffline)
{
    if (online != 1 || !hasUrl)
        return noOffline ? MSGROUTE_SKIP : MSGROUTE_OFFLINE;
    // A public sender cannot open a connection into a private network; the
    // relay carries it, and the peer fetches a file offer itself.
    if (ownNet == 0 && peerNet > 0)
        return MSGROUTE_RELAY;
    if (ownNet != 0 && peerNet == 0 && kind == MSGKIND_FILE_OFFER)
        return MSGROUTE_REFUSE_FILE;
    if (Contact_NetReachable(ownNet, peerNet))
        return MSGROUTE_DIRECT;
    return kind == MSGKIND_ORDINARY ? MSGROUTE_RELAY : MSGROUTE_REFUSE_UNREACHABLE;
}
