#include "TokenCodec.h"

#include "Base64Url.h"
#include "Sha256.h"

namespace {

const unsigned char kVersion = 1;
const size_t kHeaderSize = 2 + kTokenNonceSize;
const size_t kTagSize = 16;

struct CTokenKeys {
    unsigned char Cipher[kSha256Size];
    unsigned char Mac[kSha256Size];
};

void Hmac(const unsigned char* key, const std::string& message, unsigned char* mac)
{
    HmacSha256Context context;
    HmacSha256_Init(&context, key, kSha256Size);
    HmacSha256_Update(&context, message.data(), message.size());
    HmacSha256_Final(&context, mac);
}

// Separate keys for the keystream and the tag, both from the one secret.
CTokenKeys DeriveKeys(const std::string& secret)
{
    CTokenKeys keys;
    const struct {
        const char* label;
        unsigned char* key;
    } parts[] = {{"tokenkit/enc", keys.Cipher}, {"tokenkit/mac", keys.Mac}};
    for (const auto& part : parts) {
        HmacSha256Context context;
        HmacSha256_Init(&context, secret.data(), secret.size());
        HmacSha256_Update(&context, part.label, std::char_traits<char>::length(part.label));
        HmacSha256_Final(&context, part.key);
    }
    return keys;
}

// XORs the keystream of the header into the bytes; sealing and opening alike.
void ApplyKeystream(const CTokenKeys& keys, const std::string& header, std::string* bytes)
{
    unsigned char block[kSha256Size];
    for (size_t offset = 0; offset < bytes->size(); offset += kSha256Size) {
        const uint32_t counter = static_cast<uint32_t>(offset / kSha256Size);
        std::string input = header;
        for (int shift = 24; shift >= 0; shift -= 8)
            input += static_cast<char>((counter >> shift) & 0xFF);
        Hmac(keys.Cipher, input, block);
        for (size_t i = 0; i < kSha256Size && offset + i < bytes->size(); ++i)
            (*bytes)[offset + i] = static_cast<char>((*bytes)[offset + i] ^ block[i]);
    }
}

std::string Tag(const CTokenKeys& keys, const std::string& sealed)
{
    unsigned char mac[kSha256Size];
    Hmac(keys.Mac, sealed, mac);
    return std::string(reinterpret_cast<const char*>(mac), kTagSize);
}

// Compares without an early exit, so that timing tells nothing of the tag.
bool SameTag(const std::string& first, const std::string& second)
{
    unsigned char difference = 0;
    for (size_t i = 0; i < kTagSize; ++i)
        difference |= static_cast<unsigned char>(first[i] ^ second[i]);
    return difference == 0;
}

}  // namespace

std::string Token_Seal(const std::string& secret, int purpose, const unsigned char* nonce,
                       const std::string& payload)
{
    const CTokenKeys keys = DeriveKeys(secret);
    std::string sealed;
    sealed += static_cast<char>(kVersion);
    sealed += static_cast<char>(purpose);
    sealed.append(reinterpret_cast<const char*>(nonce), kTokenNonceSize);
    std::string body = payload;
    ApplyKeystream(keys, sealed, &body);
    sealed += body;
    sealed += Tag(keys, sealed);
    return Base64Url_Encode(sealed);
}

int Token_Open(const std::string& secret, int purpose, const char* text, std::string* payload)
{
    payload->clear();
    std::string sealed;
    if (text == nullptr || !Base64Url_Decode(text, &sealed) || sealed.size() < kHeaderSize + kTagSize)
        return 0;
    if (static_cast<unsigned char>(sealed[0]) != kVersion || static_cast<unsigned char>(sealed[1]) != purpose)
        return 0;
    const CTokenKeys keys = DeriveKeys(secret);
    const size_t tagOffset = sealed.size() - kTagSize;
    if (!SameTag(Tag(keys, sealed.substr(0, tagOffset)), sealed.substr(tagOffset)))
        return 0;
    std::string body = sealed.substr(kHeaderSize, tagOffset - kHeaderSize);
    ApplyKeystream(keys, sealed.substr(0, kHeaderSize), &body);
    payload->swap(body);
    return 1;
}
