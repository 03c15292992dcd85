// The loop that sends one message to each recipient in turn, for the send
// dialogs and the conversation windows: it resolves each recipient, hands
// the record over, follows the completions (WM_COMMAND 50000 and 50001 to
// the owner window) and tells its host when every recipient has had its
// turn, with the recipients that did not get the message.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "RecipientList.h"
#include "rdf.h"

// The entry of the id in a user-status reply (by full id, or by local part
// where either side has no domain); null when it has none.
RDF_Resource Msg_StatusReplyEntry(RDF_Resource reply, const char* id);
// The entry's peer address: "pmtp" becomes "http", an "http" URL stays,
// anything else is "".
std::string Msg_StatusReplyUrl(RDF_Resource entry);

// Completions the owner window receives and hands to the loop.
const int kMsgSendEnded = 50000;
const int kMsgStatusReply = 50001;

class IMsgSendHost {
public:
    virtual ~IMsgSendHost() = default;
    // Hands the message for the id over (Msg_SendMessage): 1 when a
    // completion will follow, 0 when it was refused.
    virtual int SendTo(const char* id, int online, const char* url, int networkId) = 0;
    // Yes or No: send to a recipient who is on the phone.
    virtual bool ConfirmOnPhone(const char* name) = 0;
    // Every recipient has had its turn; FailedIds() names who did not get it.
    virtual void SendFinished(int failures) = 0;
};

enum MsgSendStart {
    SEND_STARTED = 0,
    SEND_NO_RECIPIENT = 1,   // no id in the text
    SEND_NO_VALID = 2,       // ids, but none that can be sent to
    SEND_NO_MEMORY = 3,
};

class CMsgSendLoop {
public:
    CMsgSendLoop(HWND owner, IMsgSendHost* host);
    CMsgSendLoop(const CMsgSendLoop&) = delete;
    CMsgSendLoop& operator=(const CMsgSendLoop&) = delete;

    // Takes the ids of the text and sends to the first one.
    MsgSendStart Start(const char* ids);
    // WM_COMMAND 50000: lParam 0 for a send that did not go out.
    void OnSendEnded(LPARAM result);
    // WM_COMMAND 50001: the status reply, null when it failed.
    void OnStatusReply(RDF_Resource reply);

    bool IsSending() const { return m_Sending; }
    // The full ids of the recipients that did not get the message, in
    // recipient order, joined by the separator.
    std::string FailedIds(const char* separator) const;
    // The same as local parts (the part before "@").
    std::string FailedNames(const char* separator) const;

private:
    void SendCurrent();
    void SendResolved(const char* id, int online, const char* url, int networkId);
    // The current recipient did not get it; the loop goes on by a posted
    // completion, so a string of refusals never nests.
    void FailLater();
    void Advance(bool delivered);

    HWND m_Owner;
    IMsgSendHost* m_Host;
    CRecipientList m_List;
    bool m_Sending;
    bool m_WaitingStatus;
    bool m_WaitingSend;
    std::vector<std::string> m_Failed;
};
