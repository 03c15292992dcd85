// What the message windows need of the message core and the rest of the
// program: the recipient lookup, the send of one record, the message
// store's containers, and the actions of a record's links. The
// program installs the real operations at start-up; tests install doubles.
#pragma once

#include <windows.h>

#include <string>

#include "rdf.h"

// What a send needs to know of a recipient.
struct MsgPeerInfo {
    int Status = 0;         // contact status code (9 on the phone)
    bool Online = false;
    std::string Url;        // the peer web server, "" when unknown
    int NetworkId = 0;      // its "IsPrivateIP"
    std::string NickName;
};

struct MSGCORELINK {
    // 2 with the info when the user and its status are known; 1 when the
    // status reply will come to the owner as WM_COMMAND 50001.
    int (*ResolveRecipient)(HWND owner, const char* id, MsgPeerInfo* info);
    // 1 with the info when the id is a known contact.
    int (*FindContact)(const char* id, MsgPeerInfo* info);
    // Builds and hands over one record; 1 when a WM_COMMAND 50000 will
    // follow to the owner, 0 when it was refused (the refusal was shown).
    int (*SendMessage)(HWND owner, const char* id, int online, const char* url, int networkId, const char* type,
                       const char* content, const char* attach, int noOffline, const char* extra);
    // The received and the sent container of the message store, newest
    // record first; null before the store has loaded.
    RDF_Resource (*ReceivedContainer)(void);
    RDF_Resource (*SentContainer)(void);
    // Saves the sent container's store after a record of it changed.
    void (*SaveSentStore)(void);
    // The actions of a received record's links: fetch an offered file, join
    // a chat room of an invitation, start a one-to-one chat. 1 when started.
    int (*OpenDownload)(const char* url, const char* senderId);
    int (*JoinRoom)(const char* roomUrl);
    int (*StartOneToOneChat)(const char* buddyId);
    // The main window stops flashing for new messages; whether it does.
    void (*ClearNewMessageFlash)(void);
    int (*IsNewMessageFlashing)(void);
    // The information of an invitation's room: a server room's id (when
    // not empty) goes to the main window, else the room text to the room
    // information dialog owned by the owner.
    void (*ShowRoomInfo)(HWND owner, const char* chatRoomId, const char* roomText);
};

// Copies the table; missing entries make their calls fail quietly.
void MsgCore_Install(const MSGCORELINK* link);
const MSGCORELINK& MsgCore_Get(void);
