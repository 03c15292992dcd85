// The owner's side of a server room's avatar questions (CHATNOTIFY 1522
// to 1525 and 1530): a picker object with an image list of a few plain
// avatars, as the messenger's picker gives its strips, shown as a list in
// the room's nick dialog.
#pragma once

#include <winsock2.h>
#include <windows.h>

// True when the notice was an avatar question; result is the answer.
bool OwnerAvatars_Handle(WPARAM code, LPARAM lParam, LRESULT* result);
