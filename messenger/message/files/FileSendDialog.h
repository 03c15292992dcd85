// The modal file send dialog: recipients, a text and up to ten files,
// offered to each recipient in turn.
#pragma once

#include <windows.h>

// The dialog's result: 1 when every offer went out, 2 when cancelled; 0
// without a dialog. The file, when given, is listed first.
INT_PTR FileXfer_OpenSendDialog(HWND owner, const char* ids, const char* display, const char* file);

// A file given from outside (the command line or a second start): one pair
// of double quotes around the path is dropped; 0 without a dialog when the
// path names no readable, non-empty file, else the dialog's result with the
// file listed.
INT_PTR FileXfer_OpenSendForFile(HINSTANCE resources, HWND owner, const char* path);
