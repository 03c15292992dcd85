#include "Base64Url.h"
#include "TokenCodec.h"
#include "TokenKit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kSecret = kTokenKitDefaultSecret;
const unsigned char kNonce[kTokenNonceSize] = {1, 2, 3, 4, 5, 6, 7, 8};

// Made with the Python recipe in TokenKit.h, not with this code: whoever
// follows the documented format issues texts the library opens.
TEST(TokenCodec, MatchesTheDocumentedFormat)
{
    const std::string session = "Set-Cookie: TM_ID=alice; path=/\r\nSet-Cookie: TM_KELONAME=Alice; path=/\r\n";
    const char* sealed =
        "AVMBAgMEBQYHCAM5SMRMLr1QujeGBRi6xyJTwMh3srL2Pp_vvsNDsqLViHfPpbbG3cHKfnMyTsRicSuIyz1SjTyjRMvZ8fjj5gI92BsD4DU4"
        "9LpNHuGp7c2xFsgZIiXMEuw";
    EXPECT_EQ(sealed, Token_Seal(kSecret, kTokenSession, kNonce, session));
    std::string payload;
    ASSERT_EQ(1, Token_Open(kSecret, kTokenSession, sealed, &payload));
    EXPECT_EQ(session, payload);

    const unsigned char allOnes[kTokenNonceSize] = {255, 255, 255, 255, 255, 255, 255, 255};
    const char* timeKey = "AVT__________x38xv-LK6K9WAGiVfQgoOYVdBExelOVj2bF";
    EXPECT_EQ(timeKey, Token_MakeTimeKey(kSecret, allOnes, 1766000000u));
    unsigned int seconds = 0;
    ASSERT_EQ(1, Token_ReadTimeKey(kSecret, timeKey, &seconds));
    EXPECT_EQ(1766000000u, seconds);
}

// Payloads around the 32-byte keystream blocks, with every byte value.
TEST(TokenCodec, RoundTripsEveryLength)
{
    for (size_t length = 0; length <= 100; ++length) {
        std::string payload;
        for (size_t i = 0; i < length; ++i)
            payload += static_cast<char>((i * 37 + length) & 0xFF);
        const std::string sealed = Token_Seal(kSecret, kTokenCookies, kNonce, payload);
        EXPECT_EQ(std::string::npos, sealed.find_first_not_of(
                                         "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"))
            << "length " << length << ": " << sealed;
        std::string back;
        ASSERT_EQ(1, Token_Open(kSecret, kTokenCookies, sealed.c_str(), &back)) << "length " << length;
        EXPECT_EQ(payload, back) << "length " << length;
    }
}

TEST(TokenCodec, RefusesWrongSecretAndPurpose)
{
    const std::string sealed = Token_Seal(kSecret, kTokenSession, kNonce, "TM_ID=alice");
    const struct {
        const char* name;
        std::string secret;
        int purpose;
    } cases[] = {
        {"other secret", "another secret", kTokenSession},
        {"secret one byte shorter", kSecret.substr(0, kSecret.size() - 1), kTokenSession},
        {"empty secret", "", kTokenSession},
        {"time key purpose", kSecret, kTokenTime},
        {"cookie purpose", kSecret, kTokenCookies},
    };
    for (const auto& c : cases) {
        std::string payload = "left over";
        EXPECT_EQ(0, Token_Open(c.secret, c.purpose, sealed.c_str(), &payload)) << c.name;
        EXPECT_EQ("", payload) << c.name;
    }
}

TEST(TokenCodec, RefusesDamagedTexts)
{
    const std::string sealed = Token_Seal(kSecret, kTokenSession, kNonce, "Set-Cookie: TM_ID=alice;\r\n");
    std::string payload;
    // Every single character changed, in nonce, body and tag alike.
    for (size_t i = 0; i < sealed.size(); ++i) {
        std::string damaged = sealed;
        damaged[i] = damaged[i] == 'A' ? 'B' : 'A';
        EXPECT_EQ(0, Token_Open(kSecret, kTokenSession, damaged.c_str(), &payload)) << "character " << i;
    }
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"cut by one", sealed.substr(0, sealed.size() - 1)},
        {"cut to the header", sealed.substr(0, 14)},
        {"one more character", sealed + "A"},
        {"padding", sealed + "="},
        {"standard alphabet", sealed + "+/"},
        {"line break", sealed.substr(0, 10) + "\r\n" + sealed.substr(10)},
        {"space", " " + sealed},
        {"empty", ""},
        {"other version byte", "Ag" + sealed.substr(2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(0, Token_Open(kSecret, kTokenSession, c.text.c_str(), &payload)) << c.name;
    EXPECT_EQ(0, Token_Open(kSecret, kTokenSession, nullptr, &payload)) << "null";
}

TEST(TokenCodec, TimeKeysHoldPlainSeconds)
{
    for (unsigned int seconds : {0u, 1u, 59u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        const std::string key = Token_MakeTimeKey(kSecret, kNonce, seconds);
        EXPECT_LT(key.size(), static_cast<size_t>(TOKENKIT_KEY_SIZE)) << seconds;
        unsigned int back = 12345;
        ASSERT_EQ(1, Token_ReadTimeKey(kSecret, key.c_str(), &back)) << seconds;
        EXPECT_EQ(seconds, back);
    }
    // Sealed correctly but not a time a key can carry.
    for (const char* digits : {"", "-1", "+5", " 5", "12a", "4294967296", "99999999999", "1.5"}) {
        const std::string key = Token_Seal(kSecret, kTokenTime, kNonce, digits);
        unsigned int back = 12345;
        EXPECT_EQ(0, Token_ReadTimeKey(kSecret, key.c_str(), &back)) << "\"" << digits << "\"";
        EXPECT_EQ(12345u, back) << "\"" << digits << "\"";
    }
}

TEST(Base64Url, EncodesWithoutPadding)
{
    const struct {
        std::string bytes;
        const char* text;
    } cases[] = {
        {"", ""}, {"f", "Zg"}, {"fo", "Zm8"}, {"foo", "Zm9v"}, {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"},
        {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf", "-_-_"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, Base64Url_Encode(c.bytes)) << c.text;
        std::string back;
        EXPECT_EQ(1, Base64Url_Decode(c.text, &back)) << c.text;
        EXPECT_EQ(c.bytes, back) << c.text;
    }
    // Other spellings of the same bytes are refused.
    for (const char* text : {"Zh", "Zm9", "Zm9vYmE=", "Z", "Zm9vY", "+/+/"}) {
        std::string back;
        EXPECT_EQ(0, Base64Url_Decode(text, &back)) << text;
    }
}

}  // namespace
