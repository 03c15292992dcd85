// Resources of rooms on a chat server: the texts of their notices and
// message boxes, the password dialog of a private room and the room
// settings dialog.
#ifndef SERVERROOM_IDS_H
#define SERVERROOM_IDS_H

#define IDS_SROOM_BAD_RESERVE     537
#define IDS_SROOM_RESERVED        538
#define IDS_SROOM_NOT_CREATED     542
#define IDS_SROOM_EMPTY           2119
#define IDS_SROOM_PAGE_SHARED_END 2296
// A shared page's notice opens with this text: 2295, which would come
// before 2296, names the stock interest list's resource in this module.
#define IDS_SROOM_PAGE_SHARED     2297
#define IDS_SROOM_TYPE_PUBLIC     2299
#define IDS_SROOM_TYPE_PRIVATE    2300
#define IDS_SROOM_TYPE_SECRET     2301
#define IDS_SROOM_TYPE_ONETOONE   2302
#define IDS_SROOM_SEND_MEMBER     2320
#define IDS_SROOM_BAD_HOSTCHANGE  2323
#define IDS_SROOM_PASSWORD_CHANGED 2324
#define IDS_SROOM_MODE_CHANGED    2325
#define IDS_SROOM_MODE_FORCE      2326
#define IDS_SROOM_MODE_FREE       2327
#define IDS_SROOM_DELETED         6147
#define IDS_SROOM_SHOWN_LIMIT     6196
#define IDS_SROOM_ASK_EXPEL       6321
#define IDS_SROOM_EXPELLED        6322
#define IDS_SROOM_YOU_EXPELLED    6323
#define IDS_SROOM_TYPE_CHANGED    6370
#define IDS_SROOM_CODE_5006       6375
// Kept by other scripts, used here too.
#define IDS_SROOM_WRONG_PASSWORD  536
#define IDS_SROOM_DEFAULT_PURPOSE 6280
#define IDS_SROOM_HOST_ONLY       2128

// The password dialog of a private room.
#define IDD_SROOM_PASSWORD        10308
#define IDC_SROOM_PASSWORD_EDIT   1081
#define IDC_SROOM_PASSWORD_NOTE   1002

// The room settings dialog of a server room, with the controls of the
// member-hosted one (IDC_ROOM_OPT_* of RoomProtoIds.h).
#define IDD_SROOM_OPTIONS         10411

#endif
