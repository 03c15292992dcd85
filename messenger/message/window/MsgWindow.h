// The message window: the window that every arriving record and every sent
// echo reaches, which hands them to the dispatch and keeps the stores
// saved. The message manager is that window once the windows install it;
// until then (and in tests of the core) it is a hidden window.
#pragma once

#include <windows.h>

// Its commands: records from a peer (lParam: the reply resource), a server
// batch, a web-mail batch (lParam: the reply resource, or 0 or 1 for
// nothing), and the echo of a sent record.
const WPARAM kMsgCmdPeerRecords = 40089;
const WPARAM kMsgCmdServerBatch = 50000;
const WPARAM kMsgCmdWebMailBatch = 50002;
const WPARAM kMsgCmdSentEcho = 40172;
// How long records listed or echoed wait before their store is saved.
const DWORD kMsgDefaultSaveDelayMs = 1000;

// What a batch of received records came to.
struct CMsgBatchOutcome {
    int Listed = 0;  // at least one record was listed, shown or announced
    int Mail = 0;    // one of them was a mail notice
    int Opened = 0;  // a conversation window took the last one
};

// Created at each login, owned by the main window; the first server batch
// after it counts as not live.
HWND MsgMgr_Create(HWND owner);
// The window, or null while there is none.
HWND MsgMgr_GetWindow(void);
// Saves what is still due, then ends the window (logout and exit).
void MsgMgr_Destroy(void);
// The wait before a save of records that arrived or were sent; 0 saves as
// each batch is listed.
void MsgMgr_SetSaveDelay(DWORD ms);

// A record that opened nothing shows the window minimised, without taking
// the focus, and its caption flashes (timer kMsgMgrFlashTimer) until the
// user restores it.
const UINT_PTR kMsgMgrFlashTimer = 100;
void MsgMgr_StartFlashing(HWND window);
// 1 while the minimised window flashes.
int MsgMgr_IsFlashing(void);
// A tick of the flash timer.
void MsgMgr_OnFlashTimer(HWND window);

// Handles the four commands above for the window; 1 when the command was
// one of them (a received batch fills the outcome), 0 otherwise.
int MsgWindow_OnCommand(HWND window, WPARAM wParam, LPARAM lParam, CMsgBatchOutcome* outcome);
