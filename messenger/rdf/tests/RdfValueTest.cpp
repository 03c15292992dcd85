#include "RdfParse.h"
#include "rdfvalue.h"

#include "Base64.h"
#include "ValueCipher.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>

namespace {

std::string Enciphered(const char* text, const char* key)
{
    std::string out(Crypt_EncryptedSize(strlen(text)), '\0');
    EXPECT_EQ(1, Crypt_EncryptValue(&out[0], text, key)) << text;
    out.resize(strlen(out.c_str()));
    return out;
}

std::string Base64(const char* text)
{
    std::string out(Base64_EncodedSize(strlen(text)), '\0');
    Base64_EncodeString(text, &out[0]);
    out.resize(strlen(out.c_str()));
    return out;
}

std::string Decoded(const std::string& text)
{
    char* value = RDF_DecodeValue(text.c_str());
    std::string result = value ? value : "(null)";
    RDF_Free(value);
    return result;
}

class RdfValue : public ::testing::Test {
protected:
    void TearDown() override { RDF_SetUserKey(nullptr); }
};

TEST_F(RdfValue, EntitiesAreReplacedOnceAndUnknownOnesStay)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"&lt;b&gt;", "<b>"},
        {"&amp;lt;", "&lt;"},           // once: the result is not decoded again
        {"a&b", "a&b"},                 // a bare '&' of an old file
        {"&amp", "&"},
        {"&AMP;&Quot;&nbsp;", "&\" "},
        {"&ltx&gtx", "<x>x"},
        {"&eacute; &#10;", "&eacute; &#10;"},
        {"x&", "x&"},
        {"\xB1\xE8&amp;\xC3\xB6", "\xB1\xE8&\xC3\xB6"},
        {"&amp;eb;aGk=", "&eb;aGk="},   // a typed "&eb;" is text, not base64
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Decoded(c.text)) << "text: " << c.text;
}

TEST_F(RdfValue, EncipheredAndBase64FormsByPrefixCaseBlind)
{
    std::string builtIn = Enciphered("\xC8\xAB\xB1\xE6\xB5\xBF &lt;", nullptr);
    std::string forUser = Enciphered("secret", "12345678");
    RDF_SetUserKey("12345678");
    struct Case {
        std::string text;
        const char* expected;
    } cases[] = {
        {"&eu1;" + builtIn, "\xC8\xAB\xB1\xE6\xB5\xBF &lt;"},   // deciphered text is final
        {"&EU1;" + builtIn, "\xC8\xAB\xB1\xE6\xB5\xBF &lt;"},
        {"<&eu1;>" + builtIn, "\xC8\xAB\xB1\xE6\xB5\xBF &lt;"},
        {"&eu2;" + forUser, "secret"},
        {"<&Eu2;>" + forUser, "secret"},
        {"&eb;" + Base64("a&amp;b"), "a&amp;b"},
        {"<&eb;>" + Base64("x"), "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Decoded(c.text)) << "text: " << c.text;
}

TEST_F(RdfValue, ValuesThatDoNotDecipherStayAsTheyCame)
{
    std::string forUser = Enciphered("secret", "12345678");
    const std::string stays[] = {
        "&eu1;" + forUser,   // wrong key: the digest fails
        "&eu2;" + forUser,   // no user number yet
        "&eb;!!!notbase64",
        "&eb;",
        "&ex;abc",
    };
    for (const std::string& text : stays)
        EXPECT_EQ(text, Decoded(text)) << "text: " << text;
    RDF_SetUserKey("87654321");
    EXPECT_EQ("&eu2;" + forUser, Decoded("&eu2;" + forUser)) << "another user's number";
}

TEST_F(RdfValue, DecipherReportsFailureWithAnEmptyResult)
{
    std::string good = "&eb;" + Base64("hello");
    std::string buffer(good.size() + 1, 'x');
    EXPECT_EQ(1, RDF_DecipherValue(&buffer[0], good.c_str(), good.size()));
    EXPECT_STREQ("hello", buffer.c_str());
    const char* bad = "&eb;@@@@";
    EXPECT_EQ(0, RDF_DecipherValue(&buffer[0], bad, strlen(bad)));
    EXPECT_STREQ("", buffer.c_str());
    EXPECT_EQ(0, RDF_DecipherValue(&buffer[0], "plain", 5));
    EXPECT_EQ(0, RDF_DecipherValue(&buffer[0], good.c_str(), 3)) << "text longer than the stated length";
    EXPECT_EQ(nullptr, RDF_DecodeValue(nullptr));
}

} // namespace
