// Base64 with the URL and file name safe alphabet (RFC 4648, section 5),
// without padding, so that keys pass through cookies, form fields and
// form decoding unchanged. Pure computation.
#pragma once

#include <string>

std::string Base64Url_Encode(const std::string& bytes);

// Accepts only the canonical form: alphabet characters, no padding, no
// length of 1 modulo 4, unused low bits zero. 1 with the bytes, else 0.
int Base64Url_Decode(const char* text, std::string* bytes);
