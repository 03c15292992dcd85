#include "MD5.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Hex(const unsigned char* digest)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < 16; ++i) {
        text += digits[digest[i] >> 4];
        text += digits[digest[i] & 15];
    }
    return text;
}

// The test suite of RFC 1321, appendix A.5.
const struct {
    const char* input;
    const char* digest;
} kRfcSuite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(MD5, RfcSuiteInOneCall)
{
    for (const auto& k : kRfcSuite) {
        unsigned char digest[16];
        MD5_Digest(digest, k.input, strlen(k.input));
        EXPECT_EQ(k.digest, Hex(digest)) << "MD5(\"" << k.input << "\")";
    }
}

// Feeding the same bytes in chunks of every size exercises the carry of a
// partial block across updates.
TEST(MD5, RfcSuiteInChunks)
{
    for (const auto& k : kRfcSuite) {
        const size_t length = strlen(k.input);
        for (size_t chunk = 1; chunk <= 65; ++chunk) {
            MD5Context context;
            MD5_Init(&context);
            for (size_t at = 0; at < length; at += chunk)
                MD5_Update(&context, k.input + at, length - at < chunk ? length - at : chunk);
            unsigned char digest[16];
            MD5_Final(digest, &context);
            EXPECT_EQ(k.digest, Hex(digest)) << "MD5(\"" << k.input << "\") in chunks of " << chunk;
        }
    }
}

TEST(MD5, MillionLettersA)
{
    const std::vector<char> block(997, 'a');
    MD5Context context;
    MD5_Init(&context);
    size_t left = 1000000;
    while (left > 0) {
        const size_t chunk = left < block.size() ? left : block.size();
        MD5_Update(&context, block.data(), chunk);
        left -= chunk;
    }
    unsigned char digest[16];
    MD5_Final(digest, &context);
    EXPECT_EQ("7707d6ae4e027c70eea2a935c2296f21", Hex(digest));
    const MD5Context cleared = {};
    EXPECT_EQ(0, memcmp(&cleared, &context, sizeof(context))) << "context not cleared after the final step";
}

TEST(MD5, DigestComparisons)
{
    EXPECT_EQ(16u, MD5_DigestLength());
    unsigned char abc[16], other[16];
    MD5_Digest(abc, "abc", 3);
    MD5_Digest(other, "abd", 3);
    EXPECT_EQ(1, MD5_DigestEqual(abc, abc));
    EXPECT_EQ(0, MD5_DigestEqual(abc, other));
    EXPECT_EQ(0, MD5_CheckDigest("abc", 3, abc));
    EXPECT_EQ(-1, MD5_CheckDigest("abd", 3, abc));
    EXPECT_EQ(-1, MD5_CheckDigest("abc", 2, abc));
}

// A buffer of data, its digest and a terminator.
std::vector<unsigned char> WithTrailingDigest(const std::string& data)
{
    std::vector<unsigned char> buffer(data.begin(), data.end());
    buffer.resize(data.size() + 16);
    MD5_Digest(buffer.data() + data.size(), data.data(), data.size());
    buffer.push_back(0);
    return buffer;
}

TEST(MD5, TrailingDigest)
{
    for (const std::string& data : {std::string("x"), std::string("abc"), std::string(100, 'q')}) {
        std::vector<unsigned char> buffer = WithTrailingDigest(data);
        EXPECT_EQ(0, MD5_CheckTrailingDigest(buffer.data(), buffer.size())) << "data \"" << data << "\"";
        buffer[0] ^= 1;
        EXPECT_EQ(-1, MD5_CheckTrailingDigest(buffer.data(), buffer.size())) << "changed data \"" << data << "\"";
        buffer[0] ^= 1;
        buffer[buffer.size() - 2] ^= 1;
        EXPECT_EQ(-1, MD5_CheckTrailingDigest(buffer.data(), buffer.size())) << "changed digest \"" << data << "\"";
    }
    // Only a digest and a terminator: no data, so never a match, even though
    // the 16 bytes are the digest of the empty text.
    std::vector<unsigned char> empty = WithTrailingDigest("");
    ASSERT_EQ(17u, empty.size());
    EXPECT_EQ(-1, MD5_CheckTrailingDigest(empty.data(), empty.size()));
    EXPECT_EQ(-1, MD5_CheckTrailingDigest(empty.data(), 0));
}

}  // namespace
