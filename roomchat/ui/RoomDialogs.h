// The small dialogs of a room and the skinning every dialog of the
// library gets.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "RoomPassword.h"

// Called by every dialog of the library in WM_INITDIALOG: caption close
// button, region and non-client painting through the owner's callbacks.
// At most ten dialogs are skinned at a time; others stay plain. Returns
// whether the dialog was skinned.
bool SkinDialog(HWND dialog);
int SkinDialog_Count(void);

// What the nick dialog (button 52033) asks. A room on a chat server also
// offers the purposes and the owner's avatar picker, which the owner makes,
// places in the dialog, reads and frees (CHATNOTIFY 1522-1525 by Notify).
struct NickQuestion {
    std::string Nick;  // the own nick in, the chosen one out
    bool OnServer = false;
    bool Kv = false;  // the service "KV": its own template, no purposes
    std::string ServiceId;
    std::string Purpose;  // on a server: the current one in, the chosen one out
    int Avatar = 0;       // on a server: the current one in, the chosen one out
    std::function<LRESULT(WPARAM, LPARAM)> Notify;
};
// 1 when the user chose (the question holds the answer), 2 when the user
// cancelled, 0 when the dialog could not start (the owner could not place
// its picker).
int RoomDialogs_AskNick(HWND room, NickQuestion* question);
// The password dialog of a private room (at most 8 characters): OK sends
// the typed password and waits, disabled, for the server's answer, which
// comes as message kPasswordAnswerMessage (lParam a PasswordReply) to
// *open while the dialog shows; no answer within timeoutMs ends it.
// Returns a PasswordOutcome.
const UINT kPasswordAnswerMessage = 4028;
int RoomDialogs_AskPassword(HWND room, const PasswordSender& send, int timeoutMs, HWND* open);

// The vote request: the nicks offered and the one chosen first (-1 none).
// On OK *chosen is the index of the picked nick and *reason the reason,
// which the dialog requires. False when the user cancels.
bool RoomDialogs_AskVoteRequest(HWND room, const std::vector<std::string>& nicks, int preselect, int* chosen,
                                std::string* reason);

// The vote on expelling a member: 1 agree, 2 disagree, 4 no answer in time.
int RoomDialogs_AskVote(HWND room, const char* requesterNick, const char* expelNick, const char* reason);
void RoomDialogs_ShowVoteResult(HWND room, int yesCount, int noCount, const char* nick, int expelled);

// The default dialog procedure part shared by the library's dialogs:
// owner-drawn push buttons.
bool RoomDialogs_DrawItem(LPARAM lParam);
