// Resources of the chat-room windows of RoomChat: texts, dialogs, menus and
// pictures, by the numbers the room windows load them with.
#ifndef ROOMCHAT_IDS_H
#define ROOMCHAT_IDS_H

// Texts
#define IDS_CHAT_FONT_FACE        445
#define IDS_CHAT_PASSWORD_WRONG   536
#define IDS_CHAT_BTN_SETTINGS     539
#define IDS_CHAT_BTN_INVITE       540
#define IDS_CHAT_BTN_NICK         541
#define IDS_CHAT_EVERYONE         545
#define IDS_CHAT_CAPTION          1100
#define IDS_CHAT_BTN_WAITROOM     1101
#define IDS_CHAT_BTN_STATUS       1102
#define IDS_CHAT_BTN_CLOSE        1104
#define IDS_CHAT_SAVE_TITLE       1121
#define IDS_CHAT_ASK_CLOSE        1200
#define IDS_CHAT_ASK_CLOSE_ONE    1201
#define IDS_CHAT_ASK_CAPTION      1210
#define IDS_CHAT_CLOSE_TIP        192
#define IDS_CHAT_SAVE_FAILED      2144
#define IDS_CHAT_HOST_ONLY        2128
#define IDS_CHAT_VOTE_TIME        398
#define IDS_CHAT_VOTE_YES         2153
#define IDS_CHAT_VOTE_NO          2154
#define IDS_CHAT_VOTE_EXPELLED    1118
#define IDS_CHAT_VOTE_STAYS       1119
#define IDS_CHAT_MACRO_ENDLESS    2303
#define IDS_CHAT_MACRO_CAPTION    2304
#define IDS_CHAT_MACRO_KEY        2308
#define IDS_CHAT_MACRO_TEXT       2309
#define IDS_CHAT_AGE_STYLE        2312
#define IDS_CHAT_BTN_OPTIONS      6105
#define IDS_CHAT_BTN_PAGE_NEW     6110
#define IDS_CHAT_BTN_PAGE_CMD     6111
#define IDS_CHAT_BTN_SPAM         6306
#define IDS_CHAT_BTN_FIND         6307
#define IDS_CHAT_BTN_PAGE_SAVE    6308
#define IDS_CHAT_BTN_HELP         6309
#define IDS_CHAT_SPAM_FEW         6350
#define IDS_CHAT_VOTE_FEW         2130
#define IDS_CHAT_VOTE_NO_REASON   6208
#define IDS_CHAT_SERVER_FIRST     6352
#define IDS_CHAT_STOCK_NAME       6198
#define IDS_CHAT_STOCK_CODE       6199
#define IDS_CHAT_STOCK_TITLE      6223

// Dialogs and their controls
#define IDD_CHAT_EMOTICONS        3233
#define IDC_EMOTICON_TREE         6088
#define IDC_EMOTICON_LIST         6089
#define IDD_CHAT_MACROS           3065
#define IDC_MACRO_LIST            6062
#define IDC_MACRO_OPTIONS         6198
#define IDD_CHAT_VOTE             10105
#define IDC_VOTE_REASON           1004
#define IDC_VOTE_REQUESTER_NICK   1005
#define IDC_VOTE_PROGRESS         1012
#define IDC_VOTE_TIME             1014
#define IDC_VOTE_REQUESTER_ID     1016
#define IDC_VOTE_TARGET           1017
#define IDD_CHAT_VOTE_RESULT      10106
#define IDC_VOTE_SENTENCE         1019
#define IDC_VOTE_YES_LINE         1020
#define IDC_VOTE_NO_LINE          1021
#define IDB_CHAT_DIALOG_CLOSE     3147
#define IDD_CHAT_NICK             17330
#define IDC_NICK_EDIT             1005
// The nick dialog of a room on a chat server (service "KV": without
// purposes, its nick only shown).
#define IDD_CHAT_NICK_SERVER      10103
#define IDD_CHAT_NICK_KV          17331
#define IDC_NICK_PURPOSE          6210
#define IDC_NICK_AVATAR           6212
#define IDS_CHAT_NICK_LENGTH      2132
#define IDS_CHAT_NICK_SPACE       2148
#define IDD_CHAT_PALETTE          3241
#define IDC_PALETTE_FIRST         6110
#define IDD_CHAT_VOTE_REQUEST     10104
#define IDC_VOTEREQ_REASON        1004
#define IDC_VOTEREQ_MEMBERS       1006

// Menus
#define IDM_CHAT_ROOM             3544
#define IDM_CHAT_SIZE_8           40429
#define IDM_CHAT_SIZE_9           40540
#define IDM_CHAT_SIZE_10          40430
#define IDM_CHAT_SIZE_12          40431
#define IDM_CHAT_SIZE_14          40432
#define IDM_CHAT_SIZE_16          40433
#define IDM_CHAT_SIZE_18          40434
#define IDM_CHAT_SIZE_20          40435
#define IDM_CHAT_SIZE_24          40436
#define IDM_CHAT_SIZE_28          40437
#define IDM_CHAT_SIZE_36          40438
// The member menu: sub-menu 0 on a chat server, 1 in a member-hosted room
// (the commands are in MemberMenuRules.h).
#define IDM_CHAT_MEMBER           3545

// Pictures
#define IDB_CHAT_MEMBER_MARKS     430
#define IDB_CHAT_MEMBER_EXTRA     3610
#define IDI_CHAT_MACRO_ABB        3454
#define IDI_CHAT_MACRO_HOTKEY     3455
// The colour popup: plain colours 3242 + n (the message windows' swatches,
// msgfont.rc), the colour in use 3257 + n, the colour dialog and cancel.
#define IDB_PALETTE_FIRST         3242
#define IDB_PALETTE_CURRENT_FIRST 3257
#define IDB_PALETTE_CANCEL        3460
#define IDB_PALETTE_MORE          3461

#endif
