// Resources of the whiteboard.
#ifndef WHITEBOARD_IDS_H
#define WHITEBOARD_IDS_H

#define IDS_WB_SAVE_TITLE        529
#define IDS_WB_CAPTION           1100
#define IDS_WB_SAVE_KIND         6200
#define IDS_WB_SAVE_CAPTION      6201
#define IDS_WB_FIRST_PAGE        6342
#define IDS_WB_TITLE_EMPTY       6368
#define IDS_WB_SAVE_FAILED       6383

// The new page dialog (the room's command) and the text dialog of the
// text tool: one title edit each.
#define IDD_WB_NEW_PAGE          17332
#define IDD_WB_TEXT              3092
#define IDC_WB_TITLE_EDIT        1081

#endif
