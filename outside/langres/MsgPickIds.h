// Resources of the buddy picker: its invisible dialog and the texts of its
// menu and of the find-users dialog it may open.
#ifndef MSG_PICK_IDS_H
#define MSG_PICK_IDS_H

#include "LangResIds.h"

#define IDD_MSG_PICKER           10348
// The menu's item that opens the find-users dialog.
#define IDM_MSG_PICK_SEARCH      4

#define IDS_MSG_PICK_OK          IDS_FIND_USERS_OK
#define IDS_MSG_PICK_BUDDIES     386
#define IDS_MSG_PICK_SEARCH      387
#define IDS_MSG_PICK_TITLE       388

#endif
