// Numbers of the resources in LangRes.dll, shared by the resource scripts and
// the modules that load them. Texts whose values are compared by peers or
// stored files keep their numbers and values for good.
#ifndef LANGRES_IDS_H
#define LANGRES_IDS_H

// Application icon, loaded by name.
#define IDI_QUILL_NAME "Quill"

// Resource ids of the RDF store that server replies and the saved buddy
// list name; the ':' keeps them apart from anything a server may send.
#define IDS_RES_BUDDYLIST        20
#define IDS_RES_RESULTLIST       31
#define IDS_RES_PRIVACYLIST      44
#define IDS_RES_ALLOWLIST        45
#define IDS_RES_LOCALCHANNELS    172
#define IDS_RES_STOCKPORTFOLIO   2294
#define IDS_RES_STOCKINTEREST    2295

// The six status names of the user's own status, in status-index order.
#define IDS_STATUS_FIRST         378
#define IDS_STATUS_OFFLINE       378
#define IDS_STATUS_ONLINE        379
#define IDS_STATUS_BUSY          380
#define IDS_STATUS_SAD           381
#define IDS_STATUS_ABSENT        382
#define IDS_STATUS_WAITING       383

// Texts of the program utilities and the option store.
#define IDS_MAIL_NO_CLIENT       156
#define IDS_MAIL_CAPTION         182
#define IDS_EDITION_WORD         209
#define IDS_INFO_CAPTION         228
#define IDS_PRODUCT_TITLE        375
#define IDS_DEFAULT_LOGIN_HOST   2274
#define IDS_DEFAULT_LOGIN_PORT   2276
#define IDS_UI_LANGUAGE          2312
#define IDS_EDITION_WORD_OWN     6304

#endif
