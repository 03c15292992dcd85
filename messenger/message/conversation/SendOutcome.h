// What becomes of a sent record whose delivery finally failed: the sent
// list marks it ("MStatus" 2) and its store keeps the mark, and the
// recipient's conversation window says so.
#pragma once

#include <windows.h>

// The message core's report of one finished send.
void MsgWnd_OnSendOutcome(HWND owner, const char* recipientId, const char* recordId, int delivered);
