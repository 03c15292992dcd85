// Numbers of the login window, the checking-network box and the auth-check
// window: templates, controls, texts and the chunks of the built-in login
// skin. The program and the resource script both include this header.
#ifndef LOGIN_IDS_H
#define LOGIN_IDS_H

#define IDD_LOGIN                0x28B6
#define IDD_LOGIN_CHECKING       0x289C
#define IDD_AUTH_CHECK           0x43B6

// Controls of the login and auth-check windows.
#define IDC_LOGIN_ID             1001
#define IDC_LOGIN_PASSWORD       1002
#define IDC_LOGIN_SAVE_PASSWORD  1003
#define IDC_LOGIN_AUTO_LOGIN     1004
#define IDC_LOGIN_SETTINGS       1006
#define IDC_LOGIN_PASSWORD_LABEL 1007
#define IDC_LOGIN_NEW_ACCOUNT    1008
#define IDC_LOGIN_RECENT_IDS     1088
#define IDC_LOGIN_EXTRA          1210
#define IDC_LOGIN_LOGO           1283
#define IDC_LOGIN_ID_LABEL       1314
#define IDC_LOGIN_NOTE           1315
// Commands of the recent-ids menu, one per slot.
#define IDM_RECENT_ID_FIRST      40194
#define IDM_RECENT_ID_LAST       40198
// Controls of the checking-network box.
#define IDC_CHECKING_TEXT        999
#define IDC_CHECKING_ICON        6082

// Texts.
#define IDS_AUTH_EMPTY_FIELD     9
#define IDS_AUTH_WRONG_PASSWORD  10
#define IDS_CONFIG_NO_REPLY      158
#define IDS_AUTH_CAPTION         179
#define IDS_NEW_ACCOUNT_ITEM     222
#define IDS_LOGIN_NEED_ID        6216
#define IDS_LOGIN_NEED_PASSWORD  6217
#define IDS_AUTH_WRONG_ID        6376

// Chunks of the built-in login skin: the caption ends and tiles (the main
// window's caption shares them), the close glyph, the frame, the field
// labels, the recent-ids button, the separators and the bar buttons.
#define IDB_SKIN_CAPTION_LEFT    3396
#define IDB_SKIN_CAPTION_TILE1   3398
#define IDB_SKIN_CAPTION_TILE2   3399
#define IDB_SKIN_CAPTION_TILE3   3400
#define IDB_SKIN_CAPTION_TILE4   3401
#define IDB_SKIN_CAPTION_RIGHT   3402
#define IDB_LOGIN_CLOSE          3403
#define IDB_LOGIN_FRAME_LEFT     3404
#define IDB_LOGIN_FRAME_RIGHT    3405
#define IDB_LOGIN_FRAME_TOP      3406
#define IDB_LOGIN_BAR_LEFT       3407
#define IDB_LOGIN_BAR_LEFT2      3408
#define IDB_LOGIN_BAR_RIGHT2     3409
#define IDB_LOGIN_BAR_RIGHT      3410
#define IDB_LOGIN_BOTTOM         3411
#define IDB_LOGIN_ID_LABEL       3412
#define IDB_LOGIN_PASSWORD_LABEL 3413
#define IDB_LOGIN_RECENT_IDS     3414
#define IDB_LOGIN_SEPARATOR      3415
#define IDB_LOGIN_NEW_ACCOUNT    3416
#define IDB_LOGIN_SETTINGS       3417
#define IDB_LOGIN_OK             3418
#define IDB_LOGIN_CANCEL         3419
#define IDB_LOGIN_BAR_LINE       3455

#endif
