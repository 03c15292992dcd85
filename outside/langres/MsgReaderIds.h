// Resources of the unread-message readers: the unread reader, the list
// reader, their extra action buttons, title and messages. Their labels and
// the other buttons are the message manager's.
#ifndef MSG_READER_IDS_H
#define MSG_READER_IDS_H

#include "MsgMgrIds.h"

#define IDD_MSG_UNREAD_READER    10424
#define IDD_MSG_LIST_READER      10428
#define IDC_READER_PREVIOUS      6000
#define IDC_READER_NEXT          6001
#define IDC_READER_ACTION_LINK   11031
#define IDC_READER_ACTION_ROOM   11063
#define IDC_READER_ACTION_USER   11032

// Title: position, total.
#define IDS_READER_TITLE         2289
#define IDS_READER_NONE_UNREAD   2288
#define IDS_READER_EMPTY_LIST    2291

#endif
