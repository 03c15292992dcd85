// The forms in which URLs, header blocks and bodies reach the log: every
// password, token, cookie and key value is replaced. Pure computation.
#pragma once

#include <cstddef>
#include <string>

// The values of the query items "pw", "password" and "arg3", and the
// password of a URL's user information, become "***".
std::string NetLog_ScrubUrl(const char* url);

// The values of the headers "Authorization", "Cookie" and "AuthKey" are
// left out.
std::string NetLog_ScrubHeaders(const char* block);

// Attribute values (name="v" or name='v') and form items (name=v) of the
// secret names become "***": auth, key, DummyKey, Password, pw, arg3 and
// SessionKey, case-blind.
std::string NetLog_ScrubBody(const char* body, size_t size);
