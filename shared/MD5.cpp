#include "MD5.h"
#include "ByteOrder.h"

#include <cstring>

namespace {

const size_t kDigestLength = 16;

// floor(|sin(i + 1)| * 2^32)
const uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee,
    0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be,
    0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa,
    0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
    0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c,
    0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05,
    0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039,
    0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1,
    0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

const int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

uint32_t RotateLeft(uint32_t value, int count)
{
    return (value << count) | (value >> (32 - count));
}

void Transform(uint32_t state[4], const unsigned char block[64])
{
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = ByteOrder_ReadLittle(block + 4 * i);
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        uint32_t f;
        int word;
        switch (round) {
        case 0: f = (b & c) | (~b & d); word = i; break;
        case 1: f = (b & d) | (c & ~d); word = (5 * i + 1) % 16; break;
        case 2: f = b ^ c ^ d; word = (3 * i + 5) % 16; break;
        default: f = c ^ (b | ~d); word = (7 * i) % 16; break;
        }
        const uint32_t next = b + RotateLeft(a + f + x[word] + kSine[i], kShift[round][i % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    memset(x, 0, sizeof(x));
}

}  // namespace

void MD5_Init(MD5Context* context)
{
    context->Count[0] = context->Count[1] = 0;
    context->State[0] = 0x67452301;
    context->State[1] = 0xefcdab89;
    context->State[2] = 0x98badcfe;
    context->State[3] = 0x10325476;
}

void MD5_Update(MD5Context* context, const void* bytes, size_t length)
{
    const unsigned char* input = static_cast<const unsigned char*>(bytes);
    size_t index = (context->Count[0] >> 3) & 0x3f;
    // 64-bit bit count: lengths of size_t may exceed what fits in the low word.
    uint64_t bits = (static_cast<uint64_t>(context->Count[1]) << 32) | context->Count[0];
    bits += static_cast<uint64_t>(length) << 3;
    context->Count[0] = static_cast<uint32_t>(bits);
    context->Count[1] = static_cast<uint32_t>(bits >> 32);

    const size_t room = 64 - index;
    size_t done = 0;
    if (length >= room) {
        memcpy(context->Buffer + index, input, room);
        Transform(context->State, context->Buffer);
        for (done = room; done + 63 < length; done += 64)
            Transform(context->State, input + done);
        index = 0;
    }
    memcpy(context->Buffer + index, input + done, length - done);
}

void MD5_Final(unsigned char* digest, MD5Context* context)
{
    unsigned char bits[8];
    ByteOrder_WriteLittle(bits, context->Count[0]);
    ByteOrder_WriteLittle(bits + 4, context->Count[1]);
    static const unsigned char padding[64] = {0x80};
    const size_t index = (context->Count[0] >> 3) & 0x3f;
    MD5_Update(context, padding, index < 56 ? 56 - index : 120 - index);
    MD5_Update(context, bits, 8);
    for (int i = 0; i < 4; ++i)
        ByteOrder_WriteLittle(digest + 4 * i, context->State[i]);
    memset(context, 0, sizeof(*context));
}

void MD5_Digest(unsigned char* output, const void* bytes, size_t length)
{
    MD5Context context;
    MD5_Init(&context);
    MD5_Update(&context, bytes, length);
    MD5_Final(output, &context);
}

size_t MD5_DigestLength(void)
{
    return kDigestLength;
}

int MD5_DigestEqual(const unsigned char* first, const unsigned char* second)
{
    return memcmp(first, second, kDigestLength) == 0 ? 1 : 0;
}

int MD5_CheckDigest(const void* bytes, size_t length, const unsigned char* expected)
{
    unsigned char digest[kDigestLength];
    MD5_Digest(digest, bytes, length);
    return MD5_DigestEqual(digest, expected) ? 0 : -1;
}

int MD5_CheckTrailingDigest(const void* buffer, size_t length)
{
    if (length <= kDigestLength + 1)
        return -1;
    const size_t dataLength = length - 1 - kDigestLength;
    const unsigned char* bytes = static_cast<const unsigned char*>(buffer);
    return MD5_CheckDigest(bytes, dataLength, bytes + dataLength);
}
