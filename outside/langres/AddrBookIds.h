// Resources of the address book: its window, entry and column dialogs, its
// menu and texts. Text 6135 names the buddy list in the group paths that
// the book stores.
#ifndef ADDRBOOK_IDS_H
#define ADDRBOOK_IDS_H

#include "LangResIds.h"

#define IDS_AB_ALREADY           164
#define IDS_AB_DELETE_BUDDY      165
#define IDS_AB_FILTER_RDF        183
#define IDS_AB_FILTER_ALL        IDS_ALL_FILES
#define IDS_AB_NEW_OK            IDS_FIND_USERS_OK
#define IDS_AB_FIND_OK           230
#define IDS_AB_COL_NICKNAME      420
#define IDS_AB_COL_REALNAME      422
#define IDS_AB_COL_URL           424
#define IDS_AB_COL_OFFICEPHONE   425
#define IDS_AB_COL_HOMEPHONE     426
#define IDS_AB_COL_FAX           427
#define IDS_AB_COL_HANDPHONE     428
#define IDS_AB_COL_PAGER         429
#define IDS_AB_COL_NOTES         430
#define IDS_AB_COL_CREATED       431
#define IDS_AB_COL_MODIFIED      432
#define IDS_AB_COL_GROUPS        433
#define IDS_AB_FIND_TITLE        434
#define IDS_AB_NEW_CAPTION       435
#define IDS_AB_EDIT_CAPTION      436
#define IDS_AB_EDIT_OK           437
#define IDS_AB_SORT_UP           IDS_SORT_UP
#define IDS_AB_SORT_DOWN         IDS_SORT_DOWN
#define IDS_AB_BUDDY_PATH        6135
#define IDS_AB_SAVE_FAILED       6136
#define IDS_AB_IMPORT_FAILED     6137
// The question before an entry that is no buddy goes (the panes' text).
#define IDS_AB_DELETE_ENTRY      6150

// The window, the entry dialogs (new and edit, view) and the columns.
#define IDD_ADDRBOOK             10400
#define IDD_ADDRBOOK_ENTRY       10401
#define IDD_ADDRBOOK_VIEW        10402
#define IDD_ADDRBOOK_COLUMNS     10403
// Sub-menu 6 of the user menu 151 (buddyitems.rc).
#define IDM_ADDRBOOK             151
#define IDM_ADDRBOOK_SUBMENU     6

#define IDC_AB_LIST              1236
#define IDC_AB_ADD               1088
#define IDC_AB_COLUMNS           1089
#define IDC_AB_PROFILE           1090
#define IDC_AB_DELETE            1091
#define IDC_AB_MESSAGE           1237
#define IDC_AB_EDIT              1239
#define IDC_AB_USERMENU          1313
#define IDC_AB_TALK              6155
#define IDC_AB_MORE              6156
#define IDC_AB_STATUS            1256
#define IDC_AB_WRITEMAIL         40267
#define IDC_AB_OPENURL           40271

// Fields of the entry dialog and check boxes of the columns dialog.
#define IDC_AB_ID                1245
#define IDC_AB_NICKNAME          1244
#define IDC_AB_REALNAME          1083
#define IDC_AB_URL               1087
#define IDC_AB_OFFICEPHONE       1088
#define IDC_AB_HOMEPHONE         1089
#define IDC_AB_FAX               1090
#define IDC_AB_HANDPHONE         1091
#define IDC_AB_PAGER             1092
#define IDC_AB_NOTES             1084
#define IDC_AB_CREATED           1246
#define IDC_AB_MODIFIED          1247
#define IDC_AB_GROUPS            1249

#endif
