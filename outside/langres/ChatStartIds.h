// The chat start dialog and the avatar picker.
#ifndef CHATSTART_IDS_H
#define CHATSTART_IDS_H

// Templates: a new room; a chat server's room from its record; the same
// for the community service.
#define IDD_CHATSTART_NEW        10122
#define IDD_CHATSTART_ROOM       3505
#define IDD_CHATSTART_KV         17333

// Invitations to a room that is open already.
#define IDD_CHATINVITE           10125
#define IDC_CI_PRESET            11116
#define IDC_CI_SEND              11118

#define IDC_CS_TEXT              1024
#define IDC_CS_RECIPIENTS        1025
#define IDC_CS_PASSWORD          1026
#define IDC_CS_MAXMEMBERS        1046
#define IDC_CS_MAXVIEWERS        1047
#define IDC_CS_PURPOSE           1048
#define IDC_CS_NICK              1078
#define IDC_CS_EXPLAIN           1081
#define IDC_CS_PICK              1088
#define IDC_CS_TITLE             1126
#define IDC_CS_OK                1128
#define IDC_CS_PUBLIC            6002
#define IDC_CS_SECRET            6003
#define IDC_CS_PRIVATE           6004
#define IDC_CS_PASSWORD_LABEL    6077
#define IDC_CS_PASSWORD_NOTE     6078
#define IDC_CS_VIEWERS_LABEL     6153
#define IDC_CS_GRADE             6202
#define IDC_CS_GRADE_LABEL       6203
#define IDC_CS_NICK_LABEL        6204
#define IDC_CS_PURPOSE_LABEL     6205
#define IDC_CS_INVITE_FRAME      6206
#define IDC_CS_RECIPIENTS_LABEL  6207
#define IDC_CS_RECIPIENTS_NOTE   6208
#define IDC_CS_TEXT_LABEL        6209
#define IDC_CS_TITLE_LABEL       6210
#define IDC_CS_MEMBERS_LABEL     6211
#define IDC_CS_AVATAR_LABEL      6212

#define IDS_CHATSTART_NO_TITLE      99
#define IDS_CHATSTART_NOT_CREATED   100
#define IDS_CHATSTART_INVITED       101
#define IDS_CHATSTART_REMOVED       102
#define IDS_CHATSTART_UNREACHABLE   103
#define IDS_CHATSTART_OFFLINE       104
#define IDS_CHATSTART_ADDRESS_RULE  105
#define IDS_CHATSTART_CAPTION_NEW   389
#define IDS_CHATSTART_EXPLAIN_NEW   390
#define IDS_CHATSTART_CAPTION_CHANNEL 391
#define IDS_CHATSTART_EXPLAIN_CHANNEL 392
#define IDS_CHATSTART_NO_PASSWORD   6209
// The word a female gender label holds.
#define IDS_CHATSTART_FEMALE        6326

// The default avatars, and the picker's radio marks.
#define IDB_AVATARS_DEFAULT      3546
#define IDB_AVATAR_RADIO_ON      3604
#define IDB_AVATAR_RADIO_OFF     3605

#endif
