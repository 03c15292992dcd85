// The session key of a login: the session text that tokenkit opens from
// the authentication reply, the cookies kept from it, and a clock from the
// server time the key carries, with which fresh keys are made for every
// request to the service.
#pragma once

#include "rdf.h"

#include <cstddef>

// Opens the reply's "key" and takes the session values into the target
// (the login result) and the session. 1 for a good login, 0 when the reply
// has no key, else the number of a text to show (LangResIds.h). The text
// itself never reaches the log.
int Login_ApplySessionKey(RDF_Resource target, RDF_Resource reply);

// The session text of the last login ("" before one), for the browser
// bindings.
const char* Login_GetSessionText(void);
// The kept cookie items, each ended by ';' ("" before a login).
const char* Login_GetSessionCookies(void);

// The server time now by the session key's clock.
unsigned int Login_GetSessionTime(void);

// A fresh session key for 300 seconds ahead into a buffer of `size` bytes
// (at least TOKENKIT_KEY_SIZE). 1, or 0 with an empty buffer when tokenkit
// is missing or made no key.
int Login_MakeSessionKey(char* buffer, size_t size);

// Writes "TM_SESSION=<fresh key>;" and the kept cookie items into `size`
// bytes. 0 with an empty output without a good login or when they do not
// fit (a cut cookie would end the session).
int BuildSessionCookie(char* output, size_t size);
