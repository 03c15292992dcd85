// What rooms ask of the avatar picker through the main window (WM_PPCHAT
// 1522-1525 and 1530): make one, place its window, read its choice, lend
// its image list, and free it. The records are rows of pointer-sized words.
#pragma once

#include <windows.h>

// 1 for a code handled as asked (the code's own result for 1524), 0 when
// the record or the picker is missing or a window cannot be made.
LRESULT Avatar_OnChatNotify(WPARAM code, LPARAM lParam);
