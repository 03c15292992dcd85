// The message kinds by their words in the language resources, which every
// client holds alike, and the questions the message parts ask of a kind.
#pragma once

#include "MessageIds.h"
#include "rdf.h"

// 1 when the record's "MsgType" is the word of that text.
int Msg_IsType(RDF_Resource record, unsigned textId);
int Msg_IsTypeWord(const char* word, unsigned textId);
// Instant message, chat invitation, chat request or file offer: the kinds a
// conversation window shows.
int Msg_IsConversationType(const char* word);
// The kinds the message lists show: the conversation kinds and the notices
// of the service and of mail.
int Msg_IsListedType(const char* word);
// The sender of a record: "Fromid", else "From"; "" when neither.
const char* Msg_GetPeerId(RDF_Resource record);
