// Resources of the conversation window and its history view: the window,
// the texts of its lines and links, and its messages.
#ifndef MSG_CONV_IDS_H
#define MSG_CONV_IDS_H

#include "LangResIds.h"

#include "MsgFontIds.h"
#include "MsgSendIds.h"

#define IDD_MSG_CONVERSATION     17321
#define IDC_MSG_HISTORY          6082
#define IDC_MSG_SPLITTER         6114
#define IDC_MSG_MANAGER          40055

// Title: nickname, id; a chat-channel conversation: nickname.
#define IDS_MSG_CONV_TITLE       6151
#define IDS_MSG_CHAT_TITLE       6351

// The grey kind lines of received records, by kind.
#define IDS_MSG_KIND_MESSAGE     6298
#define IDS_MSG_KIND_INVITE      6299
#define IDS_MSG_KIND_CHAT        6300
#define IDS_MSG_KIND_FILE        6301
// The attachment parts: around the join link of an invitation, around the
// accept link of a chat request, the head of a file list and a file's link.
#define IDS_MSG_INVITE_BEFORE    6226
#define IDS_MSG_INVITE_LINK      6227
#define IDS_MSG_INVITE_AFTER     6228
#define IDS_MSG_CHAT_BEFORE      6229
#define IDS_MSG_CHAT_LINK        6230
#define IDS_MSG_CHAT_AFTER       6231
#define IDS_MSG_FILES_HEAD       6232
#define IDS_MSG_FILE_LINK        6302
// Grey lines of a chat channel's delivery notices (kinds 3 and 4).
#define IDS_MSG_CHAT_GONE        6296
#define IDS_MSG_CHAT_ENDED       6297

// The grey line under a sent message that did not reach its recipient.
#define IDS_MSG_NOT_DELIVERED    6422

// Messages.
#define IDS_MSG_NO_ROOM          116
#define IDS_MSG_SELECTION_LONG   384
#define IDS_MSG_NO_FILE          6177
#define IDS_MSG_TEXT_FILES       6220
#define IDS_MSG_ALL_FILES        IDS_ALL_FILES

#endif
