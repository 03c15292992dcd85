#include "Blowfish.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> FromHex(const std::string& hex)
{
    std::vector<unsigned char> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

uint32_t BigEndianWord(const std::vector<unsigned char>& bytes, size_t at)
{
    return (static_cast<uint32_t>(bytes[at]) << 24) | (static_cast<uint32_t>(bytes[at + 1]) << 16) |
           (static_cast<uint32_t>(bytes[at + 2]) << 8) | bytes[at + 3];
}

// The published vectors read each block as two big-endian words; the
// buffer functions read little-endian words, so the same block lies in the
// buffer with each word's bytes reversed.
std::vector<unsigned char> SwapWords(std::vector<unsigned char> bytes)
{
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        std::swap(bytes[at], bytes[at + 3]);
        std::swap(bytes[at + 1], bytes[at + 2]);
    }
    return bytes;
}

struct Vector {
    const char* key;
    const char* clear;
    const char* cipher;
};

// Eric Young's Blowfish ECB test vectors (key, clear text, cipher text).
const Vector kEcbVectors[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
    {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
    {"07A1133E4A0B2686", "0248D43806F67172", "1730E5778BEA1DA4"},
    {"3849674C2602319E", "51454B582DDF440A", "A25E7856CF2651EB"},
    {"04B915BA43FEB5B6", "42FD443059577FA2", "353882B109CE8F1A"},
    {"0113B970FD34F2CE", "059B5E0851CF143A", "48F4D0884C379918"},
    {"0170F175468FB5E6", "0756D8E0774761D2", "432193B78951FC98"},
    {"43297FAD38E373FE", "762514B829BF486A", "13F04154D69D1AE5"},
    {"07A7137045DA2A16", "3BDD119049372802", "2EEDDA93FFD39C79"},
    {"04689104C2FD3B2F", "26955F6835AF609A", "D887E0393C2DA6E3"},
    {"37D06BB516CB7546", "164D5E404F275232", "5F99D04F5B163969"},
    {"1F08260D1AC2465E", "6B056E18759F5CCA", "4A057A3B24D3977B"},
    {"584023641ABA6176", "004BD6EF09176062", "452031C1E4FADA8E"},
    {"025816164629B007", "480D39006EE762F2", "7555AE39F59B87BD"},
    {"49793EBC79B3258F", "437540C8698F3CFA", "53C55F9CB49FC019"},
    {"4FB05E1515AB73A7", "072D43A077075292", "7A8E7BFA937E89A3"},
    {"49E95D6D4CA229BF", "02FE55778117F12A", "CF9C5D7A4986ADB5"},
    {"018310DC409B26D6", "1D9D5C5018F728C2", "D1ABB290658BC778"},
    {"1C587F1C13924FEF", "305532286D6F295A", "55CB3774D13EF201"},
    {"0101010101010101", "0123456789ABCDEF", "FA34EC4847B268B2"},
    {"1F1F1F1F0E0E0E0E", "0123456789ABCDEF", "A790795108EA3CAE"},
    {"E0FEE0FEF1FEF1FE", "0123456789ABCDEF", "C39E072D9FAC631D"},
    {"0000000000000000", "FFFFFFFFFFFFFFFF", "014933E0CDAFF6E4"},
    {"FFFFFFFFFFFFFFFF", "0000000000000000", "F21E9A77B71C49BC"},
    {"0123456789ABCDEF", "0000000000000000", "245946885754369A"},
    {"FEDCBA9876543210", "FFFFFFFFFFFFFFFF", "6B5C5A9C5D9E0A5A"},
};

// Eric Young's variable key length vectors: the first n bytes of one key
// (n = 1 to 24) on the clear text FEDCBA9876543210.
const char kLongKey[] = "F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677";
const char* const kKeyLengthCiphers[] = {
    "F9AD597C49DB005E", "E91D21C1D961A6D6", "E9C2B70A1BC65CF3", "BE1E639408640F05", "B39E44481BDB1E6E",
    "9457AA83B1928C0D", "8BB77032F960629D", "E87A244E2CC85E82", "15750E7A4F4EC577", "122BA70B3AB64AE0",
    "3A833C9AFFC537F6", "9409DA87A90F6BF2", "884F80625060B8B4", "1F85031C19E11968", "79D9373A714CA34F",
    "93142887EE3BE15C", "03429E838CE2D14B", "A4299E27469FF67B", "AFD5AED1C1BC96A8", "10851C0E3858DA9F",
    "E6F51ED79B9DB21F", "64A6E14AFD36B46F", "80C7D7D45A5479AD", "05044B62FA52D080",
};

BlowfishContext Schedule(const std::vector<unsigned char>& key)
{
    BlowfishContext context;
    EXPECT_EQ(1, Crypt_BlowfishSetKey(reinterpret_cast<const char*>(key.data()), key.size(), &context));
    return context;
}

void CheckBlockWords(const std::vector<unsigned char>& key, const char* clearHex, const char* cipherHex,
                     const std::string& label)
{
    const BlowfishContext context = Schedule(key);
    const std::vector<unsigned char> clear = FromHex(clearHex), cipher = FromHex(cipherHex);
    uint32_t left = BigEndianWord(clear, 0), right = BigEndianWord(clear, 4);
    Crypt_BlowfishEncryptBlock(&left, &right, context.P, context.S);
    EXPECT_EQ(BigEndianWord(cipher, 0), left) << label;
    EXPECT_EQ(BigEndianWord(cipher, 4), right) << label;
    Crypt_BlowfishDecryptBlock(&left, &right, context.P, context.S);
    EXPECT_EQ(BigEndianWord(clear, 0), left) << label << " deciphered";
    EXPECT_EQ(BigEndianWord(clear, 4), right) << label << " deciphered";
}

TEST(Blowfish, EcbVectorsOnRawWords)
{
    for (const Vector& v : kEcbVectors)
        CheckBlockWords(FromHex(v.key), v.clear, v.cipher,
                        std::string("key ") + v.key + " clear " + v.clear + " cipher " + v.cipher);
}

TEST(Blowfish, VariableKeyLengthVectors)
{
    const std::vector<unsigned char> longKey = FromHex(kLongKey);
    for (size_t n = 1; n <= 24; ++n) {
        const std::vector<unsigned char> key(longKey.begin(), longKey.begin() + n);
        CheckBlockWords(key, "FEDCBA9876543210", kKeyLengthCiphers[n - 1], "key length " + std::to_string(n));
    }
}

TEST(Blowfish, EcbVectorsThroughLittleEndianBuffer)
{
    for (const Vector& v : kEcbVectors) {
        const BlowfishContext context = Schedule(FromHex(v.key));
        const std::vector<unsigned char> clear = SwapWords(FromHex(v.clear));
        const std::vector<unsigned char> cipher = SwapWords(FromHex(v.cipher));
        std::vector<unsigned char> out(8);
        EXPECT_EQ(1, Crypt_BlowfishEncryptBuffer(out.data(), clear.data(), 8, context.P, context.S));
        EXPECT_EQ(cipher, out) << "key " << v.key << " clear " << v.clear;
        EXPECT_EQ(1, Crypt_BlowfishDecryptBuffer(out.data(), out.data(), 8, context.P, context.S));
        EXPECT_EQ(clear, out) << "key " << v.key << " deciphered in place";
    }
}

// Whole blocks are enciphered, each on its own (ECB); the tail stays plain.
TEST(Blowfish, BufferBlocksAndTail)
{
    const Vector& v = kEcbVectors[6];
    const BlowfishContext context = Schedule(FromHex(v.key));
    const std::vector<unsigned char> block = SwapWords(FromHex(v.clear));
    const std::vector<unsigned char> cipher = SwapWords(FromHex(v.cipher));
    for (size_t tail = 0; tail < 8; ++tail) {
        std::vector<unsigned char> in(block);
        in.insert(in.end(), block.begin(), block.end());
        for (size_t i = 0; i < tail; ++i)
            in.push_back(static_cast<unsigned char>(0xA0 + i));
        std::vector<unsigned char> out(in.size());
        Crypt_BlowfishEncryptBuffer(out.data(), in.data(), in.size(), context.P, context.S);
        std::vector<unsigned char> expected(cipher);
        expected.insert(expected.end(), cipher.begin(), cipher.end());
        expected.insert(expected.end(), in.begin() + 16, in.end());
        EXPECT_EQ(expected, out) << "tail of " << tail << " bytes";
    }
    // Shorter than a block: copied unchanged.
    const unsigned char shortIn[5] = {1, 2, 3, 4, 5};
    unsigned char shortOut[5] = {};
    Crypt_BlowfishEncryptBuffer(shortOut, shortIn, 5, context.P, context.S);
    EXPECT_EQ(0, memcmp(shortIn, shortOut, 5));
}

TEST(Blowfish, KeyLengthLimits)
{
    BlowfishContext context;
    memset(&context, 0x5A, sizeof(context));
    const std::string key57(57, 'k');
    EXPECT_EQ(0, Crypt_BlowfishSetKey("", 0, &context));
    EXPECT_EQ(0, Crypt_BlowfishSetKey(key57.c_str(), 57, &context));
    EXPECT_EQ(0, Crypt_BlowfishSetKey(nullptr, 4, &context));
    EXPECT_EQ(0x5A5A5A5Au, context.P[0]) << "a refused key must leave the context alone";
    EXPECT_EQ(1, Crypt_BlowfishSetKey(key57.c_str(), 56, &context));
}

TEST(Blowfish, CacheMatchesWholeKey)
{
    BlowfishContext abc, abcd, again;
    ASSERT_EQ(1, Crypt_BlowfishSetKey("abc", 3, &abc));
    ASSERT_EQ(1, Crypt_BlowfishSetKey("abcd", 4, &abcd));
    ASSERT_EQ(1, Crypt_BlowfishSetKey("abc", 3, &again));
    EXPECT_EQ(0, memcmp(&abc, &again, sizeof(abc))) << "\"abc\" after \"abcd\" must be scheduled anew";
    EXPECT_NE(0, memcmp(&abcd, &again, sizeof(abc)));
    // A key whose first bytes are the cached one's, but longer.
    ASSERT_EQ(1, Crypt_BlowfishSetKey("abcde", 5, &again));
    EXPECT_NE(0, memcmp(&abc, &again, sizeof(abc)));
    // Key bytes after a zero byte count too.
    BlowfishContext first, second;
    ASSERT_EQ(1, Crypt_BlowfishSetKey("ab\0c", 4, &first));
    ASSERT_EQ(1, Crypt_BlowfishSetKey("ab\0d", 4, &second));
    EXPECT_NE(0, memcmp(&first, &second, sizeof(first)));
}

}  // namespace
