// What the message core asks of the windows that show messages: the rows of
// the received and sent lists and the conversation windows. Those windows
// install their answers; until then the defaults below hold.
#pragma once

#include <windows.h>

#include "rdf.h"

struct MSGLINK {
    // Adds the record's row to a list at the index; 1 when it is listed.
    int (*AddReceivedRow)(HWND manager, RDF_Resource record, int index);
    int (*AddSentRow)(HWND manager, RDF_Resource record, int index);
    // The stores have loaded: select the first rows, show the preview.
    void (*OnStoreLoaded)(HWND manager);
    // Offers the record to the conversation window of its peer; creates one
    // (minimised when asked) with the create flag. The window, or null.
    HWND (*OpenForRecord)(RDF_Resource record, int create, int minimized);
    // A send finished: 1 delivered, 0 failed for the recipient.
    void (*OnSendOutcome)(HWND owner, const char* recipientId, const char* recordId, int delivered);
};

// Copies the table; null members keep their defaults.
void MsgLink_Install(const MSGLINK* link);

// Default: 1 for the kinds the lists show (Msg_IsListedType).
int MsgLink_AddReceivedRow(HWND manager, RDF_Resource record, int index);
int MsgLink_AddSentRow(HWND manager, RDF_Resource record, int index);
// Default: nothing.
void MsgLink_OnStoreLoaded(HWND manager);
// Default: no window.
HWND MsgLink_OpenForRecord(RDF_Resource record, int create, int minimized);
// Default: nothing.
void MsgLink_OnSendOutcome(HWND owner, const char* recipientId, const char* recordId, int delivered);
