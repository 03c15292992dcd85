// Result codes the chat server reports, as the clients' code table reads
// them, and the reasons of its notices (code page 949). Pure computation.
#pragma once

enum CHATCODE {
    CHATCODE_NO_ROOM = 2002,
    CHATCODE_ROOM_FULL = 2003,
    CHATCODE_WRONG_PASSWORD = 2004,
    CHATCODE_ALREADY_IN = 2005,
    CHATCODE_EXPELLED = 2006,
    CHATCODE_CANNOT_CREATE = 2007,
    CHATCODE_BAD_REQUEST = 2008,
    CHATCODE_CHANNEL_FULL = 2009,
    CHATCODE_NOT_THERE = 2012
};

// "방장만 할 수 있습니다."
extern const char kChatReasonHostOnly[];
// "잘못된 요청입니다."
extern const char kChatReasonBadRequest[];
// "다른 사용자나 다른 방의 이름으로 보낸 요청은 받지 않습니다."
extern const char kChatReasonForeign[];
