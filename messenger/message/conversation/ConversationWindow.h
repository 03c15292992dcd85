// The conversation window: the history of the messages exchanged with one
// buddy over a text box with its font row; at most one window per buddy.
#pragma once

#include <windows.h>

#include "ChatChannel.h"
#include "rdf.h"

// Commands other parts post or send to a conversation window.
const int kMsgWndShowReceived = 40089;  // lParam: a received record, or 0 only to raise
const int kMsgWndShowSent = 40172;      // lParam: a sent record
const int kMsgWndScrollEnd = 40176;
const int kMsgWndNotice = 40600;        // lParam: a grey line for the history
const int kMsgWndFlashTimer = 100;

struct _CHAT_MESSAGE;

// Raises the buddy's window, or opens one; null for an empty id.
HWND MsgWnd_OpenForBuddy(const char* buddyId);
// Hands a record to the window of its other party, opening one when asked
// (minimised and flashing with `minimized`); null when no window took it.
HWND MsgWnd_OpenForRecord(RDF_Resource record, int sent, int open, int minimized);

// Sends the window's input to the buddy through the chat channel: the
// library's result, negative when it could not (-1 for an empty input).
// The line listed as sent goes to *echo.
int Msg_SendThroughChat(HWND window, const char* peerId, const char* peerNick, const char* servId,
                        const char* catId, RDF_Resource* echo);
// Main command 40549: a memo from a chat channel's user becomes a received
// message in that user's conversation, which then runs through the
// channel; a delivery notice (kinds 3 and 4) ends that.
void Msg_ShowChatMemo(const _CHAT_MESSAGE* memo);
