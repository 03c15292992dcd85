// A one-to-one chat: this side hosts a room and invites the peer, or asks
// the peer to host when only the peer can be reached.
#pragma once

#include <windows.h>

#include "rdf.h"

enum OneToOneStep {
    ONETOONE_NOTHING,
    // This side is private and the peer public: the peer hosts.
    ONETOONE_ASK_PEER,
    ONETOONE_HOST
};

// The step for the own and the peer's network ids (0 public, -1 unknown,
// else the private network).
OneToOneStep Msg_ChooseOneToOneStep(int ownNetworkId, int peerNetworkId);

// The user starts or accepts a chat with the peer. 1 when a record went to
// the peer, whose answer is then acted on for a while
// (Msg_NoteChatHandshake).
int Msg_StartOneToOneChat(HWND owner, const char* peerId, int online, const char* peerUrl, int peerNetworkId);
// The user accepted a chat request from a peer who was not known: the
// peer's status reply (WM_COMMAND 50001) names its web server and network.
// A reply without a user, or with a user who has no server, is told in a
// box on the owner. Returns 1.
int Msg_StartChatFromReply(HWND boxOwner, const char* peerId, RDF_Resource reply);
// The step alone, for a peer who asked this side to host.
int Msg_OpenOneToOneChat(HWND owner, const char* peerId, int online, const char* peerUrl, int peerNetworkId);
// Enters the room of a peer's live invitation (its PPCP URL): a room of
// two that the peer hosts. 1 when the room opened, 0 when the URL lacks its
// title, host or port.
int Msg_JoinOneToOneInvitation(const char* roomUrl);
