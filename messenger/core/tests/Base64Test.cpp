#include "Base64.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// RFC 4648, section 10.
const struct {
    const char* plain;
    const char* encoded;
} kRfcVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, RfcVectorsEncode)
{
    for (const auto& k : kRfcVectors) {
        const size_t plainLength = strlen(k.plain);
        std::vector<char> out(Base64_EncodedSize(plainLength), '#');
        EXPECT_EQ(strlen(k.encoded) + 1, out.size()) << "size for \"" << k.plain << "\"";
        EXPECT_EQ(strlen(k.encoded) + 1, Base64_EncodeString(k.plain, out.data())) << "\"" << k.plain << "\"";
        EXPECT_STREQ(k.encoded, out.data()) << "\"" << k.plain << "\"";
    }
}

TEST(Base64, RfcVectorsDecode)
{
    for (const auto& k : kRfcVectors) {
        char out[16];
        memset(out, '#', sizeof(out));
        EXPECT_EQ(static_cast<int>(strlen(k.plain)), Base64_Decode(k.encoded, out)) << "\"" << k.encoded << "\"";
        EXPECT_STREQ(k.plain, out) << "\"" << k.encoded << "\"";
    }
}

// Bytes of the upper half must not sign-extend into neighbouring sextets.
TEST(Base64, AllByteValuesRoundTrip)
{
    std::vector<unsigned char> bytes(256);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(255 - i);
    for (size_t length = 0; length <= bytes.size(); length += 37) {
        std::vector<char> text(Base64_EncodedSize(length));
        Base64_Encode(bytes.data(), length, text.data());
        std::vector<char> back(strlen(text.data()) / 4 * 3 + 1);
        ASSERT_EQ(static_cast<int>(length), Base64_Decode(text.data(), back.data())) << "length " << length;
        EXPECT_EQ(0, memcmp(bytes.data(), back.data(), length)) << "length " << length;
        EXPECT_EQ('\0', back[length]) << "length " << length;
    }
}

TEST(Base64, BadInputFailsWithReason)
{
    const struct {
        const char* text;
        const char* log;
    } cases[] = {
        {"Zm9v\nYmFy", "Illegal character '\n' in input file.\n"},
        {"Zm9v YmFy", "Illegal character ' ' in input file.\n"},
        {"Zm9\xb0", "Illegal character '\xb0' in input file.\n"},
        {"Zm9", "Input file incomplete.\n"},
        {"Zm9vY", "Input file incomplete.\n"},
        {"Zg=", "Input file incomplete.\n"},
        {"====", "Illegal character '=' in input file.\n"},
        {"Z===", "Illegal character '=' in input file.\n"},
        {"Zg=a", "Illegal character '=' in input file.\n"},
    };
    for (const auto& k : cases) {
        CLogCapture log;
        char out[16];
        EXPECT_EQ(-1, Base64_Decode(k.text, out)) << "\"" << k.text << "\"";
        EXPECT_EQ(k.log, log.GetText()) << "\"" << k.text << "\"";
    }
}

TEST(Base64, DecodingStopsAfterPaddedGroup)
{
    char out[16];
    EXPECT_EQ(1, Base64_Decode("Zg==Zm9v", out));
    EXPECT_STREQ("f", out);
    EXPECT_EQ(2, Base64_Decode("Zm8=!!!!", out));
    EXPECT_STREQ("fo", out);
}

}  // namespace
