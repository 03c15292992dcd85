// Resources of the compatibility views: the pair view (couple and friend
// forms), the group view, the birth-date fetch and their texts and grade
// pictures. The templates of the two views are named, not numbered.
#ifndef FORTUNE_IDS_H
#define FORTUNE_IDS_H

#define IDD_FORTUNE_BIRTHDATE    442

// Controls of the views.
#define IDC_FORTUNE_LIST         1027
#define IDC_FORTUNE_TEXT         1048
#define IDC_FORTUNE_NAME         1054
#define IDC_FORTUNE_ID           1055
#define IDC_FORTUNE_AGE          1056
#define IDC_FORTUNE_USER_MENU    1313
#define IDC_FORTUNE_TALK_MENU    6155
#define IDC_FORTUNE_WAIT         1057

// The status pictures of the group view's first column: online, offline,
// waiting, busy, absent, sad, removed.
#define IDB_FORTUNE_STATUS_FIRST 439
#define IDB_FORTUNE_STATUS_LAST  445

// Column headers: id, age, the six graded values, the friend form's own.
#define IDS_FORTUNE_COL_ID       455
#define IDS_FORTUNE_COL_SCORE0   456
#define IDS_FORTUNE_COL_MEAN     461
#define IDS_FORTUNE_COL_AGE      511
#define IDS_FORTUNE_COL_FRIEND1  2220
#define IDS_FORTUNE_COL_FRIEND5  2221
#define IDS_FORTUNE_COL_FRIEND2  2222

// The explanation's parts.
#define IDS_FORTUNE_BULLET       464
#define IDS_FORTUNE_ELEMENTS     465
#define IDS_FORTUNE_LACK         466
#define IDS_FORTUNE_LACK_END     472
#define IDS_FORTUNE_EXCESS       473
#define IDS_FORTUNE_EXCESS_END   474
#define IDS_FORTUNE_NATURE_LACK  475
#define IDS_FORTUNE_NATURE_LEND  476
#define IDS_FORTUNE_NATURE_MORE  477
#define IDS_FORTUNE_NATURE_MEND  483
#define IDS_FORTUNE_HEALTH_LEND  484
#define IDS_FORTUNE_HEALTH_MORE  492
#define IDS_FORTUNE_JOIN         493
#define IDS_FORTUNE_ADVICE_LACK  495
#define IDS_FORTUNE_ADVICE_MORE  496
#define IDS_FORTUNE_ADVICE_END   497
#define IDS_FORTUNE_NATURE       498
#define IDS_FORTUNE_HEALTH       499
#define IDS_FORTUNE_ADVICE       500
#define IDS_FORTUNE_COUPLE_LOVE  515
#define IDS_FORTUNE_COUPLE_WED   516
#define IDS_FORTUNE_COUPLE_HOME  517

// The grade texts, best first (2206) to worst (2214).
#define IDS_FORTUNE_GRADE_BEST   2206
#define IDS_FORTUNE_GRADE_WORST  2214

#endif
