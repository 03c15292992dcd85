// What a buddy asks of the peer server and what it is answered: the token
// and target checks, messages (PUT "/Message"), the status query ("/GetInfo"),
// offered files ("/File/" and the base64 path) and the probe ("/Dummy").
#pragma once

#include "HttpCore.h"

#include <stddef.h>

#include <string>

enum PeerReplyKind {
    PEER_REPLY_NONE = 0,
    PEER_REPLY_TEXT = 1,
    PEER_REPLY_FILE = 2,      // the reply text is the local path
    PEER_REPLY_ACCEPTED = 5,  // a message was handed to the message manager
    PEER_REPLY_NOT_OFFERED = 7,
    PEER_REPLY_DENIED = 8,
};

struct CPeerRequest {
    int Method;                // M_GET or M_PUT
    const char* ClientAddress;
    const char* Uri;
    const table* Headers;
    const char* Body;          // null without one
    size_t BodyLength;
};

struct CPeerReply {
    int Kind = PEER_REPLY_NONE;
    std::string Text;
    // Who asked, as far as the token vouches for it (or, with tokens off,
    // as the headers say): the id, else the number.
    std::string SenderId;
    std::string SenderNumber;
};

// Bodies of this many bytes and more are never taken. A 2,048-character
// Korean line alone is 5,464 bytes of base64; with a full recipient list,
// fonts and ids a message stays well under this.
const size_t kPeerBodyLimit = 16384;

// 1 when a reply kind was set, 0 for a null URI or a request that matched
// nothing.
int HttpSvr_HandlePeerRequest(const CPeerRequest& request, CPeerReply* reply);
// The header's value, or null.
const char* HttpSvr_GetHeader(const table* headers, const char* name);
