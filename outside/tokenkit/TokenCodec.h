// The sealed texts of tokenkit: the format TokenKit.h describes, for the
// library and for anything that issues or reads its texts (the stand-in
// service). Pure computation; the caller brings the secret and the nonce.
#pragma once

#include <cstddef>
#include <string>

// What a sealed text is for; a text sealed for one purpose never opens for
// another.
enum {
    kTokenSession = 'S',  // login reply "key", read by DecodeAll
    kTokenTime = 'T',     // session key of time2key / key2time
    kTokenCookies = 'C'   // hand-over to the redirect endpoint, EncodeAll
};

const size_t kTokenNonceSize = 8;

std::string Token_Seal(const std::string& secret, int purpose, const unsigned char* nonce,
                       const std::string& payload);

// 1 with the payload when the text is well formed, sealed for the purpose
// with the secret and undamaged; 0 otherwise (payload emptied).
int Token_Open(const std::string& secret, int purpose, const char* text, std::string* payload);

std::string Token_MakeTimeKey(const std::string& secret, const unsigned char* nonce, unsigned int seconds);

// 1 with the seconds, or 0 for a key that does not open or holds no plain
// decimal number of at most 4294967295.
int Token_ReadTimeKey(const std::string& secret, const char* key, unsigned int* seconds);
