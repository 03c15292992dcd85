// Resources of the message manager: the window, its column titles, the
// preview's labels and buttons, the images of the message kinds and its
// messages. The preview's labels are shared with the unread readers.
#ifndef MSG_MGR_IDS_H
#define MSG_MGR_IDS_H

#include "MsgConvIds.h"
#include "MsgListIds.h"

#define IDD_MSG_MANAGER          17320
#define IDC_MGR_TAB_RECEIVED     1231
#define IDC_MGR_TAB_SENT         1232
#define IDC_MGR_DELETE_ALL       1064
#define IDC_MGR_DELETE_SELECTED  1066
#define IDC_MGR_EXPORT_SELECTED  1067
#define IDC_MGR_EXPORT_ALL       1068
#define IDC_MGR_HEADER           1079
#define IDC_MGR_TEXT             1087
#define IDC_MGR_ATTACH           1036
#define IDC_MGR_ATTACH_RAW       1037
#define IDC_MGR_FILES            6130
#define IDC_MGR_SPLITTER         6114
#define IDC_MGR_ACTION_SECOND    11062
#define IDC_MGR_ACTION_FIRST     11034
#define IDC_MGR_USER_MENU        1313
#define IDC_MGR_TALK_MENU        6155

// Commands of the preview's buttons, the lists and other windows.
#define IDM_MGR_DELETE           40015
#define IDM_MGR_ADD_BUDDY        40013
#define IDM_MGR_PROFILE          40179
#define IDM_MGR_ROOM_INFO        40180
#define IDM_MGR_OPEN_LINK        40181
#define IDM_MGR_READ_MAIL        40182
#define IDM_MGR_OPEN             40183
#define IDM_MGR_ACCEPT_CHAT      40184
#define IDM_MGR_JOIN_ROOM        40185
#define IDM_MGR_DOWNLOAD         40186
#define IDM_MGR_WRITE_MAIL       40187
#define IDM_MGR_CHAT_REQUEST     40188
#define IDM_MGR_LIST_READER      6032
#define IDM_MGR_FORWARD          40537
#define IDM_MGR_STATUS_REPLY     50001

// Column titles (the first column has none).
#define IDS_MGR_COL_ID           17495
#define IDS_MGR_COL_NICKNAME     17496
#define IDS_MGR_COL_READ         17497
#define IDS_MGR_COL_TIME         17498
#define IDS_MGR_COL_CONTENT      17499
#define IDS_MGR_COL_FILE         6174
#define IDS_MGR_COL_SIZE         6175

// Labels of the header line, by kind, and the mail notice's frame.
#define IDS_MGR_LABEL_SYSTEM     403
#define IDS_MGR_LABEL_MAILFROM   404
#define IDS_MGR_LABEL_MAIL       406
#define IDS_MGR_LABEL_MESSAGE    408
#define IDS_MGR_LABEL_CHAT       373
#define IDS_MGR_LABEL_INVITE     412
#define IDS_MGR_LABEL_FILE       414
#define IDS_MGR_MAIL_BEFORE      400
#define IDS_MGR_MAIL_AFTER       151
// Button labels.
#define IDS_MGR_BTN_WRITE_MAIL   405
#define IDS_MGR_BTN_READ_MAIL    407
#define IDS_MGR_BTN_REPLY        409
#define IDS_MGR_BTN_CHAT         410
#define IDS_MGR_BTN_ACCEPT       411
#define IDS_MGR_BTN_ROOM_INFO    413
#define IDS_MGR_BTN_DOWNLOAD     415
#define IDS_MGR_BTN_FETCH        6176
#define IDS_MGR_BTN_OPEN_LINK    191
#define IDS_MGR_BTN_PROFILE      359
// An invitation's room: public or private.
#define IDS_MGR_ROOM_PUBLIC      401
#define IDS_MGR_ROOM_PRIVATE     402

// Messages.
#define IDS_MGR_DELETE_SELECTED  113
#define IDS_MGR_DELETE_ALL       114
#define IDS_MGR_NOT_ONLINE       115
#define IDS_MGR_NO_REPLY         117
#define IDS_MGR_EXPORT_FAILED    6138

// The images of the message kinds, in the lists' order.
#define IDI_MSGKIND_OTHER        279
#define IDI_MSGKIND_MESSAGE      271
#define IDI_MSGKIND_MESSAGE_OWN  3395
#define IDI_MSGKIND_CHAT         265
#define IDI_MSGKIND_INVITE       277
#define IDI_MSGKIND_FILE         273
#define IDI_MSGKIND_MAIL         281
#define IDI_MSGKIND_SENT         306
#define IDI_MSGKIND_READ         307
#define IDI_MSGKIND_MAILFROM     275
#define IDI_MSGKIND_SYSTEM       345
#define IDI_MSGKIND_LOVE_MATCH   3058
#define IDI_MSGKIND_LOVE_ASK     3059
#define IDI_MSGKIND_STAR         3456

#endif
