// Resources of the send dialogs: the send-message dialog and the one-to-one
// chat request dialog, and the texts of their send loops.
#ifndef MSG_SEND_IDS_H
#define MSG_SEND_IDS_H

#include "MsgFontIds.h"

#define IDD_MSG_SEND             17319
#define IDD_MSG_CHAT_REQUEST     17322

// The send-message dialog: recipients, its label, the hint under the text
// box and the progress of a send to several recipients.
#define IDC_MSG_RECIPIENTS       1026
#define IDC_MSG_HINT             1025
#define IDC_MSG_PROGRESS         6119
#define IDC_MSG_TO_LABEL         6121
// The chat request dialog.
#define IDC_MSG_CHAT_TO          11100
#define IDC_MSG_CHAT_TEXT        11101
#define IDC_MSG_CHAT_SEND        11102

// Texts.
#define IDS_MSG_NO_RECIPIENT     118
#define IDS_MSG_NO_VALID         119
#define IDS_MSG_FAILED_TO        120
#define IDS_MSG_CHAT_NO_TO       127
#define IDS_MSG_CHAT_NOT_ONLINE  128
#define IDS_MSG_CHAT_NO_STATUS   129
#define IDS_MSG_CHAT_FAILED      130
#define IDS_MSG_NO_TEXT          143
#define IDS_MSG_ON_PHONE         6156
#define IDS_MSG_TOO_LONG         6225

#endif
