// The words of the message kinds. Every client compares a record's
// "MsgType" with these texts, so they never change.
#ifndef MSG_TYPE_IDS_H
#define MSG_TYPE_IDS_H

#define IDS_MSGTYPE_MESSAGE      47
#define IDS_MSGTYPE_CHAT_REQUEST 48
#define IDS_MSGTYPE_CHAT_1TO1    58
#define IDS_MSGTYPE_INVITE       59
#define IDS_MSGTYPE_FILE         74
#define IDS_MSGTYPE_MAIL_FROM    96
#define IDS_MSGTYPE_SYSTEM       97
#define IDS_MSGTYPE_MAIL_NOTICE  150

#endif
