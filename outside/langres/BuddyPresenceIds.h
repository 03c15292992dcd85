// Resources of the presence notices and the custom presence. The notice
// words (the MsgParam texts) are compared by peers: their numbers and
// values stay as they are for good.
#ifndef BUDDY_PRESENCE_IDS_H
#define BUDDY_PRESENCE_IDS_H

#define IDS_NOTICE_ADDED         61
#define IDS_NOTICE_ADDED_TEXT    62
#define IDS_NOTICE_LOGGED_ON     66
#define IDS_NOTICE_OFFLINE       68
#define IDS_NOTICE_OFFLINE_TEXT  69
#define IDS_NOTICE_SEARCH        70
#define IDS_NOTICE_SEARCH_TEXT   71
#define IDS_NOTICE_WAITING       76
#define IDS_NOTICE_WAITING_TEXT  77
#define IDS_NOTICE_BUSY          78
#define IDS_NOTICE_BUSY_TEXT     79
#define IDS_NOTICE_ABSENT        80
#define IDS_NOTICE_ABSENT_TEXT   81
#define IDS_NOTICE_ONLINE        82
#define IDS_NOTICE_ONLINE_TEXT   83
#define IDS_NOTICE_REMOVED       92
#define IDS_NOTICE_REMOVED_TEXT  93
#define IDS_NOTICE_SAD           145
#define IDS_NOTICE_SAD_TEXT      146
// Content of an add notice: the adder's id and the program's download URL.
#define IDS_NOTICE_ADDED_FORMAT  148
// How a listed add notice reads at its receiver: from a user already in the
// receiver's buddy list (the adder twice), from an adder in the partner
// edition (the adder), and the notice's name in the nickname column.
#define IDS_NOTICE_ADDED_BY_BUDDY   167
#define IDS_NOTICE_ADDED_PARTNER    147
#define IDS_NOTICE_ADDED_NAME       216

// The status-text dialog and its edit.
#define IDD_STATE_TEXT           17324
#define IDC_STATE_TEXT_EDIT      6134

#endif
