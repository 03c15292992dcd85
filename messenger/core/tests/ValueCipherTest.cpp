#include "ValueCipher.h"

#include "Base64.h"
#include "Blowfish.h"
#include "LogCapture.h"
#include "MD5.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const char kGuard[] = "GUARD";

// A buffer of exactly `size` bytes followed by a guard that must survive.
class CGuardedBuffer {
public:
    explicit CGuardedBuffer(size_t size) : m_Size(size), m_Bytes(size + sizeof(kGuard), '#')
    {
        memcpy(m_Bytes.data() + size, kGuard, sizeof(kGuard));
    }
    char* Get() { return m_Bytes.data(); }
    bool GuardIntact() const { return memcmp(m_Bytes.data() + m_Size, kGuard, sizeof(kGuard)) == 0; }

private:
    size_t m_Size;
    std::vector<char> m_Bytes;
};

std::string Encrypt(const std::string& text, const char* key)
{
    CGuardedBuffer out(Crypt_EncryptedSize(text.size()));
    EXPECT_EQ(1, Crypt_EncryptValue(out.Get(), text.c_str(), key)) << "length " << text.size();
    EXPECT_TRUE(out.GuardIntact()) << "enciphering " << text.size() << " bytes overran";
    return out.Get();
}

// Decrypt into a buffer of the size callers use: the text's length plus one.
int Decrypt(const std::string& value, const char* key, std::string* text)
{
    CGuardedBuffer out(value.size() + 1);
    const int result = Crypt_DecryptValue(out.Get(), value.c_str(), key);
    EXPECT_TRUE(out.GuardIntact()) << "deciphering \"" << value << "\" overran";
    *text = out.Get();
    return result;
}

std::string Text(size_t length)
{
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += static_cast<char>('!' + (i * 7) % 90);
    return text;
}

const size_t kLengths[] = {0, 1, 3, 7, 8, 9, 15, 16, 17, 23, 24, 25, 31, 32, 33, 100, 4000};

TEST(ValueCipher, RoundTripsAtLengths)
{
    for (const char* key : {static_cast<const char*>(nullptr), "17020815", "a"}) {
        const char* keyName = key ? key : "(built-in)";
        for (size_t length : kLengths) {
            const std::string text = Text(length);
            const std::string value = Encrypt(text, key);
            EXPECT_EQ((length + 16 + 2) / 3 * 4, value.size()) << "length " << length << " key " << keyName;
            std::string back;
            EXPECT_EQ(1, Decrypt(value, key, &back)) << "length " << length << " key " << keyName;
            EXPECT_EQ(text, back) << "length " << length << " key " << keyName;
        }
    }
}

TEST(ValueCipher, HangulTextRoundTrips)
{
    const std::string text = "\xc4\xfb\xc1\xa6 \xbe\xc8\xb3\xe7";  // CP949
    std::string back;
    EXPECT_EQ(1, Decrypt(Encrypt(text, nullptr), nullptr, &back));
    EXPECT_EQ(text, back);
}

// The format, checked with the lower layers: base64 of the text and its
// digest, whole 8-byte blocks enciphered as little-endian words, the tail
// plain.
TEST(ValueCipher, FormatOfEnciphermentAndTail)
{
    for (size_t length : {3, 8, 13}) {
        const std::string text = Text(length);
        const std::string value = Encrypt(text, "format-key");
        std::vector<char> raw(value.size());
        const int size = Base64_Decode(value.c_str(), raw.data());
        ASSERT_EQ(static_cast<int>(length + 16), size) << "length " << length;

        std::vector<unsigned char> expected(text.begin(), text.end());
        expected.resize(length + 16);
        MD5_Digest(expected.data() + length, text.data(), length);

        BlowfishContext context;
        ASSERT_EQ(1, Crypt_BlowfishSetKey("format-key", 10, &context));
        const size_t whole = (length + 16) / 8 * 8;
        for (size_t at = 0; at < whole; at += 8) {
            uint32_t words[2];
            for (int w = 0; w < 2; ++w) {
                const unsigned char* b = reinterpret_cast<const unsigned char*>(raw.data()) + at + 4 * w;
                words[w] = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
            }
            Crypt_BlowfishDecryptBlock(&words[0], &words[1], context.P, context.S);
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(expected[at + i], static_cast<unsigned char>(words[i / 4] >> (8 * (i % 4))))
                    << "length " << length << " byte " << at + i;
        }
        EXPECT_EQ(0, memcmp(expected.data() + whole, raw.data() + whole, length + 16 - whole))
            << "length " << length << ": tail must stay plain";
    }
    // Three characters: 19 bytes, two blocks and a plain tail of 3, 28 characters.
    EXPECT_EQ(28u, Encrypt("abc", nullptr).size());
}

TEST(ValueCipher, ChangedFirstBlockFailsDigest)
{
    const std::string value = Encrypt("abc", nullptr);
    for (size_t at = 0; at < 10; ++at) {
        std::string changed = value;
        changed[at] = changed[at] == 'A' ? 'B' : 'A';
        CLogCapture log;
        std::string back = "unchanged";
        EXPECT_EQ(0, Decrypt(changed, nullptr, &back)) << "character " << at << " of " << changed;
        EXPECT_EQ("", back) << "character " << at;
        EXPECT_NE(std::string::npos, log.GetText().find("digest")) << log.GetText();
    }
}

TEST(ValueCipher, FailuresReturnZero)
{
    const std::string value = Encrypt("secret", "right");
    std::vector<char> noDigest(Base64_EncodedSize(16)), tooShort(Base64_EncodedSize(15));
    Base64_Encode("0123456789abcdef", 16, noDigest.data());
    Base64_Encode("0123456789abcde", 15, tooShort.data());
    const std::string tooLongKey(57, 'k');
    const struct {
        const char* label;
        std::string value;
        const char* key;
    } cases[] = {
        {"wrong key", value, "wrong"},
        {"built-in key on a user-key value", value, nullptr},
        {"empty key", value, ""},
        {"key of 57 characters", value, tooLongKey.c_str()},
        {"empty text", "", "right"},
        {"bad base64", value.substr(0, value.size() - 1) + "!", "right"},
        {"cut base64", value.substr(0, value.size() - 2), "right"},
        {"16 bytes that are no digest", noDigest.data(), "right"},
        {"shorter than a digest", tooShort.data(), "right"},
    };
    for (const auto& k : cases) {
        CLogCapture log;
        std::string back = "unchanged";
        EXPECT_EQ(0, Decrypt(k.value, k.key, &back)) << k.label;
        EXPECT_EQ("", back) << k.label;
        if (!k.value.empty()) {
            EXPECT_NE("", log.GetText()) << k.label << ": the reason belongs in the log";
        }
    }
}

TEST(ValueCipher, EmptyOrOverlongKeyCannotEncipher)
{
    for (const std::string& key : {std::string(), std::string(57, 'k')}) {
        CLogCapture log;
        char out[64] = "unchanged";
        EXPECT_EQ(0, Crypt_EncryptValue(out, "text", key.c_str())) << "key of " << key.size();
        EXPECT_STREQ("", out);
        EXPECT_NE("", log.GetText());
    }
}

}  // namespace
