// One-to-one chat handshakes this user began or accepted: only for those is
// a peer's invitation or hosting request acted on, and only for a while.
#pragma once

#include <cstdint>

const uint32_t kChatHandshakeMs = 2 * 60 * 1000;

// The user started a one-to-one chat with the peer, or accepted the peer's
// request, at the tick.
void Msg_NoteChatHandshake(const char* peerId, uint32_t tick);
// 1 when a handshake with the peer was noted less than kChatHandshakeMs
// before the tick; the handshake is then spent.
int Msg_TakeChatHandshake(const char* peerId, uint32_t tick);
