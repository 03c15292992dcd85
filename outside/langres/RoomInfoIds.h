// Resources of the room information dialog: a room's title, size, kind and
// members, with the user menu of the chosen member.
#ifndef ROOM_INFO_IDS_H
#define ROOM_INFO_IDS_H

#define IDD_ROOM_INFO            10339
#define IDC_ROOMINFO_MEMBERS     1218
#define IDC_ROOMINFO_TITLE       1219
#define IDC_ROOMINFO_MAX         1220
#define IDC_ROOMINFO_CURRENT     1221
#define IDC_ROOMINFO_TYPE        1222
#define IDC_ROOMINFO_USER_MENU   1313

// The members list's nickname column.
#define IDS_ROOMINFO_NICK        438
// A room text that names no information service (caption: the dialog's).
#define IDS_ROOMINFO_NO_SERVICE  10340

#endif
