// The modal file send dialog: recipients, a text and up to ten files,
// offered to each recipient in turn.
#pragma once

#include <windows.h>

// The dialog's result: 1 when every offer went out, 2 when cancelled; 0
// without a dialog. The file, when given, is listed first.
INT_PTR FileXfer_OpenSendDialog(HWND owner, const char* ids, const char* display, const char* file);

