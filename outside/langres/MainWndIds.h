// Resources of the main window: its tray icons, button pictures, tooltip
// and tray texts and the tray and presence menus.
#ifndef MAIN_WND_IDS_H
#define MAIN_WND_IDS_H

// Tray icons by own status.
#define IDI_STATUS_ONLINE        299
#define IDI_STATUS_OFFLINE       300
#define IDI_STATUS_BUSY          301
#define IDI_STATUS_ABSENT        302
#define IDI_STATUS_WAITING       303
#define IDI_STATUS_SAD           346

// Faces of the owner-drawn buttons, normal and pressed.
#define IDB_SEND_MESSAGE_DOWN    319
#define IDB_BUTTON_40099_DOWN    320
#define IDB_SEND_MESSAGE         321
#define IDB_BUTTON_40099         322
#define IDB_BUTTON_40095         323
#define IDB_BUTTON_40095_DOWN    324
#define IDB_FIND_USERS           325
#define IDB_FIND_USERS_DOWN      326
#define IDB_CHAT_DOWN            341
#define IDB_CHAT                 342
#define IDB_CHANNEL_EDITOR       414
#define IDB_CHANNEL_EDITOR_DOWN  415
#define IDB_BUTTON_40338         437
#define IDB_BUTTON_40338_DOWN    438
// The banner's picture while no banner has come.
#define IDB_BANNER_DEFAULT       423

#define IDS_EXIT_QUESTION        157
#define IDS_TRAY_TIP             194
#define IDS_TIP_ACCOUNT          221
#define IDS_TIP_STATE            369
#define IDS_EXIT_CAPTION         2155
#define IDS_TIP_SEARCH_INDEX     6171
#define IDS_TRAY_STATE_MENU      6188
#define IDS_TIP_SHOW_ID          6205

// Submenu 1 the tray menu, submenu 2 the presence menu.
#define IDR_MAIN_MENUS           241

#define IDM_SHOW_MAIN            40131
#define IDM_MESSAGE_MANAGER      40055
#define IDM_HOME_PAGE            40149
#define IDM_ABOUT                40031
#define IDM_EXIT                 40006
#define IDM_PRESENCE_ONLINE      40112
#define IDM_PRESENCE_BUSY        40113
#define IDM_PRESENCE_ABSENT      40114
#define IDM_PRESENCE_WAITING     40115
#define IDM_PRESENCE_OFFLINE     40116
#define IDM_PRESENCE_SAD         40162

#endif
