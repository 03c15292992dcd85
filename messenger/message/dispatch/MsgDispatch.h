// The one decision every arriving record passes: server items made into
// records, presence traffic answered, duplicates and blocked senders
// dropped, the record listed and stored, and a conversation window opened
// or the user told by the blinking indicators.
#pragma once

#include <windows.h>

#include "rdf.h"

// live: from a peer, a chat memo, or a server batch after the login's
// first; webMail: the batch came from the web-mail check. *opened (when
// given) says whether a conversation window took the record. 1 when the
// record was listed, shown or announced; 0 when dropped or only answered.
int Msg_DispatchIncoming(HWND manager, RDF_Resource record, int live, int webMail, int* opened);

// A record made from a server item: an offline message or a mail notice,
// each with an id of its own. Null for an item that is neither. Exposed
// for the tests.
RDF_Resource Msg_RecordFromServerItem(RDF_Resource item, int webMail);

// Image of the new-message indicator and icon of the flash for a kind.
int Msg_GetBlinkImageId(const char* type, const char* iconType);
int Msg_GetNotifyIcon(const char* type, const char* iconType);
