// The small dialogs of a room and the skinning every dialog of the
// library gets.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "RoomPassword.h"

// Called by every dialog of the library in WM_INITDIALOG: caption close
// button, region and non-client painting through the owner's callbacks.
// At most ten dialogs are skinned at a time; others stay plain. Returns
// whether the dialog was skinned.
bool SkinDialog(HWND dialog);
int SkinDialog_Count(void);

// The nick dialog of a member-hosted room: the new nick, or empty when
// the user cancels.
std::string RoomDialogs_AskNick(HWND room, const char* current);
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
