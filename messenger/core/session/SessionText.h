// Reading the session text that the login service seals into the "key" of
// its authentication reply: cookie lines "Set-Cookie: NAME=value; ..." and
// an "X-Login-Error:" header for a refused login. Pure computation.
#pragma once

#include "LangResIds.h"

#include <cstddef>

// The value after the key ("TM_HOME=" and so on) up to the first ';',
// carriage return or line feed, form-decoded into `size` bytes. 1 with the
// value (possibly empty), 0 with an empty output when the key is absent.
int Login_GetSessionField(const char* text, const char* key, char* value, size_t size);

// 1 for a good login (the text names the user with "TM_ID="), else the
// text to show: "X-Login-Error:" 200 counts as good, 500 is
// IDS_LOGIN_SERVER_BUSY, and anything else (no error line at all too) is
// IDS_LOGIN_FAILED.
int Login_GetSessionResult(const char* text);
// 1 when the text names the user.
int Login_HasSessionId(const char* text);

// New heap text (free()): the name=value items of every "Set-Cookie:" line
// but the session key's, each up to and including its first ';', with no
// blanks between them. "" when there are none; null for null or no memory.
char* Login_CollectSessionCookies(const char* text);
