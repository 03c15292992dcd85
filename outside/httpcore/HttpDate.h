// HTTP dates (RFC 1123, RFC 850 and asctime forms), always GMT.
#pragma once

#include <ctime>
#include <string>

std::string HttpDate_Format(time_t t);
// false when the text is none of the three forms.
bool HttpDate_Parse(const char* text, time_t* t);
