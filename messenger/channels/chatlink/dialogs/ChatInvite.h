// Invitations to a chat room: one instant message per chosen buddy that
// carries the room's invitation URL, sent in turn from a dialog. The dialog
// holds the invitation text (control 1024) and hands the completions
// (WM_COMMAND 50000 and 50001) to the loop.
#pragma once

#include <windows.h>

#include <string>

#include "RecipientList.h"
#include "rdf.h"

// ChatRoomID="<the escaped id>" for an invitation to a chat server's room;
// "" without a room id.
std::string ChatLink_InviteAttachment(const char* roomId);
// 1 when a buddy cannot enter a room hosted by a member (its URL has no
// "roomid"): the buddy's address kind is -1, or this side is behind an
// address translator and the buddy is not.
int ChatLink_InviteRefused(const char* inviteUrl, int ownIpType, int buddyPrivateIp);

// The whole text of a dialog's control ("" without the control).
std::string ChatLink_ControlText(HWND dialog, int control);
// The ids of a dialog's recipient edit, each qualified with the home domain.
std::string ChatLink_QualifiedIds(HWND dialog, int control);

enum ChatInviteStep {
    INVITE_WAITING = 0,  // a lookup or a send is under way
    INVITE_FINISHED = 1  // every recipient had its turn
};

class CChatInviteLoop {
public:
    CChatInviteLoop(HWND dialog, int ownIpType);
    CChatInviteLoop(const CChatInviteLoop&) = delete;
    CChatInviteLoop& operator=(const CChatInviteLoop&) = delete;

    // The recipients of a text of ids; false when it holds ids but none
    // that can be invited.
    bool SetRecipients(const char* ids);
    bool HasValidRecipient() { return m_List.First(true) != nullptr; }

    // Invites from the first valid recipient.
    ChatInviteStep Start(const char* inviteUrl, const char* roomId);
    // Hands a dialog's WM_COMMAND to the loop: true with the step when it
    // was a completion (50000 or 50001).
    bool OnCommand(WPARAM wParam, LPARAM lParam, ChatInviteStep* step);
    // WM_COMMAND 50000: the current invitation went out or failed.
    ChatInviteStep OnSendEnded();
    // WM_COMMAND 50001: the status reply for the current recipient, null
    // when the lookup failed.
    ChatInviteStep OnStatusReply(RDF_Resource reply);

    // Whether the notice of finished invitations is due: the last
    // recipient was handled without waiting and was not refused.
    bool ShowsDoneNotice() const { return m_DoneNotice; }

    // Every recipient had its turn: the notice when due, and the dialog
    // ends with 1.
    void EndDialogDone();

private:
    // Goes from the current recipient on until one waits or none is left.
    ChatInviteStep Run(CRecipientNode* node);
    ChatInviteStep Next();
    // 1 when an answer is awaited, 0 when this buddy is finished.
    int InviteBuddy(const char* id);
    int SendInvitation(const char* id, const char* url, int privateIp);
    void Tell(UINT textId, const char* id);

    HWND m_Dialog;
    int m_OwnIpType;
    CRecipientList m_List;
    std::string m_InviteUrl;
    std::string m_RoomId;
    bool m_Refused;
    bool m_WaitingStatus;
    bool m_WaitingSend;
    bool m_DoneNotice;
};
