// What the message core asks of the windows that show messages: the rows of
// the received and sent lists and the conversation windows. Those windows
// install their answers; until then the defaults below hold.
#pragma once

#include <windows.h>

#include <string>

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
    // Shows a sent record in an open conversation window of its recipient;
    // the window, or null when none is open.
    HWND (*OpenForSentRecord)(RDF_Resource record);
    // A send finished: 1 delivered, 0 failed for the recipient.
    void (*OnSendOutcome)(HWND owner, const char* recipientId, const char* recordId, int delivered);
    // Presence traffic: a buddy's status notice ("SetInfo"), and a request
    // for the own status ("GetInfo") to be answered.
    void (*ApplyPresenceNotice)(RDF_Resource record);
    void (*AnswerStatusRequest)(RDF_Resource record);
    // A sender who wrote: when the buddy list shows the sender offline, its
    // presence is asked for again.
    void (*RefreshSenderPresence)(const char* senderId);
    // One-to-one chat: join the room of an invitation (its PPCP URL).
    void (*JoinOneToOneRoom)(RDF_Resource record, const char* roomUrl);
    // 1 with the peer web server and network id of a contact that is
    // online and reachable from here now.
    int (*FindReachablePeer)(const char* id, std::string* url, int* networkId);
    // Asks the servers for waiting records every interval for a while: a
    // peer's answer may come through the relay.
    void (*PollServersFast)(DWORD duration, DWORD interval);
    // The main window's new-message flash, with the language resources'
    // icon of that number.
    void (*StartNewMessageFlash)(int iconId);
    // The message manager: the window that receives every record (made at
    // login), shown on the user's command; and the unread-message reader.
    HWND (*CreateManager)(HWND owner);
    void (*ShowManager)(HWND owner);
    void (*ShowUnreadReader)(HWND owner);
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
HWND MsgLink_OpenForSentRecord(RDF_Resource record);
// Default: a failed send names its recipient in a message box.
void MsgLink_OnSendOutcome(HWND owner, const char* recipientId, const char* recordId, int delivered);
// Defaults: nothing, until presence and the chat glue install theirs.
void MsgLink_ApplyPresenceNotice(RDF_Resource record);
void MsgLink_AnswerStatusRequest(RDF_Resource record);
void MsgLink_RefreshSenderPresence(const char* senderId);
void MsgLink_JoinOneToOneRoom(RDF_Resource record, const char* roomUrl);
void MsgLink_PollServersFast(DWORD duration, DWORD interval);
// Default: 0, no contact is known.
int MsgLink_FindReachablePeer(const char* id, std::string* url, int* networkId);
// Default: nothing flashes.
void MsgLink_StartNewMessageFlash(int iconId);
// Default: null (the core's hidden message window is made instead).
HWND MsgLink_CreateManager(HWND owner);
// Defaults: nothing.
void MsgLink_ShowManager(HWND owner);
void MsgLink_ShowUnreadReader(HWND owner);
