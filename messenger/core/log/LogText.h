// The forms in which URLs, header blocks and bodies reach the log: every
// password, token, cookie and key value is replaced. Every log line that
// can carry a URL passes it through Log_ScrubUrl. Pure computation.
#pragma once

#include <cstddef>
#include <string>

// The values of the query items "pw", "password" and "arg3", and the
// password of a URL's user information, become "***".
std::string Log_ScrubUrl(const char* url);

// The values of the headers "Authorization", "Cookie" and "AuthKey" are
// left out.
std::string Log_ScrubHeaders(const char* block);

// Attribute values (name="v" or name='v') and form items (name=v) of the
// secret names become "***": auth, key, DummyKey, Password, pw, arg3 and
// SessionKey, case-blind.
std::string Log_ScrubBody(const char* body, size_t size);
