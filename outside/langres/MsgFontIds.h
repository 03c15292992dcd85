// Resources the message windows share: the font row over the text box
// (face, bold, italic, size, colour, the two side-panel switches and the
// emoticons), its pictures and menus, and the edit menus of text boxes and
// history views.
#ifndef MSG_FONT_IDS_H
#define MSG_FONT_IDS_H

// Controls of the font row and the text box, the same in every window.
#define IDC_MSG_INPUT            1073
#define IDC_MSG_PICK             1088
#define IDC_MSG_USER_MENU        1313
#define IDC_MSG_FACE             1292
#define IDC_MSG_BOLD             6122
#define IDC_MSG_ITALIC           6126
#define IDC_MSG_SIZE             6127
#define IDC_MSG_COLOUR           6128
#define IDC_MSG_MACRO_PANEL      6123
#define IDC_MSG_IMAGE_PANEL      6124
#define IDC_MSG_EMOTICON         6131
#define IDC_MSG_TALK_MENU        6155

// Normal and pressed faces of the owner-drawn buttons (bitmaps/make-msgfont.py).
#define IDB_MSG_BOLD             3163
#define IDB_MSG_BOLD_DOWN        3164
#define IDB_MSG_COLOUR           3167
#define IDB_MSG_COLOUR_DOWN      3168
#define IDB_MSG_SIZE             3169
#define IDB_MSG_SIZE_DOWN        3170
#define IDB_MSG_ITALIC           3171
#define IDB_MSG_ITALIC_DOWN      3172
#define IDB_MSG_IMAGE            3312
#define IDB_MSG_IMAGE_DOWN       3334
#define IDB_MSG_MACRO            3501
#define IDB_MSG_MACRO_DOWN       3502
// The swatches of the colour menu: command 6110 + n shows bitmap 3242 + n.
#define IDB_MSG_COLOUR_FIRST     3242
#define IDM_MSG_COLOUR_FIRST     6110
#define IDM_MSG_COLOUR_LAST      6124

// Menus: 3462 sub-menu 0 the text box, 1 a history view, 2 a history view
// with the spam report; 3468 sub-menu 0 the font sizes.
#define IDM_MSG_EDIT             3462
#define IDM_MSG_FONT_SIZE        3468
#define IDM_MSG_CUT              3316
#define IDM_MSG_COPY             40528
#define IDM_MSG_PASTE            40529
#define IDM_MSG_CLEAR            40530
#define IDM_MSG_UNDO             40532
#define IDM_MSG_SELECT_ALL       40534
#define IDM_MSG_SAVE_SELECTION   40535
#define IDM_MSG_FORWARD          40536
#define IDM_MSG_SPAM_REPORT      40542

// Texts; 445 is the default face of every text box.
#define IDS_MSG_FONT_FACE        445
#define IDS_MSG_SEND_TIP         6218

#endif
