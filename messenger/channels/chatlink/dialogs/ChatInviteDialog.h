// The invite dialog: invitations to a room that is open already, from the
// room's own invite button.
#pragma once

#include <windows.h>

// Runs dialog 10125 for the room's invitation URL and, for a chat server's
// room, its id (null for none). A preset text shows above the recipients.
// 1 once every recipient had a turn, 2 when cancelled.
INT_PTR ChatLink_ShowInviteDialog(HINSTANCE instance, HWND owner, const char* preset, const char* inviteUrl,
                                  int ownIpType, const char* roomId);
