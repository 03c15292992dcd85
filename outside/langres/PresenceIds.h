// Resources of the presence sync, the main window's timers and the
// new-message flash.
#ifndef PRESENCE_IDS_H
#define PRESENCE_IDS_H

#define IDS_DIALUP_LOST          2185
#define IDS_PURGE_NOTICE         6233
#define IDI_NEW_MESSAGE_FLASH    3037
#define IDB_MESSAGE_BUTTON       3435

#endif
