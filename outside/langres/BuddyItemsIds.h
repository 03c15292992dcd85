// Resources of the tree items: their menus, the group, chooser and
// display-name dialogs, the menu pictures of the status images and the
// texts the items show.
#ifndef BUDDY_ITEMS_IDS_H
#define BUDDY_ITEMS_IDS_H

#include "LangResIds.h"

// Menus. 147 and 148 hold the panes' own menus as sub-menu 0.
#define IDM_TREE_CLUB            147
#define IDM_TREE_BUDDY           148
#define IDM_TREE_USER            151
#define IDM_TREE_LINK            155
#define IDM_TREE_USER_BUTTON     298
#define IDM_TREE_FILE            398

// The new-group and rename dialog.
#define IDD_TREE_GROUP_NAME      10132
#define IDC_TREE_GROUP_NAME      1045
// The group chooser.
#define IDD_TREE_CHOOSE_GROUP    10405
#define IDC_TREE_CHOOSE_TREE     1264
// The display-name dialog.
#define IDD_TREE_DISPLAY_NAME    3305
#define IDC_TREE_DISPLAY_NAME    6132

// Texts.
#define IDS_TREE_ALREADY_IN      73
#define IDS_TREE_ADD_SELF        142
#define IDS_TREE_CONDI_FOLDER    439
#define IDS_TREE_RENAME_GROUP    440
#define IDS_TREE_GROUP_ROOT      IDS_BUDDY_LIST_TITLE
#define IDS_TREE_NEED_BIRTHDAY   2204
#define IDS_TREE_MATCH_FOLDER    2205
#define IDS_TREE_NO_BIRTHDATE    2219
#define IDS_TREE_STATE_TEXT      6180
#define IDS_TREE_NOT_ONLINE      6182
#define IDS_TREE_ID_TOO_LONG     6410

// Menu pictures of the tree status images.
#define IDB_MENU_ONLINE          3470
#define IDB_MENU_OFFLINE         3471
#define IDB_MENU_WAITING         3472
#define IDB_MENU_BUSY            3473
#define IDB_MENU_SAD             3474
#define IDB_MENU_ABSENT          3475
#define IDB_MENU_ON_PHONE        3480

#endif
