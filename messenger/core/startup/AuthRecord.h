// The record an outside login helper and the messenger exchange to confirm
// a login (WM_COPYDATA 131, 132, 133). It crosses process boundaries, so
// its layout is fixed: little-endian 32-bit integers, window handles as
// 32-bit values, zero-terminated texts in fixed fields. Pure computation.
#pragma once

#include <cstddef>
#include <cstdint>

const size_t kAuthTextSize = 100;
const size_t kAuthCookiesSize = 40960;

struct AuthRequestRecord {
    int32_t Result;       // answer: 0 accepted, -2 refused
    int32_t Reserved;
    int32_t TimeOut;      // carried back unchanged
    int32_t Messenger;    // main window of the messenger that queued it
    int32_t AuthType;
    int32_t LoginHelper;  // window the answer goes to
    int32_t ReturnHwnd;   // carried back unchanged
    int32_t ReturnMsg;
    int32_t ReturnParam;
    char Id[kAuthTextSize];
    char RealName[kAuthTextSize];
    char NickName[kAuthTextSize];
    char CuValue[kAuthTextSize];
    char Cookies[kAuthCookiesSize];
};

static_assert(sizeof(AuthRequestRecord) == 41396, "the helper reads exactly 41,396 bytes");
static_assert(offsetof(AuthRequestRecord, Id) == 36 && offsetof(AuthRequestRecord, Cookies) == 436,
              "field offsets are part of the exchange");

enum { AUTH_RESULT_ACCEPTED = 0, AUTH_RESULT_REFUSED = -2 };

// A received request holds at least the helper's window; anything shorter
// names no one to answer.
const size_t kAuthMinimumRequestSize = offsetof(AuthRequestRecord, LoginHelper) + sizeof(int32_t);

// Copies a received request: at most the record's size, the rest zeroed,
// every text field terminated inside its field. False (record zeroed) for
// data too short to name the login helper.
bool AuthRecord_Read(AuthRequestRecord* record, const void* data, size_t size);

// What an accepted answer carries of the session.
struct AuthAnswer {
    const char* FullId;
    const char* NickName;
    const char* RealName;  // null when the user has none
    const char* Cookies;   // kept session cookies, "" when none
};

// Fills an answer. Refused: only the result changes. Accepted: result 0,
// the names and, with cookies, the cookie text and the value of its
// "TM_CU=" item; each text is cut to its field.
void AuthRecord_Answer(AuthRequestRecord* record, const AuthAnswer* answer, bool accept);
