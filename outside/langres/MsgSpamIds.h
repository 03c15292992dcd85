// The spam report dialog, the about box and the secret-message page.
#ifndef MSG_SPAM_IDS_H
#define MSG_SPAM_IDS_H

#define IDD_SPAM_REPORT          3498
#define IDC_SPAM_CONTENT         1081
#define IDC_SPAM_REASON          1082
#define IDC_SPAM_TIME            1084
#define IDC_SPAM_NOTICE          6171
#define IDC_SPAM_REPORTER        6172
// Candidates, reported users and the two move buttons, in this order.
#define IDC_SPAM_CANDIDATES      6199
#define IDC_SPAM_REPORTED        6200
#define IDC_SPAM_REPORT          6201
#define IDC_SPAM_UNREPORT        6202

// The program's caption (the login's text 179).
#define IDS_SPAM_CAPTION         179
#define IDS_SPAM_REPORTER        6243
#define IDS_SPAM_NOTICE_BEFORE   6244
#define IDS_SPAM_NOTICE_LINK     6245
#define IDS_SPAM_NOTICE_AFTER    6246
#define IDS_SPAM_FACE            6247
#define IDS_SPAM_NO_REASON       6310
#define IDS_SPAM_NO_USER         6311

// The about box: the product's name, its title line and its icon. Text
// 2168 (the caption with the title) is the main menus'.
#define IDD_ABOUT                10340
#define IDC_ABOUT_PRODUCT        1216
#define IDC_ABOUT_TITLE          1288
#define IDC_ABOUT_ICON           6082
#define IDS_ABOUT_TITLE_LINE     2169

// The secret-message page: its slides run over the frame 6156; the slide
// list is text 6221 followed by 6224.
#define IDD_SECRET_MSG           10359
#define IDC_SECRET_FRAME         6156
#define IDS_SECRET_SLIDES        6221
#define IDS_SECRET_SLIDES_END    6224

#endif
