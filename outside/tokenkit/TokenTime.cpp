#include "TokenCodec.h"

std::string Token_MakeTimeKey(const std::string& secret, const unsigned char* nonce, unsigned int seconds)
{
    return Token_Seal(secret, kTokenTime, nonce, std::to_string(seconds));
}

int Token_ReadTimeKey(const std::string& secret, const char* key, unsigned int* seconds)
{
    std::string digits;
    if (!Token_Open(secret, kTokenTime, key, &digits) || digits.empty() || digits.size() > 10)
        return 0;
    unsigned long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + static_cast<unsigned int>(c - '0');
    }
    if (value > 0xFFFFFFFFull)
        return 0;
    *seconds = static_cast<unsigned int>(value);
    return 1;
}
