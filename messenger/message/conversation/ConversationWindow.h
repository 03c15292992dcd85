// The conversation window: the history of the messages exchanged with one
// buddy over a text box with its font row; at most one window per buddy.
#pragma once

#include <windows.h>

#include "rdf.h"

// Commands other parts post or send to a conversation window.
const int kMsgWndShowReceived = 40089;  // lParam: a received record, or 0 only to raise
const int kMsgWndShowSent = 40172;      // lParam: a sent record
const int kMsgWndScrollEnd = 40176;
const int kMsgWndNotice = 40600;        // lParam: a grey line for the history
const int kMsgWndFlashTimer = 100;

// Raises the buddy's window, or opens one; null for an empty id.
HWND MsgWnd_OpenForBuddy(const char* buddyId);
// Hands a record to the window of its other party, opening one when asked
// (minimised and flashing with `minimized`); null when no window took it.
HWND MsgWnd_OpenForRecord(RDF_Resource record, int sent, int open, int minimized);
