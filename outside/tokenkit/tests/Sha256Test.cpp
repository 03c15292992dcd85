#include "Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string HexOf(const unsigned char* bytes, size_t length)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text;
}

// FIPS 180-2 appendix B, and the block-boundary lengths around padding.
TEST(Sha256, StandardVectors)
{
    const struct {
        const char* name;
        std::string message;
        const char* digest;
    } cases[] = {
        {"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"two blocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"a million a", std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        unsigned char digest[kSha256Size];
        Sha256Context context;
        Sha256_Init(&context);
        Sha256_Update(&context, c.message.data(), c.message.size());
        Sha256_Final(&context, digest);
        EXPECT_EQ(c.digest, HexOf(digest, sizeof(digest))) << c.name;
    }
}

// Feeding in chunks must match one call, whatever the split.
TEST(Sha256, ChunksMatchWhole)
{
    std::string message;
    for (int i = 0; i < 200; ++i)
        message += static_cast<char>(i * 7);
    unsigned char whole[kSha256Size];
    Sha256Context context;
    Sha256_Init(&context);
    Sha256_Update(&context, message.data(), message.size());
    Sha256_Final(&context, whole);
    for (size_t split : {1u, 55u, 56u, 63u, 64u, 65u, 128u, 199u}) {
        unsigned char chunks[kSha256Size];
        Sha256_Init(&context);
        Sha256_Update(&context, message.data(), split);
        Sha256_Update(&context, message.data() + split, message.size() - split);
        Sha256_Final(&context, chunks);
        EXPECT_EQ(HexOf(whole, kSha256Size), HexOf(chunks, kSha256Size)) << "split at " << split;
    }
}

// RFC 4231 test cases 1, 2 and 6 (a key longer than a block).
TEST(Sha256, HmacVectors)
{
    const struct {
        const char* name;
        std::string key;
        std::string data;
        const char* mac;
    } cases[] = {
        {"case 1", std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"case 2", "Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {"case 6", std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const auto& c : cases) {
        unsigned char mac[kSha256Size];
        HmacSha256Context context;
        HmacSha256_Init(&context, c.key.data(), c.key.size());
        HmacSha256_Update(&context, c.data.data(), c.data.size());
        HmacSha256_Final(&context, mac);
        EXPECT_EQ(c.mac, HexOf(mac, sizeof(mac))) << c.name;
    }
}

}  // namespace
