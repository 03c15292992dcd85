#include "Blowfish.h"

#include "BlowfishTables.h"
#include "ByteOrder.h"

#include <cstring>

namespace {

// The key of the last schedule and its result. Every token and every value
// under the built-in key reuses it, which spares 521 block encipherments.
struct ScheduleCache {
    char Key[kBlowfishMaxKeyLength + 1];
    size_t Length;
    BlowfishContext Context;
};

ScheduleCache g_Cache = {};

uint32_t Round(uint32_t half, const uint32_t S[4][256])
{
    return ((S[0][half >> 24] + S[1][(half >> 16) & 0xff]) ^ S[2][(half >> 8) & 0xff]) + S[3][half & 0xff];
}

typedef void (*BLOCKPROC)(uint32_t*, uint32_t*, const uint32_t*, const uint32_t (*)[256]);

void RunBuffer(BLOCKPROC block, void* output, const void* input, size_t length, const uint32_t P[18],
               const uint32_t S[4][256])
{
    const unsigned char* in = static_cast<const unsigned char*>(input);
    unsigned char* out = static_cast<unsigned char*>(output);
    size_t at = 0;
    for (; at + 8 <= length; at += 8) {
        uint32_t left = ByteOrder_ReadLittle(in + at);
        uint32_t right = ByteOrder_ReadLittle(in + at + 4);
        block(&left, &right, P, S);
        ByteOrder_WriteLittle(out + at, left);
        ByteOrder_WriteLittle(out + at + 4, right);
    }
    memmove(out + at, in + at, length - at);
}

}  // namespace

void Crypt_BlowfishEncryptBlock(uint32_t* left, uint32_t* right, const uint32_t P[18], const uint32_t S[4][256])
{
    uint32_t l = *left, r = *right;
    for (int i = 0; i < 16; i += 2) {
        l ^= P[i];
        r ^= Round(l, S);
        r ^= P[i + 1];
        l ^= Round(r, S);
    }
    *left = r ^ P[17];
    *right = l ^ P[16];
}

void Crypt_BlowfishDecryptBlock(uint32_t* left, uint32_t* right, const uint32_t P[18], const uint32_t S[4][256])
{
    uint32_t l = *left, r = *right;
    for (int i = 17; i > 1; i -= 2) {
        l ^= P[i];
        r ^= Round(l, S);
        r ^= P[i - 1];
        l ^= Round(r, S);
    }
    *left = r ^ P[0];
    *right = l ^ P[1];
}

int Crypt_BlowfishSetKey(const char* key, size_t length, BlowfishContext* context)
{
    if (!key || length == 0 || length > kBlowfishMaxKeyLength)
        return 0;
    if (g_Cache.Length == length && memcmp(g_Cache.Key, key, length) == 0) {
        *context = g_Cache.Context;
        return 1;
    }
    memcpy(context->P, kBlowfishInitialP, sizeof(context->P));
    memcpy(context->S, kBlowfishInitialS, sizeof(context->S));
    size_t next = 0;
    for (int i = 0; i < 18; ++i) {
        uint32_t word = 0;
        for (int j = 0; j < 4; ++j) {
            word = (word << 8) | static_cast<unsigned char>(key[next]);
            next = (next + 1) % length;
        }
        context->P[i] ^= word;
    }
    uint32_t left = 0, right = 0;
    for (int i = 0; i < 18; i += 2) {
        Crypt_BlowfishEncryptBlock(&left, &right, context->P, context->S);
        context->P[i] = left;
        context->P[i + 1] = right;
    }
    for (int box = 0; box < 4; ++box) {
        for (int i = 0; i < 256; i += 2) {
            Crypt_BlowfishEncryptBlock(&left, &right, context->P, context->S);
            context->S[box][i] = left;
            context->S[box][i + 1] = right;
        }
    }
    memcpy(g_Cache.Key, key, length);
    g_Cache.Key[length] = '\0';
    g_Cache.Length = length;
    g_Cache.Context = *context;
    return 1;
}

int Crypt_BlowfishEncryptBuffer(void* output, const void* input, size_t length, const uint32_t P[18],
                                const uint32_t S[4][256])
{
    RunBuffer(Crypt_BlowfishEncryptBlock, output, input, length, P, S);
    return 1;
}

int Crypt_BlowfishDecryptBuffer(void* output, const void* input, size_t length, const uint32_t P[18],
                                const uint32_t S[4][256])
{
    RunBuffer(Crypt_BlowfishDecryptBlock, output, input, length, P, S);
    return 1;
}
