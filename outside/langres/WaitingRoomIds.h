// Resources of the waiting room (the lobby of a chat channel): its window's
// texts, column headers and message boxes.
#ifndef WAITINGROOM_IDS_H
#define WAITINGROOM_IDS_H

#define IDS_WAIT_FIND_USERS     6251
#define IDS_WAIT_OPTIONS        6252
#define IDS_WAIT_HELP           6253
#define IDS_WAIT_CLOSE          6254
#define IDS_WAIT_CHANNELS       6255
#define IDS_WAIT_POLICY         6276
#define IDS_WAIT_COUNT          6318
#define IDS_WAIT_COUNT_TAIL     6319
#define IDS_WAIT_CHANNEL_FIRST  6320
#define IDS_WAIT_FEMALE         6325
#define IDS_WAIT_COL_KIND       6331
#define IDS_WAIT_COL_NICK       6332
#define IDS_WAIT_COL_AGE        6333
#define IDS_WAIT_COL_GENDER     6334
#define IDS_WAIT_COL_COMMENT    6336
#define IDS_WAIT_COL_TITLE      6337
#define IDS_WAIT_CAPTION        6338
#define IDS_WAIT_COL_KVNICK     6339
#define IDS_WAIT_COL_ZONE       6343
// The members column of the room list: its usual number names another
// text already.
#define IDS_WAIT_COL_MEMBERS    6345
#define IDS_WAIT_NO_SERVER      6371
#define IDS_WAIT_CONNECTION     6372
#define IDS_WAIT_BAD_LIST       6373
// Image strips of the lists, 18 pixels a picture, blue see-through: room
// kinds (public, private) and lobby users (female, male, unknown).
#define IDB_WAIT_ROOM_KINDS     3611
#define IDB_WAIT_GENDERS        3623

#endif
