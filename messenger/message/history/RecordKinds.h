// What the message windows read of a message record: its kind, its other
// party and its decoded text (the time order is in MsgOrder.h).
#pragma once

#include <string>

#include "rdf.h"

// The four kinds a conversation shows, by "MsgType".
enum MsgKind { MSGKIND_OTHER = 0, MSGKIND_MESSAGE, MSGKIND_INVITE, MSGKIND_CHAT_REQUEST, MSGKIND_FILE };
MsgKind Msg_GetKind(RDF_Resource record);

// The other party: "Toid" (else "To") of a sent record, the sender of a
// received one; "" when neither is set.
const char* Msg_GetPeerId(RDF_Resource record, bool sent);
// A non-empty type that is not a presence notice, system or mail notice.
bool Msg_IsUserMessage(RDF_Resource record);

// The next record of the cursor of a conversation kind whose other party
// is exactly the buddy id; null at the end.
RDF_Resource MsgHist_NextOfBuddy(RDF_Cursor cursor, const char* buddyId, bool sent);

// "Content" decoded from base64; "" when missing or not base64. With
// dropLastLineFeed, one line feed (and a carriage return before it) at the
// end goes.
std::string Msg_DecodeContent(RDF_Resource record, bool dropLastLineFeed);
