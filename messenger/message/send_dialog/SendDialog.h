// The modal send dialogs: the send-message dialog, which sends one message
// to every recipient in turn, and the one-to-one chat request dialog.
#pragma once

#include <windows.h>

enum MsgSendDialogType {
    SENDDLG_MESSAGE = 1,
    SENDDLG_CHAT_REQUEST = 2,
    SENDDLG_MESSAGE_REPLY = 3,
    SENDDLG_FILE = 4,
    SENDDLG_MESSAGE_FORWARD = 5,
};

// The dialog's result: 1 when everything went out, 2 when cancelled (or
// closed after a failure); 0 without a dialog (unknown type). The recipient
// ids are separated by blanks, tabs, commas or semicolons; a display text
// shows in their place and fixes them. The file send dialog takes a preset
// as a file to list first, given from outside.
INT_PTR Msg_OpenSendDialog(HWND owner, const char* ids, const char* display, int type, const char* preset);

struct _CHAT_MESSAGE;
// The send-message dialog to the user of a chat memo, shown by the memo's
// nick: its text goes through the memo's chat channel, or the ordinary way
// when the channel cannot take it. 0 without a user.
INT_PTR Msg_OpenMemoAnswer(HWND owner, const _CHAT_MESSAGE* memo);
