// Sending one record to one recipient, and the echo that lists every sent
// record with the message window.
#pragma once

#include <windows.h>

#include "rdf.h"

// The owner's completion: WM_COMMAND with this wParam, lParam 1 delivered
// (or queued by the service), 0 failed. Each recipient's outcome also goes
// to MsgLink_OnSendOutcome.
const WPARAM kMsgSendDone = 50000;

// Builds the record and hands it to the request layer on the route that
// Msg_ChooseRoute picks. Returns 1 when handed over, or when an offline
// recipient was skipped for the no-offline flag; 0 when refused (the user
// is told why) or out of memory. The extra text is ready attribute text.
int Msg_SendMessage(HWND owner, const char* recipientId, int online, const char* peerUrl, int peerNetworkId,
                    const char* typeWord, const char* content, const char* attach, int noOffline,
                    const char* extra);

// The status reply for a recipient who is not a known contact: WM_COMMAND
// with this wParam, lParam the reply resource or 0.
const WPARAM kMsgStatusQueried = 50001;
// Asks the user-status server of the id's domain about it; 1 when the
// request went out (its reply follows), 0 for an empty id.
int Msg_QueryRecipientStatus(HWND owner, const char* recipientId);

// Wraps the element as a result list, reads it under "http://sentmessage/N"
// and posts WM_COMMAND 40172 with it to the message window. The record read
// goes to *record when asked. 0 for a null text or a text not read.
int Msg_EchoSent(const char* element, RDF_Resource* record = nullptr);
