// MD5 message digest (RFC 1321). Pure computation, shared by the messenger,
// the upgrader and the upgrade helpers.
#pragma once

#include <cstddef>
#include <cstdint>

struct MD5Context {
    uint32_t State[4];
    uint32_t Count[2];  // bit count, low word first
    unsigned char Buffer[64];
};

void MD5_Init(MD5Context* context);
void MD5_Update(MD5Context* context, const void* bytes, size_t length);
// Writes the 16-byte digest and clears the context.
void MD5_Final(unsigned char* digest, MD5Context* context);

void MD5_Digest(unsigned char* output, const void* bytes, size_t length);
size_t MD5_DigestLength(void);
// 1 when all 16 bytes are equal, else 0.
int MD5_DigestEqual(const unsigned char* first, const unsigned char* second);
// 0 when the digest of the bytes is the expected one, -1 otherwise.
int MD5_CheckDigest(const void* bytes, size_t length, const unsigned char* expected);
// The buffer holds data, its digest and one terminator; length counts the
// terminator. 0 when the digest matches the data, -1 otherwise (also when
// there is no data before the digest).
int MD5_CheckTrailingDigest(const void* buffer, size_t length);
