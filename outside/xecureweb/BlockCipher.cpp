#include "BlockCipher.h"

#include <windows.h>
#include <wincrypt.h>

#include <string.h>

#include <vector>

namespace {

typedef std::vector<BYTE> Bytes;

const size_t kIvSize = 16;
const size_t kAesKeySize = 16;
const size_t kTagSize = 32;
const size_t kHashBlock = 64;

class CProvider {
public:
    CProvider()
    {
        if (!CryptAcquireContextW(&m_Handle, nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT))
            m_Handle = 0;
    }
    ~CProvider()
    {
        if (m_Handle)
            CryptReleaseContext(m_Handle, 0);
    }
    CProvider(const CProvider&) = delete;
    CProvider& operator=(const CProvider&) = delete;
    HCRYPTPROV Get() const { return m_Handle; }

private:
    HCRYPTPROV m_Handle = 0;
};

class CKey {
public:
    CKey() = default;
    ~CKey()
    {
        if (m_Handle)
            CryptDestroyKey(m_Handle);
    }
    CKey(const CKey&) = delete;
    CKey& operator=(const CKey&) = delete;
    HCRYPTKEY* Out() { return &m_Handle; }
    HCRYPTKEY Get() const { return m_Handle; }

private:
    HCRYPTKEY m_Handle = 0;
};

bool Sha256(HCRYPTPROV provider, const Bytes& first, const Bytes& second, Bytes* digest)
{
    HCRYPTHASH hash = 0;
    if (!CryptCreateHash(provider, CALG_SHA_256, 0, 0, &hash))
        return false;
    DWORD size = kTagSize;
    digest->assign(kTagSize, 0);
    const bool ok =
        CryptHashData(hash, first.data(), static_cast<DWORD>(first.size()), 0) &&
        CryptHashData(hash, second.data(), static_cast<DWORD>(second.size()), 0) &&
        CryptGetHashParam(hash, HP_HASHVAL, digest->data(), &size, 0) && size == kTagSize;
    CryptDestroyHash(hash);
    return ok;
}

// HMAC (RFC 2104) over the provider's SHA-256.
bool HmacSha256(HCRYPTPROV provider, Bytes key, const Bytes& message, Bytes* tag)
{
    if (key.size() > kHashBlock && !Sha256(provider, key, Bytes(), &key))
        return false;
    key.resize(kHashBlock, 0);
    Bytes inner(key), outer(key);
    for (size_t i = 0; i < kHashBlock; ++i) {
        inner[i] ^= 0x36;
        outer[i] ^= 0x5c;
    }
    Bytes innerDigest;
    return Sha256(provider, inner, message, &innerDigest) &&
           Sha256(provider, outer, innerDigest, tag);
}

Bytes ToBytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// Separate keys for the cipher and the tag, both from the key text.
bool DeriveKeys(HCRYPTPROV provider, const std::string& keyText, Bytes* aesKey, Bytes* tagKey)
{
    if (!HmacSha256(provider, ToBytes(keyText), ToBytes("XecureWeb block cipher"), aesKey) ||
        !HmacSha256(provider, ToBytes(keyText), ToBytes("XecureWeb block tag"), tagKey))
        return false;
    aesKey->resize(kAesKeySize);
    return true;
}

bool ImportAesKey(HCRYPTPROV provider, const Bytes& keyBytes, const BYTE* iv, CKey* key)
{
    struct {
        BLOBHEADER header;
        DWORD size;
        BYTE bytes[kAesKeySize];
    } blob;
    blob.header.bType = PLAINTEXTKEYBLOB;
    blob.header.bVersion = CUR_BLOB_VERSION;
    blob.header.reserved = 0;
    blob.header.aiKeyAlg = CALG_AES_128;
    blob.size = kAesKeySize;
    memcpy(blob.bytes, keyBytes.data(), kAesKeySize);
    const bool ok =
        CryptImportKey(provider, reinterpret_cast<const BYTE*>(&blob), sizeof(blob), 0, 0,
                       key->Out()) &&
        CryptSetKeyParam(key->Get(), KP_IV, iv, 0);
    SecureZeroMemory(&blob, sizeof(blob));
    return ok;
}

bool TagsMatch(const BYTE* a, const BYTE* b)
{
    BYTE difference = 0;
    for (size_t i = 0; i < kTagSize; ++i)
        difference |= a[i] ^ b[i];
    return difference == 0;
}

bool ToBase64(const Bytes& data, std::string* text)
{
    DWORD size = 0;
    const DWORD flags = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;
    if (!CryptBinaryToStringA(data.data(), static_cast<DWORD>(data.size()), flags, nullptr, &size))
        return false;
    std::string out(size, '\0');
    if (!CryptBinaryToStringA(data.data(), static_cast<DWORD>(data.size()), flags, &out[0], &size))
        return false;
    out.resize(size);
    *text = out;
    return true;
}

bool FromBase64(const std::string& text, Bytes* data)
{
    DWORD size = 0;
    if (text.empty() ||
        !CryptStringToBinaryA(text.c_str(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64,
                              nullptr, &size, nullptr, nullptr))
        return false;
    data->assign(size, 0);
    if (!CryptStringToBinaryA(text.c_str(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64,
                              data->data(), &size, nullptr, nullptr))
        return false;
    data->resize(size);
    return true;
}

}  // namespace

XecureBlockResult Xecure_SealBlock(const std::string& keyText, const std::string& plain,
                                   std::string* block)
{
    CProvider provider;
    Bytes aesKey, tagKey;
    if (!provider.Get() || !DeriveKeys(provider.Get(), keyText, &aesKey, &tagKey))
        return XECURE_BLOCK_PLATFORM;
    // A fresh IV each time: the same text never gives the same block twice.
    Bytes sealed(kIvSize);
    if (!CryptGenRandom(provider.Get(), kIvSize, sealed.data()))
        return XECURE_BLOCK_PLATFORM;
    CKey key;
    if (!ImportAesKey(provider.Get(), aesKey, sealed.data(), &key))
        return XECURE_BLOCK_PLATFORM;
    sealed.insert(sealed.end(), plain.begin(), plain.end());
    sealed.resize(sealed.size() + kIvSize);  // room for the padding
    DWORD length = static_cast<DWORD>(plain.size());
    if (!CryptEncrypt(key.Get(), 0, TRUE, 0, sealed.data() + kIvSize, &length,
                      static_cast<DWORD>(sealed.size() - kIvSize)))
        return XECURE_BLOCK_PLATFORM;
    sealed.resize(kIvSize + length);
    Bytes tag;
    if (!HmacSha256(provider.Get(), tagKey, sealed, &tag))
        return XECURE_BLOCK_PLATFORM;
    sealed.insert(sealed.end(), tag.begin(), tag.end());
    return ToBase64(sealed, block) ? XECURE_BLOCK_OK : XECURE_BLOCK_PLATFORM;
}

XecureBlockResult Xecure_OpenBlock(const std::string& keyText, const std::string& block,
                                   std::string* plain)
{
    Bytes sealed;
    // At least the IV, one cipher block and the tag.
    if (!FromBase64(block, &sealed) || sealed.size() < kIvSize + 16 + kTagSize ||
        (sealed.size() - kIvSize - kTagSize) % 16 != 0)
        return XECURE_BLOCK_DAMAGED;
    CProvider provider;
    Bytes aesKey, tagKey;
    if (!provider.Get() || !DeriveKeys(provider.Get(), keyText, &aesKey, &tagKey))
        return XECURE_BLOCK_PLATFORM;
    const Bytes body(sealed.begin(), sealed.end() - kTagSize);
    Bytes tag;
    if (!HmacSha256(provider.Get(), tagKey, body, &tag))
        return XECURE_BLOCK_PLATFORM;
    // Nothing is deciphered before the tag proves the block is ours.
    if (!TagsMatch(tag.data(), sealed.data() + body.size()))
        return XECURE_BLOCK_DAMAGED;
    CKey key;
    if (!ImportAesKey(provider.Get(), aesKey, body.data(), &key))
        return XECURE_BLOCK_PLATFORM;
    Bytes text(body.begin() + kIvSize, body.end());
    DWORD length = static_cast<DWORD>(text.size());
    if (!CryptDecrypt(key.Get(), 0, TRUE, 0, text.data(), &length))
        return XECURE_BLOCK_DAMAGED;
    plain->assign(text.begin(), text.begin() + length);
    return XECURE_BLOCK_OK;
}
