// Resources of the channel tabs and their panes: the buddy-list pane's
// buttons and dialog, the tree image list's pictures and the texts of
// the panes (their menus are the items' 147 and 148, sub-menu 0).
// Texts 11, 12, 18, 32, 33, 39 and 54 name RDF resources that server
// replies use; they keep their values for good.
#ifndef BUDDY_PANES_IDS_H
#define BUDDY_PANES_IDS_H

// Resource-id suffixes and ids.
#define IDS_PANE_TABLIST         11
#define IDS_PANE_CONTENT         12
#define IDS_PANE_BUDDYCHANNEL    18
#define IDS_PANE_CHATCHANNEL     32
#define IDS_PANE_CHATFALLBACK    33
#define IDS_PANE_CLUBCHANNEL     39
#define IDS_PANE_CLUBFALLBACK    54

// Texts of the panes.
#define IDS_PANE_BAD_ID          1
#define IDS_PANE_DELETE_GROUP    98
#define IDS_PANE_ADD_BUDDY       178
#define IDS_PANE_SEARCH          181
#define IDS_PANE_OPEN_LINK       191
#define IDS_PANE_CLUB_MAKE       224
#define IDS_PANE_TIP_VREL_NICK   360
#define IDS_PANE_SEND_MESSAGE    372
#define IDS_PANE_CHAT_REQUEST    373
#define IDS_PANE_CLUB_HOME       2287
#define IDS_PANE_PARTNER_DOMAIN  2311
#define IDS_PANE_SEND_FILE       6114
#define IDS_PANE_DELETE          6115
#define IDS_PANE_LOVE_FIRST      6119
#define IDS_PANE_LOVE_SECOND     6120
#define IDS_PANE_DELETE_BUDDY    6150
#define IDS_PANE_ADD_CHANNEL     6153
#define IDS_PANE_CHAT_REPORT     6178
#define IDS_PANE_CHAT_HELP       6179
#define IDS_PANE_TIP_STATUS      6186
#define IDS_PANE_TIP_STATE       6187
#define IDS_PANE_TIP_MESSAGE     6191

// Texts of the stock pane: its buttons, the price alarms and their box.
#define IDS_STOCK_INDEX_BUTTON   6116
#define IDS_STOCK_NEWS_BUTTON    6117
#define IDS_STOCK_PORTFOLIO_BUTTON 6118
#define IDS_STOCK_MY_STOCK       17600
#define IDS_STOCK_REFRESH_INFO   17601
#define IDS_STOCK_UPPER_ALARM    17602
#define IDS_STOCK_LOWER_ALARM    17603
#define IDS_STOCK_ALARM_CAPTION  17604

// The add-buddy dialog and its edit.
#define IDD_ADD_BUDDY            10134
#define IDC_ADD_BUDDY_ID         1043

// The pictures of the tree image list, 20 by 16, key colour pure blue.
#define IDB_TREE_FOLDER          213
#define IDB_TREE_FOLDER_OPEN     214
#define IDB_TREE_215             215
#define IDB_TREE_216             216
#define IDB_TREE_217             217
#define IDB_TREE_218             218
#define IDB_TREE_219             219
#define IDB_TREE_ONLINE          220
#define IDB_TREE_OFFLINE         221
#define IDB_TREE_222             222
#define IDB_TREE_223             223
#define IDB_TREE_224             224
#define IDB_TREE_283             283
#define IDB_TREE_284             284
#define IDB_TREE_285             285
#define IDB_TREE_287             287
#define IDB_TREE_288             288
#define IDB_TREE_313             313
#define IDB_TREE_314             314
#define IDB_TREE_316             316
#define IDB_TREE_355             355
#define IDB_TREE_392             392
#define IDB_TREE_393             393
#define IDB_TREE_169             169
#define IDB_TREE_399             399
#define IDB_TREE_402             402
#define IDB_TREE_406             406
#define IDB_TREE_407             407
#define IDB_TREE_411             411
#define IDB_TREE_417             417
#define IDB_TREE_3231            3231
#define IDB_TREE_3232            3232
#define IDB_TREE_3607            3607
#define IDB_TREE_3608            3608
#define IDB_TREE_3632            3632
#define IDB_TREE_3633            3633

#endif
