// Resources of file transfer: the file send dialog and the download window.
#ifndef FILE_XFER_IDS_H
#define FILE_XFER_IDS_H

#include "MsgFontIds.h"

// The file send dialog.
#define IDD_FILE_SEND            17318
#define IDC_FILE_TO_LABEL        6157
#define IDC_FILE_RECIPIENTS      1099
#define IDC_FILE_TEXT            1100
#define IDC_FILE_SEND            1101
#define IDC_FILE_ADD             1102
#define IDC_FILE_REMOVE          1103
#define IDC_FILE_LIST            6129
#define IDC_FILE_PRODUCT         999

// The download window.
#define IDD_FILE_DOWNLOAD        10244
#define IDC_DL_OPEN              1087
#define IDC_DL_CLOSE             1088
#define IDC_DL_BAR               1092
#define IDC_DL_BAR_LABEL         1093
#define IDC_DL_PROGRESS          1094
#define IDC_DL_REMAINING         1095
#define IDC_DL_CHECK_TEXT        1096
#define IDC_DL_CHECK_ICON        1097
#define IDC_DL_NAME              1202
#define IDC_DL_FOLDER            1203
#define IDC_DL_SENDER            1204

// Texts of the file send dialog.
#define IDS_FILE_NONE_LISTED     123
#define IDS_FILE_CANNOT_OPEN     124
#define IDS_FILE_EMPTY           125
#define IDS_FILE_NOT_ONLINE      126
#define IDS_FILE_ZIP_FILTER      417
#define IDS_FILE_LISTED_UNREADABLE 556
#define IDS_FILE_LISTED_EMPTY    557
#define IDS_FILE_PRODUCT_NOTE    6181
#define IDS_FILE_SELECT_TO_REMOVE 6183

// Texts of the download window.
#define IDS_DL_CANNOT_CREATE     108
#define IDS_DL_FAILED_OFFER      109
#define IDS_DL_FAILED_URL        163
#define IDS_DL_CLOSE             192
#define IDS_DL_TITLE             393
#define IDS_DL_TITLE_DONE        394
#define IDS_DL_OPEN              395
#define IDS_DL_RESULT_FAILED     396
#define IDS_DL_SPEED             397
#define IDS_DL_CLOSE_RUNNING     6133
#define IDS_DL_REFUSED_URL       6184
#define IDS_DL_NOT_OPENABLE      6185

#endif
