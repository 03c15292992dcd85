// Invitations count only for a handshake of the last two minutes, once.
#include "ChatHandshake.h"

#include <gtest/gtest.h>

namespace {

TEST(HandshakeTest, FreshOnceAndOnlyForThatPeer)
{
    struct Case {
        const char* Name;
        const char* Noted;   // null: nothing noted
        uint32_t NotedAt;
        const char* Asked;
        uint32_t AskedAt;
        int Expected;
    } cases[] = {
        {"never started", nullptr, 0, "kim@x", 1000, 0},
        {"a moment later", "kim@x", 1000, "kim@x", 2000, 1},
        {"id in other case", "kim@x", 1000, "KIM@X", 2000, 1},
        {"just inside", "kim@x", 1000, "kim@x", 1000 + kChatHandshakeMs - 1, 1},
        {"two minutes on", "kim@x", 1000, "kim@x", 1000 + kChatHandshakeMs, 0},
        {"another peer", "kim@x", 1000, "lee@x", 2000, 0},
        {"across the tick wrap", "kim@x", 0xFFFFFF00u, "kim@x", 0x100, 1},
    };
    for (const Case& c : cases) {
        if (c.Noted)
            Msg_NoteChatHandshake(c.Noted, c.NotedAt);
        EXPECT_EQ(c.Expected, Msg_TakeChatHandshake(c.Asked, c.AskedAt)) << c.Name;
        Msg_TakeChatHandshake(c.Noted, c.AskedAt);
    }
    Msg_NoteChatHandshake("kim@x", 10);
    EXPECT_EQ(1, Msg_TakeChatHandshake("kim@x", 20));
    EXPECT_EQ(0, Msg_TakeChatHandshake("kim@x", 30)) << "a handshake is taken once";
}

}  // namespace
