// The message window: the hidden window that every arriving record and
// every sent echo reaches, which hands them to the dispatch and keeps the
// stores saved.
#pragma once

#include <windows.h>

// Its commands: records from a peer (lParam: the reply resource), a server
// batch, a web-mail batch (lParam: the reply resource or 0), and the echo
// of a sent record.
const WPARAM kMsgCmdPeerRecords = 40089;
const WPARAM kMsgCmdServerBatch = 50000;
const WPARAM kMsgCmdWebMailBatch = 50002;
const WPARAM kMsgCmdSentEcho = 40172;

// Created hidden at each login, owned by the main window; the first server
// batch after it counts as not live.
HWND MsgMgr_Create(HWND owner);
// The window, or null while there is none.
HWND MsgMgr_GetWindow(void);
void MsgMgr_Destroy(void);
