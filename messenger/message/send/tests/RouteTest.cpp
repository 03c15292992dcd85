// The destination of a record for every kind of sender and recipient.
#include "MsgRoute.h"

#include <gtest/gtest.h>

namespace {

TEST(RouteTest, DestinationTable)
{
    struct Case {
        const char* Name;
        int Online;
        bool Url;
        int Own;
        int Peer;
        MsgRouteKind Kind;
        int NoOffline;
        MsgRoute Expected;
    } cases[] = {
        {"both public", 1, true, 0, 0, MSGKIND_ORDINARY, 0, MSGROUTE_DIRECT},
        {"same private network", 1, true, 7, 7, MSGKIND_FILE_OFFER, 0, MSGROUTE_DIRECT},
        {"private to public", 1, true, 7, 0, MSGKIND_ORDINARY, 0, MSGROUTE_DIRECT},
        {"public to private", 1, true, 0, 7, MSGKIND_ORDINARY, 0, MSGROUTE_RELAY},
        {"public to private, file", 1, true, 0, 7, MSGKIND_FILE_OFFER, 0, MSGROUTE_RELAY},
        {"file from private to public", 1, true, 7, 0, MSGKIND_FILE_OFFER, 0, MSGROUTE_REFUSE_FILE},
        {"other private networks", 1, true, 7, 8, MSGKIND_ORDINARY, 0, MSGROUTE_RELAY},
        {"other private networks, chat", 1, true, 7, 8, MSGKIND_CHAT, 0, MSGROUTE_REFUSE_UNREACHABLE},
        {"peer unknown", 1, true, 0, -1, MSGKIND_ORDINARY, 0, MSGROUTE_RELAY},
        {"peer unknown, chat", 1, true, 0, -1, MSGKIND_CHAT, 0, MSGROUTE_REFUSE_UNREACHABLE},
        {"own unknown (proxy), file", 1, true, -1, 0, MSGKIND_FILE_OFFER, 0, MSGROUTE_REFUSE_FILE},
        {"offline", 0, true, 0, 0, MSGKIND_ORDINARY, 0, MSGROUTE_OFFLINE},
        {"online byte other than 1", 2, true, 0, 0, MSGKIND_ORDINARY, 0, MSGROUTE_OFFLINE},
        {"no url", 1, false, 0, 0, MSGKIND_ORDINARY, 0, MSGROUTE_OFFLINE},
        {"offline chat request", 0, true, 0, 0, MSGKIND_CHAT, 1, MSGROUTE_SKIP},
        {"online ignores no-offline", 1, true, 0, 0, MSGKIND_CHAT, 1, MSGROUTE_DIRECT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Expected, Msg_ChooseRoute(c.Online, c.Url, c.Own, c.Peer, c.Kind, c.NoOffline)) << c.Name;
}

}  // namespace
