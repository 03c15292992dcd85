// The side panels of the message windows: the chat macro panel and the
// chat image panel (their templates are the chat room's, 3065 and 3233).
#ifndef MSG_PANEL_IDS_H
#define MSG_PANEL_IDS_H

// The key column of the macro list.
#define IDS_MSG_MACRO_KEY        6242

#endif
