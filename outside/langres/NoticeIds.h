// The notice box that server replies, banners and menus can ask for.
#ifndef NOTICE_IDS_H
#define NOTICE_IDS_H

#define IDD_NOTICE_BOX           10360
#define IDC_NOTICE_TEXT          1082
#define IDC_NOTICE_NEVER         6060
// Its left edge places the linked picture, beside the buttons.
#define IDC_NOTICE_PICTURE_PLACE 1226

#define IDS_NOTICE_YES           189
#define IDS_NOTICE_NO            190
// Texts 191 ("바로 가기") and 192 ("닫기") are shared with the panes and
// the window look.
#define IDS_NOTICE_GO            191
#define IDS_NOTICE_CLOSE         192
#define IDS_NOTICE_DOWNLOAD      193
// The single button of a plain notice (text 179 is the login's caption).
#define IDS_NOTICE_OK            17607

#endif
