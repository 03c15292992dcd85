// Notices of the chat client and the relay server to their owner window
// (wParam of the owner's message), and the size caps of one message.
#pragma once

#include <cstddef>

enum PPNOTIFY {
    PPN_LINE = 101,            // lParam: length of the first queued line (sent)
    PPN_WRITTEN = 102,         // lParam: start of a queued buffer handed back
    PPN_CONNECTED = 103,       // lParam: the client
    PPN_CLOSED = 104,          // lParam: the client
    PPN_REFUSED = 105,         // lParam: the client; the greeting was not "success"
    PPN_MEMBER_FIRST = 200,    // lParam: number of members (sent)
    PPN_MEMBER_JOINED = 201,   // lParam: number of members, the new one last (sent)
    PPN_MEMBER_LEFT = 202,     // lParam: number of members remaining (sent)
    PPN_NOCONNECTION = 203,    // lParam: the client
    PPN_MEMBER_WRITTEN = 205,  // lParam: start of a queued buffer handed back
    PPN_MEMBER_CLOSED = 206,   // lParam: the CPPServerChild, valid during the call (sent)
    PPN_SENDFAILED = 901       // client: lParam the client; server: the CPPServerChild (sent)
};

// Largest message on a room link: a member list of 50 rows fits many times.
const size_t PPCP_ROOM_MESSAGE_MAX = 64 * 1024;
// Largest message on a lobby connection. The largest list reply, "roomlistres",
// carries per room member about 11 items of up to ~100 bytes (about 400 bytes
// in practice), so 100 full rooms of 50 plus 1,000 waiting users come to
// roughly 2.5 MB.
const size_t PPCP_LOBBY_MESSAGE_MAX = 4 * 1024 * 1024;
