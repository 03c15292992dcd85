// The login-helper requests waiting for an answer, oldest first. The queue
// owns the records; an answered record is freed.
#pragma once

#include "AuthRecord.h"

#include <windows.h>

// Appends a copy of the record; false when memory runs out.
bool AuthQueue_Add(const AuthRequestRecord* record);
int AuthQueue_GetCount(void);

// Sends the record as WM_COPYDATA of that kind to the window the record
// names as its login helper, with the main window as wParam. A helper that
// is gone or hangs is given up on; the answer is lost, never waited for.
void AuthQueue_SendToHelper(const AuthRequestRecord* record, ULONG_PTR kind, HWND mainWindow);
