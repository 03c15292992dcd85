// Resources of the stock windows: the stock-code search, the interest list
// and the portfolio, which embed the same search controls.
#ifndef STOCK_IDS_H
#define STOCK_IDS_H

#define IDD_STOCK_SEARCH         3461
#define IDD_STOCK_INTEREST       17325
#define IDD_STOCK_PORTFOLIO      17326
// The code lookup shows nothing: it borrows the invisible picker dialog.
#define IDD_STOCK_LOOKUP         10348

// The search: initials, market, edit, search button and result list.
#define IDC_STOCK_FIRST_INITIAL  6039
#define IDC_STOCK_LAST_INITIAL   6053
#define IDC_STOCK_MARKET_2       6144
#define IDC_STOCK_MARKET_1       6145
#define IDC_STOCK_MARKET_0       6146
#define IDC_STOCK_FOUND          6135
#define IDC_STOCK_SEARCH_EDIT    6142
#define IDC_STOCK_SEARCH         6141
// The list a room's stock list dialog fills.
#define IDC_STOCK_ROOM_LIST      6062

// The own list and the current stock, in both windows.
#define IDC_STOCK_OWN            6056
#define IDC_STOCK_GROUP          6151
#define IDC_STOCK_NAME           1081
#define IDC_STOCK_CODE           1084
#define IDC_STOCK_ADD            6055
#define IDC_STOCK_DELETE         6057
// The interest list's alarms and SMS choice.
#define IDC_STOCK_HIGH           6058
#define IDC_STOCK_LOW            6059
#define IDC_STOCK_SMS            1335
#define IDC_STOCK_PHONE          1085
// The portfolio's trade.
#define IDC_STOCK_PRICE          1082
#define IDC_STOCK_AMOUNT         1083
#define IDC_STOCK_YEAR           6150
#define IDC_STOCK_MONTH          1550
#define IDC_STOCK_DAY            1014
#define IDC_STOCK_PRICE_LABEL    6160
#define IDC_STOCK_AMOUNT_LABEL   6161

#define IDS_STOCK_BAD_DATE       6203
#define IDS_STOCK_COL_NAME       17650
#define IDS_STOCK_COL_CODE       17651
#define IDS_STOCK_COL_HIGH       17652
#define IDS_STOCK_COL_LOW        17653
#define IDS_STOCK_COL_AVERAGE    17654
#define IDS_STOCK_COL_HELD       17655
#define IDS_STOCK_COL_TOTAL      17656
#define IDS_STOCK_COL_DATE       17657
#define IDS_STOCK_ADD            17658
#define IDS_STOCK_CHANGE         17659
#define IDS_STOCK_BUY            17660
#define IDS_STOCK_SELL           17661
#define IDS_STOCK_BUY_PRICE      17662
#define IDS_STOCK_BUY_AMOUNT     17663
#define IDS_STOCK_SELL_PRICE     17664
#define IDS_STOCK_SELL_AMOUNT    17665
#define IDS_STOCK_DATE_FORMAT    17666

#endif
