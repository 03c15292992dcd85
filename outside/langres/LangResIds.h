// Numbers of the resources in LangRes.dll, shared by the resource scripts and
// the modules that load them. Texts whose values are compared by peers or
// stored files keep their numbers and values for good.
#ifndef LANGRES_IDS_H
#define LANGRES_IDS_H

// Application icon, loaded by name.
#define IDI_QUILL_NAME "Quill"

// Resource ids of the RDF store that server replies and the saved buddy
// list name; the ':' keeps them apart from anything a server may send.
#define IDS_RES_BUDDYLIST        20
#define IDS_RES_RESULTLIST       31
#define IDS_RES_PRIVACYLIST      44
#define IDS_RES_ALLOWLIST        45
#define IDS_RES_LOCALCHANNELS    172
#define IDS_RES_STOCKPORTFOLIO   2294
#define IDS_RES_STOCKINTEREST    2295

// The six status names of the user's own status, in status-index order.
#define IDS_STATUS_FIRST         378
#define IDS_STATUS_OFFLINE       378
#define IDS_STATUS_ONLINE        379
#define IDS_STATUS_BUSY          380
#define IDS_STATUS_SAD           381
#define IDS_STATUS_ABSENT        382
#define IDS_STATUS_WAITING       383

// Texts of the program utilities and the option store.
#define IDS_MAIL_NO_CLIENT       156
// Caption of the program's message boxes.
#define IDS_BOX_CAPTION          182
#define IDS_EDITION_WORD         209
#define IDS_INFO_CAPTION         228
#define IDS_PRODUCT_TITLE        375
#define IDS_DEFAULT_LOGIN_HOST   2274
#define IDS_DEFAULT_LOGIN_PORT   2276
#define IDS_UI_LANGUAGE          2312
#define IDS_EDITION_WORD_OWN     6304

// Texts of the HTTP request layer: header names and error texts.
#define IDS_NET_PORT_HEADER      4
#define IDS_NET_POST_LENGTH      7
#define IDS_NET_SERVICE_ERROR    23
#define IDS_NET_PEER_ERROR       418
#define IDS_NET_PEER_ERROR_ID    419

// Chunks of the drawn button faces: left cap, tile, right cap; 3 by 21
// pixels, corners in the key colour pure blue.
#define IDB_FACE_PRESSED_TILE    424
#define IDB_FACE_PRESSED_LEFT    425
#define IDB_FACE_PRESSED_RIGHT   426
#define IDB_FACE_NORMAL_TILE     427
#define IDB_FACE_NORMAL_LEFT     428
#define IDB_FACE_NORMAL_RIGHT    429
#define IDB_FACE_DISABLED_RIGHT  463
#define IDB_FACE_DISABLED_LEFT   464
#define IDB_FACE_DISABLED_TILE   465
#define IDB_FACE_FOCUSED_RIGHT   469
#define IDB_FACE_FOCUSED_TILE    470
#define IDB_FACE_FOCUSED_LEFT    471

// Texts of the session and the service endpoint map. 14, 15 and 22 are
// keys of the program ini, 2314 the domain whose users log in by number.
#define IDS_PEER_SERVER_FAILED   2
#define IDS_DEFAULT_MESSAGE_BASE 6
#define IDS_PEER_PORT_SECTION    14
#define IDS_PEER_PORT_KEY        15
#define IDS_MESSAGE_BASE_KEY     22
#define IDS_LOGIN_FAILED         535
#define IDS_DEFAULT_SERVICE_BASE 2290
#define IDS_NUMBER_LOGIN_DOMAIN  2314
#define IDS_LOGIN_NO_TOKENKIT    2318
#define IDS_LOGIN_SERVER_BUSY    6113
#define IDS_OWN_EDITION_NAME     6155

// Settings and window look: texts of the branding readers, the caption
// glyph buttons of skinned frames (3423 and 3424 replace 3143 and 3147 in
// the own edition; 14 by 14, corners pure blue) and the hand cursor of the
// track-look buttons.
#define IDS_HOME_PAGE_WORD       187
#define IDS_LOGIN_TITLE_SUFFIX   376
#define IDS_SEARCH_TITLE         6190
#define IDB_LOOK_MINIMISE        3143
#define IDB_LOOK_CLOSE           3147
#define IDB_LOOK_MINIMISE_OWN    3423
#define IDB_LOOK_CLOSE_OWN       3424
#define IDC_LOOK_HAND            331
// The news Ticker is offered when the program folder's file of text 175
// has a section "ZidozaDuri", or the store holds the resource of 2160.
#define IDS_TICKER_FILE          175
#define IDS_TICKER_RESOURCE      2160

// Virus check of received files and the web-mail dialogs. The three check
// icons have no pictures yet: the status shows text only.
#define IDS_MAIL_WRITE_CAPTION      405
#define IDS_MAIL_READ_CAPTION       407
#define IDI_V3_INFECTED             3635
#define IDI_V3_REPAIRED             3636
#define IDI_V3_CLEAN                3637
#define IDS_V3_CHECKING             6257
#define IDS_V3_INFECTED             6258
#define IDS_V3_CLEAN                6259
#define IDS_V3_REPAIRED             6260
#define IDS_V3_CAPTION              6261
#define IDS_V3_ASK_DELETE_DAMAGED   6262
#define IDS_V3_ASK_DELETE_INCURABLE 6263
#define IDS_V3_ASK_DELETE_PACKED    6264
#define IDS_V3_DELETING             6265
#define IDS_V3_NOT_REPAIRED         6266
#define IDS_V3_OPEN_FAILED          6267
#define IDS_V3_WRITE_FAILED         6268
#define IDS_V3_READ_FAILED          6269
#define IDS_V3_FILE_BUSY            6270
#define IDS_V3_DISK_FULL            6271
#define IDS_V3_NO_MEMORY            6272
#define IDS_V3_BAD_RECORD           6273
#define IDS_V3_BAD_ENGINE           6274
#define IDS_V3_REINSTALL            6275
#define IDS_V3_ASK_REPAIR           6347

// The request layer's user and password dialog.
#define IDD_ASK_USER_PASSWORD    0x277D
#define IDC_ASK_PROMPT           1007
#define IDC_ASK_USER             1017
#define IDC_ASK_PASSWORD         1018
// Texts several windows share: each is defined once, and the modules'
// own names for them are aliases.
#define IDS_ALL_FILES            184
#define IDS_FIND_USERS_OK        211
#define IDS_BUDDY_LIST_TITLE     441
#define IDS_SORT_UP              462
#define IDS_SORT_DOWN            463

#ifndef IDC_STATIC
#define IDC_STATIC               (-1)
#endif

#endif
