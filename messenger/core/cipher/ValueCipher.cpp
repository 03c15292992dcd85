#include "ValueCipher.h"

#include "Base64.h"
#include "Blowfish.h"
#include "CipherKey.h"
#include "LogSink.h"
#include "MD5.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

const size_t kDigestLength = 16;

int ScheduleKey(const char* key, BlowfishContext* context)
{
    if (!key)
        return Crypt_SetDefaultKey(nullptr, context);
    return Crypt_BlowfishSetKey(key, strlen(key), context);
}

int ReportMismatch(int decoded)
{
    LogSink_Printf("Value digest does not match (%d bytes).\n", decoded);
    return 0;
}

}  // namespace

size_t Crypt_EncryptedSize(size_t textLength)
{
    return Base64_EncodedSize(textLength + kDigestLength);
}

int Crypt_EncryptValue(char* output, const char* text, const char* key)
{
    output[0] = '\0';
    BlowfishContext context;
    if (!ScheduleKey(key, &context)) {
        LogSink_Printf("No valid key to encipher a value.\n");
        return 0;
    }
    const size_t length = strlen(text);
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[length + kDigestLength]);
    if (!buffer)
        return 0;
    memcpy(buffer.get(), text, length);
    MD5_Digest(buffer.get() + length, text, length);
    Crypt_BlowfishEncryptBuffer(buffer.get(), buffer.get(), length + kDigestLength, context.P, context.S);
    Base64_Encode(buffer.get(), length + kDigestLength, output);
    return 1;
}

int Crypt_DecryptValue(char* output, const char* text, const char* key)
{
    output[0] = '\0';
    const size_t length = strlen(text);
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[length / 4 * 3 + 1]);
    if (!buffer)
        return 0;
    const int decoded = Base64_Decode(text, buffer.get());
    if (decoded <= 0)
        return 0;
    const size_t size = static_cast<size_t>(decoded);
    // Exactly a digest is the empty text, as Crypt_EncryptValue writes it.
    if (size < kDigestLength) {
        return ReportMismatch(decoded);
    }
    BlowfishContext context;
    if (!ScheduleKey(key, &context)) {
        LogSink_Printf("No valid key to decipher a value.\n");
        return 0;
    }
    Crypt_BlowfishDecryptBuffer(buffer.get(), buffer.get(), size, context.P, context.S);
    const size_t textLength = size - kDigestLength;
    if (MD5_CheckDigest(buffer.get(), textLength, reinterpret_cast<unsigned char*>(buffer.get()) + textLength) != 0) {
        return ReportMismatch(decoded);
    }
    memcpy(output, buffer.get(), textLength);
    output[textLength] = '\0';
    return 1;
}
