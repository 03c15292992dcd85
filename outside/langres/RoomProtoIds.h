// Resources of a chat room's object and protocol: the texts of its notices
// and message boxes, and the options dialog of a member-hosted room.
#ifndef ROOMPROTO_IDS_H
#define ROOMPROTO_IDS_H

#define IDS_ROOM_PUBLIC          401
#define IDS_ROOM_PRIVATE         402
#define IDS_ROOM_ONETOONE_TITLE  410
#define IDS_ROOM_ENTERED         1112
#define IDS_ROOM_NEW_HOST        1113
#define IDS_ROOM_LEFT            1114
#define IDS_ROOM_NICK_CHANGED    1115
#define IDS_ROOM_TITLE_CHANGED   1116
#define IDS_ROOM_LIMIT_CHANGED   1117
#define IDS_ROOM_EXPELLED        1120
#define IDS_ROOM_PARTNER_GONE    1202
#define IDS_ROOM_SEND_FAILED     2113
#define IDS_ROOM_BAD_USERINFO    2120
#define IDS_ROOM_SEND_HOSTCHANGE 2121
#define IDS_ROOM_SEND_NICK       2123
#define IDS_ROOM_BAD_USERENTER   2124
#define IDS_ROOM_BAD_USEREXIT    2125
#define IDS_ROOM_BAD_HOSTCHANGE  2126
#define IDS_ROOM_BAD_ROOMINFO    2129
#define IDS_ROOM_BAD_VOTEREQ     2133
#define IDS_ROOM_SEND_VOTEREQ    2134
#define IDS_ROOM_SEND_OPINION    2135
#define IDS_ROOM_SEND_ROOMINFO   2136
#define IDS_ROOM_BAD_NICK        2137
#define IDS_ROOM_BAD_OPINION     2138
#define IDS_ROOM_SEND_RESULT     2139
#define IDS_ROOM_BAD_RESULT      2140
#define IDS_ROOM_SEND_EXPEL      2141
#define IDS_ROOM_YOU_EXPELLED    2142
#define IDS_ROOM_UNREACHABLE     2145
#define IDS_ROOM_ALREADY_MEMBER  2146
#define IDS_ROOM_LOST            2149
#define IDS_ROOM_HOST_LEFT       2150
#define IDS_ROOM_FULL            2170
#define IDS_ROOM_WHISPER_OPEN    2171
#define IDS_ROOM_GRADE_FIRST     6313
#define IDS_ROOM_SECRET_TITLE    6327
#define IDS_ROOM_ONETOONE_KIND   6328
#define IDS_ROOM_KIND            6340
#define IDS_ROOM_CONNECTION_LOST 6369
#define IDS_ROOM_CANNOT_ENTER    6374

// Texts of the room window's script (roomchat.rc) that the room shows too.
#define IDS_ROOM_FONT_FACE       445
#define IDS_ROOM_CAPTION         1100
#define IDS_ROOM_CLOSE_CAPTION   1210

// The options dialog of a member-hosted room.
#define IDD_ROOM_OPTIONS         17311
#define IDC_ROOM_OPT_TITLE       1000
#define IDC_ROOM_OPT_LIMIT       6079
#define IDC_ROOM_OPT_PUBLIC      6002
#define IDC_ROOM_OPT_SECRET      6003
#define IDC_ROOM_OPT_PRIVATE     6004
#define IDC_ROOM_OPT_PASSWORD    6080
#define IDC_ROOM_OPT_FORCEBROWSE 1335
#define IDC_ROOM_OPT_GRADE_LABEL 6213
#define IDC_ROOM_OPT_GRADE       6214

#endif
