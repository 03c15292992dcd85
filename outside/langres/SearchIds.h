// Texts, dialogs and controls of the find-users dialog, its search pages and
// the partner-matching option dialogs.
#ifndef SEARCH_IDS_H
#define SEARCH_IDS_H

#define IDS_SEARCH_NO_SELECTION     140
#define IDS_SEARCH_FEW_CRITERIA     141
#define IDS_SEARCH_TOO_MANY         159
#define IDS_SEARCH_CAPTION          182  // shared box caption (startup.rc)
#define IDS_SEARCH_GENDER_MALE      234  // profile.rc
#define IDS_SEARCH_GENDER_FEMALE    235  // profile.rc
#define IDS_SEARCH_COL_NAME         360  // buddypanes.rc
#define IDS_SEARCH_COL_GENDER       361
#define IDS_SEARCH_COL_AGE          362
#define IDS_SEARCH_COL_REGION       364
#define IDS_SEARCH_COL_OCCUPATION   365
#define IDS_SEARCH_PARTNER_OPTION   2292  // resource id of the PartnerBuddy options
#define IDS_SEARCH_INSTANT_OPTION   2293  // resource id of the InstantBuddy options
#define IDS_SEARCH_TAB_INDEXED      6121
#define IDS_SEARCH_TAB_OFFLINE      6122
#define IDS_SEARCH_COL_HOBBY        6129
#define IDS_SEARCH_JOIN_ROOM        6249
#define IDS_SEARCH_TAB_CHAT_USERS   6303
#define IDS_SEARCH_COL_ROOM         6305
#define IDS_SEARCH_NEED_NAME        6341
// The VREL edition's indexed search without any criterion.
#define IDS_SEARCH_NEED_CRITERION   17490
#define IDS_SEARCH_CRITERION_CAPTION 17491
// The partner folder's name when the service gives none.
#define IDS_SEARCH_PARTNER_FOLDER   17492
// Nickname column titles (texts 209 and 6304 hold the edition words).
#define IDS_SEARCH_COL_NICKNAME     17493
#define IDS_SEARCH_COL_CHAT_NICK    17494

// Labels of the fixed offline page's tables, row 1 onwards (row 0 is
// empty), in the order of their query fragments.
#define IDS_SEARCH_OCCUPATION_FIRST 17400  // 20 rows
#define IDS_SEARCH_REGION_FIRST     17420  // 17 rows
#define IDS_SEARCH_HOBBY_FIRST      17440  // 27 rows
#define IDS_SEARCH_AGE_FIRST        17470  // 8 rows, codes 1-8

// The partner-matching wish lists that have no code table of their own:
// row 0 is empty, row n (code n) the text FIRST + n - 1.
#define IDS_WISH_STYLE_FIRST        17500  // 10 rows
#define IDS_WISH_WHEN_FIRST         17510  // 6
#define IDS_WISH_WHAT_FIRST         17520  // 11
#define IDS_WISH_SCHOOL_FIRST       17540  // 9
#define IDS_WISH_CHARACTER_FIRST    17550  // 8
#define IDS_WISH_MARRIAGE_FIRST     17560  // 2
#define IDS_WISH_RELIGION_FIRST     17570  // 5
#define IDS_WISH_BLOOD_FIRST        17580  // 4

#define IDD_PARTNER_BUDDY           10426
#define IDD_INSTANT_BUDDY           10427
#define IDD_FIND_USERS              17313
#define IDD_SEARCH_INDEXED          17314
#define IDD_SEARCH_OFFLINE_FIXED    17315
#define IDD_SEARCH_OFFLINE_FORM     17316
#define IDD_SEARCH_CHAT_USERS       17329
#define IDD_CHAT_VIEWERS            17327

// The find-users dialog.
#define IDC_FIND_TABS               1048
#define IDC_FIND_LIST_INDEXED       6083
#define IDC_FIND_LIST_OFFLINE       6082
#define IDC_FIND_LIST_CHAT_USERS    40553
#define IDC_FIND_SELECT             1205
#define IDC_FIND_JOIN_ROOM          40165
#define IDC_FIND_USER_MENU          1313
#define IDC_FIND_TALK_MENU          6155

// The chat viewer list: the users of one chat room; its pop-up is
// sub-menu 1 of menu 151.
#define IDC_VIEWER_LIST             6152
#define IDC_VIEWER_MESSAGE          40001
#define IDC_VIEWER_CHAT             40002
#define IDC_VIEWER_PROFILE          40003
#define IDC_VIEWER_ADD_BUDDY        40004
#define IDC_VIEWER_FILE             40010
#define IDC_VIEWER_MENU             40177
#define WM_VIEWER_REPLY             1124

// The search pages (one id, one meaning on every page).
#define IDC_SEARCH_RESET            4
#define IDC_SEARCH_ID               1024
#define IDC_SEARCH_GENDER           1025
#define IDC_SEARCH_OCCUPATION       1027
#define IDC_SEARCH_NICKNAME         1053
#define IDC_SEARCH_AGE              1056
#define IDC_SEARCH_REGION           1057
#define IDC_SEARCH_HOBBY            1058
#define IDC_SEARCH_DOMAIN           1292
#define IDC_SEARCH_BY_NAME          6002
#define IDC_SEARCH_BY_PROFILE       6003
#define IDC_SEARCH_NAME             6013

// The partner-matching option dialogs (one id, one meaning in both).
#define IDC_WISH_UNSET              3
#define IDC_WISH_STYLE              6003
#define IDC_WISH_FROM_AGE           6004
#define IDC_WISH_TO_AGE             6005
#define IDC_WISH_FROM_HEIGHT        6006
#define IDC_WISH_TO_HEIGHT          6007
#define IDC_WISH_SCHOOL             6008
#define IDC_WISH_CHARACTER          6009
#define IDC_WISH_MARRIAGE           6010
#define IDC_WISH_RELIGION           6011
#define IDC_WISH_BLOOD              6012
#define IDC_WISH_WHAT               6034
#define IDC_WISH_MATCH_0            6035
#define IDC_WISH_MATCH_1            6036
#define IDC_WISH_RADIO_A            6037
#define IDC_WISH_RADIO_B            6038
#define IDC_WISH_WHEN               1059

// The online-search options page: the own profile, random and age-match
// proposals.
#define IDS_ONLINE_BAD_BIRTHDAY     2203
#define IDS_ONLINE_INCOMPLETE       6152
#define IDD_ONLINE_OPTIONS          3078
#define IDC_ONLINE_FULL_ID          6062
#define IDC_ONLINE_NICKNAME         6063
#define IDC_ONLINE_REAL_NAME        1045
#define IDC_ONLINE_YEAR             1029
#define IDC_ONLINE_MONTH            1030
#define IDC_ONLINE_DAY              1031
#define IDC_ONLINE_BIRTH_HOUR       1292
#define IDC_ONLINE_LUNAR            1282
#define IDC_ONLINE_LEAP             1283
#define IDC_ONLINE_TAKE_PART        1336
#define IDC_ONLINE_MY_GENDER        1078  // 1078-1083: gender, age band,
#define IDC_ONLINE_MY_AGE           1079  // region, occupation, hobby, style
#define IDC_ONLINE_MY_STYLE         1083
#define IDC_ONLINE_RANDOM           1070
#define IDC_ONLINE_OP_GENDER        1072  // 1072-1077 in the same order
#define IDC_ONLINE_OP_STYLE         1077
#define IDC_ONLINE_MATCH            1301
#define IDC_ONLINE_MATCH_BAND_1     1311  // 1311-1318: bands 1 to 8
#define IDC_ONLINE_MATCH_BAND_8     1318
#define IDC_ONLINE_NOTICE           1088

#endif
