// Blowfish in ECB mode with the little-endian word order the value cipher
// uses on the wire. Pure computation.
#pragma once

#include <cstddef>
#include <cstdint>

struct BlowfishContext {
    uint32_t P[18];
    uint32_t S[4][256];
};

// Longest key text the schedule cache keeps.
const size_t kBlowfishMaxKeyLength = 56;

void Crypt_BlowfishEncryptBlock(uint32_t* left, uint32_t* right, const uint32_t P[18], const uint32_t S[4][256]);
void Crypt_BlowfishDecryptBlock(uint32_t* left, uint32_t* right, const uint32_t P[18], const uint32_t S[4][256]);

// Fills P and S for the key (length bytes, zero bytes included), from the
// one-entry cache when the key is the last one scheduled. Returns 0 for an empty key or one longer than
// kBlowfishMaxKeyLength, leaving the context untouched; else 1.
int Crypt_BlowfishSetKey(const char* key, size_t length, BlowfishContext* context);

// ECB over every whole 8-byte block, each half read and written least
// significant byte first; a shorter tail is copied unchanged. Output and
// input may be the same buffer. Return 1.
int Crypt_BlowfishEncryptBuffer(void* output, const void* input, size_t length, const uint32_t P[18],
                                const uint32_t S[4][256]);
int Crypt_BlowfishDecryptBuffer(void* output, const void* input, size_t length, const uint32_t P[18],
                                const uint32_t S[4][256]);
