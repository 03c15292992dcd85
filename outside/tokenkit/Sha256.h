// SHA-256 (FIPS 180-4) and HMAC-SHA256 (RFC 2104). Pure computation.
#pragma once

#include <cstddef>
#include <cstdint>

const size_t kSha256Size = 32;

struct Sha256Context {
    uint32_t State[8];
    uint64_t Length;  // bytes hashed so far
    unsigned char Block[64];
};

void Sha256_Init(Sha256Context* context);
void Sha256_Update(Sha256Context* context, const void* bytes, size_t length);
// Writes the 32-byte digest; the context is spent.
void Sha256_Final(Sha256Context* context, unsigned char* digest);

struct HmacSha256Context {
    Sha256Context Inner;
    Sha256Context Outer;
};

void HmacSha256_Init(HmacSha256Context* context, const void* key, size_t keyLength);
void HmacSha256_Update(HmacSha256Context* context, const void* bytes, size_t length);
void HmacSha256_Final(HmacSha256Context* context, unsigned char* mac);
