#include "Sha256.h"

#include <cstring>

namespace {

const uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

inline uint32_t RotateRight(uint32_t value, int count)
{
    return (value >> count) | (value << (32 - count));
}

void Compress(uint32_t* state, const unsigned char* block)
{
    uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
        w[i] = static_cast<uint32_t>(block[i * 4]) << 24 | static_cast<uint32_t>(block[i * 4 + 1]) << 16 |
               static_cast<uint32_t>(block[i * 4 + 2]) << 8 | block[i * 4 + 3];
    }
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t s1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
        const uint32_t choice = (e & f) ^ (~e & g);
        const uint32_t t1 = h + s1 + choice + kRoundConstants[i] + w[i];
        const uint32_t s0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
        const uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const uint32_t t2 = s0 + majority;
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

const size_t kBlockSize = 64;

}  // namespace

void Sha256_Init(Sha256Context* context)
{
    static const uint32_t kInitial[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    memcpy(context->State, kInitial, sizeof(kInitial));
    context->Length = 0;
}

void Sha256_Update(Sha256Context* context, const void* bytes, size_t length)
{
    const unsigned char* input = static_cast<const unsigned char*>(bytes);
    size_t used = static_cast<size_t>(context->Length % kBlockSize);
    context->Length += length;
    while (length > 0) {
        const size_t take = length < kBlockSize - used ? length : kBlockSize - used;
        memcpy(context->Block + used, input, take);
        used += take;
        input += take;
        length -= take;
        if (used == kBlockSize) {
            Compress(context->State, context->Block);
            used = 0;
        }
    }
}

void Sha256_Final(Sha256Context* context, unsigned char* digest)
{
    const uint64_t bits = context->Length * 8;
    static const unsigned char kPadding[kBlockSize] = {0x80};
    const size_t used = static_cast<size_t>(context->Length % kBlockSize);
    Sha256_Update(context, kPadding, used < 56 ? 56 - used : 120 - used);
    unsigned char lengthBytes[8];
    for (int i = 0; i < 8; ++i)
        lengthBytes[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    Sha256_Update(context, lengthBytes, sizeof(lengthBytes));
    for (int i = 0; i < 8; ++i) {
        digest[i * 4] = static_cast<unsigned char>(context->State[i] >> 24);
        digest[i * 4 + 1] = static_cast<unsigned char>(context->State[i] >> 16);
        digest[i * 4 + 2] = static_cast<unsigned char>(context->State[i] >> 8);
        digest[i * 4 + 3] = static_cast<unsigned char>(context->State[i]);
    }
}

void HmacSha256_Init(HmacSha256Context* context, const void* key, size_t keyLength)
{
    unsigned char block[kBlockSize] = {};
    if (keyLength > kBlockSize) {
        Sha256Context keyHash;
        Sha256_Init(&keyHash);
        Sha256_Update(&keyHash, key, keyLength);
        Sha256_Final(&keyHash, block);
    } else if (keyLength > 0) {
        memcpy(block, key, keyLength);
    }
    unsigned char pad[kBlockSize];
    for (size_t i = 0; i < kBlockSize; ++i)
        pad[i] = block[i] ^ 0x36;
    Sha256_Init(&context->Inner);
    Sha256_Update(&context->Inner, pad, kBlockSize);
    for (size_t i = 0; i < kBlockSize; ++i)
        pad[i] = block[i] ^ 0x5c;
    Sha256_Init(&context->Outer);
    Sha256_Update(&context->Outer, pad, kBlockSize);
}

void HmacSha256_Update(HmacSha256Context* context, const void* bytes, size_t length)
{
    Sha256_Update(&context->Inner, bytes, length);
}

void HmacSha256_Final(HmacSha256Context* context, unsigned char* mac)
{
    unsigned char inner[kSha256Size];
    Sha256_Final(&context->Inner, inner);
    Sha256_Update(&context->Outer, inner, sizeof(inner));
    Sha256_Final(&context->Outer, mac);
}
