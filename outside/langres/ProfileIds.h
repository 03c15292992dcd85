// Texts, dialogs and controls of the profile code tables, the profile view
// and the online-search notice.
#ifndef PROFILE_IDS_H
#define PROFILE_IDS_H

// Code-list labels: the first number of each run of texts.
#define IDS_GENDER_MALE             234
#define IDS_GENDER_FEMALE           235
#define IDS_FIXED_OCCUPATION_FIRST  246  // 246-261 codes 2-17, 262 code 1
#define IDS_FIXED_OCCUPATION_OTHER  262
#define IDS_INTEREST_FIRST          270  // 270-276
#define IDS_AGE_BAND_FIRST          287  // 287-294
#define IDS_CODE_REGION_FIRST       295  // 295-310
#define IDS_CODE_OCCUPATION_FIRST   311  // 311-319
#define IDS_CODE_HOBBY_FIRST        320  // 320-332
#define IDS_CODE_STYLE_FIRST        333  // 333-338
#define IDS_FIXED_REGION_FIRST      339  // 339-354 codes 2-17, 355 code 1
#define IDS_FIXED_REGION_ABROAD     355
#define IDS_BIRTH_HOUR_FIRST        2191 // 2191-2202
#define IDS_SEARCH_NOTICE_FIRST     2234 // 2234-2236, shown joined
#define IDS_PROFILE_CAPTION         6132
#define IDS_PRIVACY_LIST_FIRST      6162 // 6162-6163
#define IDS_PRIVACY_SCOPE_FIRST     6234 // 6234-6236
#define IDS_ALLOW_RANGE_FIRST       6237 // 6237-6241
#define IDS_CHAT_INTENTION_FIRST    6280 // 6280-6295

#define IDD_PROFILE                 3035
#define IDD_SEARCH_NOTICE           10361

// Controls of the profile dialog.
#define IDC_PROFILE_USER_MENU       1313
#define IDC_PROFILE_ID              6014
#define IDC_PROFILE_REAL_NAME       6015
#define IDC_PROFILE_GENDER          6016
#define IDC_PROFILE_AGE             6017
#define IDC_PROFILE_NICK_NAME       6018
#define IDC_PROFILE_OCCUPATION      6020
#define IDC_PROFILE_INTEREST        6025
#define IDC_PROFILE_REGION          6027
#define IDC_PROFILE_LINK_HOME       6028
#define IDC_PROFILE_LINK_MEMBER     6030
#define IDC_PROFILE_TALK_MENU       6155

// The text of the online-search notice.
#define IDC_SEARCH_NOTICE_TEXT      1082

#endif
