#include "TokenKit.h"

#include "TokenCodec.h"
#include "TokenSecret.h"

#include <windows.h>
#include <bcrypt.h>

#include <cstring>

namespace {

int MakeNonce(unsigned char* nonce)
{
    return BCRYPT_SUCCESS(BCryptGenRandom(nullptr, nonce, kTokenNonceSize, BCRYPT_USE_SYSTEM_PREFERRED_RNG)) ? 1 : 0;
}

std::string TextOrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

// Texts handed out stay readable until the next call of the same function.
// Plain statics: a thread_local with a destructor would outlive the library,
// which its callers load and free again around each use.
std::string g_decoded;
std::string g_encoded;

}  // namespace

const char* DecodeAll(const char* sealedText)
{
    std::string secret;
    if (!TokenKit_ReadSecret(&secret) || !Token_Open(secret, kTokenSession, sealedText, &g_decoded))
        return nullptr;
    // A zero inside would silently cut the session text short.
    if (g_decoded.find('\0') != std::string::npos)
        return nullptr;
    return g_decoded.c_str();
}

unsigned int key2time(const char* key)
{
    std::string secret;
    unsigned int seconds = 0;
    if (!TokenKit_ReadSecret(&secret) || !Token_ReadTimeKey(secret, key, &seconds))
        return 0;
    return seconds;
}

int time2key(unsigned int seconds, char* key)
{
    key[0] = '\0';
    std::string secret;
    unsigned char nonce[kTokenNonceSize];
    if (!TokenKit_ReadSecret(&secret) || !MakeNonce(nonce))
        return 0;
    const std::string made = Token_MakeTimeKey(secret, nonce, seconds);
    if (made.size() >= TOKENKIT_KEY_SIZE)
        return 0;
    memcpy(key, made.c_str(), made.size() + 1);
    return 1;
}

const char* EncodeAll(const char* cookieString, const char* sessionKey, const char* targetUrl)
{
    g_encoded.clear();
    std::string secret;
    unsigned char nonce[kTokenNonceSize];
    if (TokenKit_ReadSecret(&secret) && MakeNonce(nonce)) {
        const std::string handOver = TextOrEmpty(targetUrl) + "\n" + TextOrEmpty(sessionKey) + "\n" + TextOrEmpty(cookieString);
        g_encoded = Token_Seal(secret, kTokenCookies, nonce, handOver);
    }
    return g_encoded.c_str();
}
