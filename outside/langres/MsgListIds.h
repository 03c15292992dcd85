// Resources of the message lists: the received and sent lists of the
// message manager, their read marks and sort markers.
#ifndef MSG_LIST_IDS_H
#define MSG_LIST_IDS_H

#include "LangResIds.h"

#define IDC_MSG_RECEIVED_LIST    1029
#define IDC_MSG_SENT_LIST        1030

// Appended to the title of the column a list is sorted by.
#define IDS_MSG_SORT_UP          IDS_SORT_UP
#define IDS_MSG_SORT_DOWN        IDS_SORT_DOWN

#endif
