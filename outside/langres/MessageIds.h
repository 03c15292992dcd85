// Texts of the instant-message core: the message kinds, the ids of the two
// message containers, the peer server's message path and the send errors.
// Kinds and container ids are compared by peers and stored files, so their
// numbers and words stay as they are.
#ifndef MESSAGE_IDS_H
#define MESSAGE_IDS_H

#define IDS_MSG_PEER_PATH         37
#define IDS_MSGTYPE_MESSAGE       47
#define IDS_MSGTYPE_CHATREQUEST   48
#define IDS_RES_RECEIVED          52
#define IDS_MSGTYPE_CHATROOM1TO1  58
#define IDS_MSGTYPE_INVITATION    59
#define IDS_MSGTYPE_FILEOFFER     74
#define IDS_MSGTYPE_MAILFROM      96
#define IDS_MSGTYPE_SYSTEM        97
#define IDS_MSGTYPE_MAILNOTICE    150
#define IDS_RES_SENT              154

#define IDS_MSG_NO_MEMORY         122
#define IDS_MSG_FILE_FROM_PRIVATE 131
// The text of a one-to-one room invitation.
#define IDS_MSG_ONETOONE_INVITE   416
#define IDS_MSG_NOT_REACHABLE     520
// A send that finally failed: the recipients who did not get it.
#define IDS_MSG_SEND_FAILED       6330

#endif
