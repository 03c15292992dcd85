// Resources of the main window's commands: its menus, the answer of a
// command whose window comes later, the buddy-list files and the send-note
// dialog.
#ifndef MAIN_CMD_IDS_H
#define MAIN_CMD_IDS_H

// Submenus 0 file, 1 buddy, 2 channel, 3 preferences, 4 view, 5 the user
// menu (its fixed items; MyMenu.rdf adds the user's own below them).
#define IDR_MAIN_COMMAND_MENUS   105

#define IDS_NOTE_DEFAULT_TEXT    185
// An upload that failed without a word from the server: "%s" is the file.
#define IDS_CMD_UPLOAD_FAILED    6157
// The id of the user-menu entry that is never shown (the editor's own).
#define IDS_USERMENU_HIDDEN_ID   6160
// The store resource whose children the search-menu button (40371) offers:
// each with a name, the "url" to search with and the box's "GuideText".
#define IDS_SEARCH_MENU_RESOURCE 2281

// The send-note dialog: a short note to a user's mailbox.
#define IDD_SEND_NOTE            10310
#define IDC_NOTE_LABEL           999
#define IDC_NOTE_TO              1026
#define IDC_NOTE_TEXT            1073
#define IDC_NOTE_PICK            1088

#define IDS_CMD_COMES_LATER      17600
#define IDS_CMD_FILTER_BUDDIES   17601
#define IDS_CMD_FILTER_ALL       17602
#define IDS_CMD_IMPORT_REFUSED   17603
#define IDS_CMD_EXPORT_FAILED    17604
#define IDS_CMD_NOTHING_TO_SHOW  17605

// The main menus' names of the product; "%s" is its title.
#define IDS_MENU_ABOUT           2168
#define IDS_MENU_HELP            6193
#define IDS_MENU_REPORT          6192
#define IDS_MENU_POLICY          6222
#define IDS_MENU_NOTICES         6348
// Text 395 is the download window's open button, so the show item has its own.
#define IDS_MENU_SHOW_MAIN       17606

// Menu items that name commands of the main window.
#define IDM_CMD_RELOGIN          40151
#define IDM_CMD_IMPORT_BUDDIES   40320
#define IDM_CMD_EXPORT_BUDDIES   40321
#define IDM_CMD_IMPORT_BOOK      40324
#define IDM_CMD_EXPORT_BOOK      40325
#define IDM_CMD_HIDE             40136
#define IDM_CMD_EXIT             40006
#define IDM_CMD_SEND_MESSAGE     40007
#define IDM_CMD_CHAT_REQUEST     40008
#define IDM_CMD_SEND_FILE        40010
#define IDM_CMD_CHAT_INVITE      40071
#define IDM_CMD_ADD_BUDDY        40013
#define IDM_CMD_ADD_GROUP        40014
#define IDM_CMD_FIND_USERS       40033
#define IDM_CMD_ADDRESS_BOOK     40190
#define IDM_CMD_ONLY_ONLINE      40073
#define IDM_CMD_WRITE_MAIL       40424
#define IDM_CMD_SEND_NOTE        40105
#define IDM_CMD_MESSAGE_MANAGER  40055
#define IDM_CMD_UNREAD           40391
#define IDM_CMD_CHANNEL_EDITOR   40207
#define IDM_CMD_NEWS_TICKER      40329
#define IDM_CMD_FORTUNE          40367
#define IDM_CMD_WEATHER          40406
#define IDM_CMD_CLUB_HOME        40084
#define IDM_CMD_PREFERENCES      40104
#define IDM_CMD_PRIVACY          40103
#define IDM_CMD_SKIN             40482
#define IDM_CMD_TOP_WINDOW       40147
#define IDM_CMD_POPUP_MANAGER    40148
#define IDM_CMD_MENU_BAR         40319
#define IDM_CMD_AUTOSTART        40385
#define IDM_CMD_ACCOUNT          40004
#define IDM_CMD_USER_MENU_EDITOR 40475
#define IDM_CMD_HOME_PAGE        40149
#define IDM_CMD_HELP             40106
#define IDM_CMD_ABOUT            40031
#define IDM_CMD_EXPAND_ALL       40484
#define IDM_CMD_COLLAPSE_ALL     40485
#define IDM_CMD_REFRESH          40176

#endif
