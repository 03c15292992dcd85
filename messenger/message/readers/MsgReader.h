// The unread-message reader and the list reader: modal dialogs that page
// through messages one at a time. Each takes its records when it opens, so
// messages arriving meanwhile neither move the pages nor get marked; on
// closing, exactly the received records it showed are marked read.
#pragma once

#include <windows.h>

#include "rdf.h"

// The unread received records in the container's order (newest first):
// how many there are, and the n-th or null.
int MsgStore_CountUnread(void);
RDF_Resource MsgStore_GetUnread(int n);

// With nothing unread, or an empty container, the user is told so. Only
// one reader runs at a time; a call while one runs does nothing.
void Msg_ShowUnreadReader(HWND owner);
void Msg_ShowListReader(HWND owner, RDF_Resource container);
