#include "rdftext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// EUC-KR: "가" is B0 A1, "각" is B0 A2. E1 and C1 are the Latin-1 pair
// of a-acute that a locale-aware upper-casing would fold together.
struct MatchCase {
    const char* a;
    const char* b;
    int startsWithAB;
    int endsWithAB;
    int substringBA;
};

const MatchCase kMatchCases[] = {
    {"<RDF>", "<rdf>rest", 1, 0, 0},
    {"abc", "ABC", 1, 1, 1},
    {"abcd", "abc", 0, 0, 1},
    {"", "anything", 1, 1, 0},
    {"x", "", 0, 0, 1},
    {".MCF", "file:list.mcf", 0, 1, 0},
    {"\xB0\xA1", "\xB0\xA1\xB3\xAA", 1, 0, 0},
    {"\xB3\xAA", "\xB0\xA1\xB3\xAA", 0, 1, 0},
    {"\xB0\xA2", "\xB0\xA1 id", 0, 0, 0},
    {"\xE1", "\xC1", 0, 0, 0},
    {"nc:", "NC:\xB0\xA1", 1, 0, 0},
};

TEST(RdfText, PrefixSuffixAndSubstringTests)
{
    for (const MatchCase& c : kMatchCases) {
        SCOPED_TRACE(std::string("a=\"") + c.a + "\" b=\"" + c.b + "\"");
        EXPECT_EQ(c.startsWithAB, startsWith(c.a, c.b));
        EXPECT_EQ(c.endsWithAB, RDF_EndsWith(c.a, c.b));
        EXPECT_EQ(c.substringBA, RDF_Substring(c.a, c.b)) << "pattern b in text a";
    }
    EXPECT_EQ(1, RDF_Substring("pmtp:///\xB0\xA1Kim@Host", "kim@HOST"));
    EXPECT_EQ(0, startsWith(nullptr, "x"));
    EXPECT_EQ(0, RDF_EndsWith("x", nullptr));
    EXPECT_EQ(0, RDF_Substring(nullptr, ""));
}

struct CompareCase {
    const char* a;
    const char* b;
    int sign;          // of RDF_CaseCompare(a, b)
    uint32_t length;   // for PL_strncasecmp
    int nSign;
};

const CompareCase kCompareCases[] = {
    {"Buddy", "bUDDY", 0, 10, 0},
    {"abc", "abd", -1, 3, -1},
    {"abc", "abd", -1, 2, 0},
    {"abc", "ab", 1, 3, 1},
    {"ab", "abc", -1, 3, -1},
    {"", "", 0, 5, 0},
    // High bytes compare unsigned and unfolded: above every ASCII letter.
    {"\xB0\xA1", "\xB0\xA2", -1, 2, -1},
    {"\xB0\xA1", "ZZ", 1, 2, 1},
    {"\xE1", "\xC1", 1, 1, 1},
    // Folding is to upper case, so '[' (between 'Z' and 'a') sorts after letters.
    {"[", "a", 1, 1, 1},
};

TEST(RdfText, CaseBlindComparisons)
{
    for (const CompareCase& c : kCompareCases) {
        SCOPED_TRACE(std::string("a=\"") + c.a + "\" b=\"" + c.b + "\" length " + std::to_string(c.length));
        EXPECT_EQ(c.sign, Sign(RDF_CaseCompare(c.a, c.b)));
        EXPECT_EQ(-c.sign, Sign(RDF_CaseCompare(c.b, c.a)));
        EXPECT_EQ(c.nSign, Sign(PL_strncasecmp(c.a, c.b, c.length)));
    }
    EXPECT_EQ(1, RDF_CaseCompare("abc", "ab")) << "a prefix gives exactly 1";
    EXPECT_EQ(-1, RDF_CaseCompare("ab", "abc")) << "a prefix gives exactly -1";
    EXPECT_EQ(0, RDF_CaseCompare(nullptr, ""));
}

TEST(RdfText, NullTextsOfTheNsprNamedHelpers)
{
    const char* text = "abc";
    EXPECT_EQ(0, PL_strncasecmp(nullptr, nullptr, 3));
    EXPECT_EQ(-1, PL_strncasecmp(nullptr, text, 3));
    EXPECT_EQ(1, PL_strncasecmp(text, nullptr, 3));

    char buffer[16] = "ab";
    EXPECT_EQ(buffer, PL_strcat(buffer, nullptr));
    EXPECT_STREQ("ab", buffer);
    EXPECT_EQ(buffer, PL_strcat(buffer, "\xB0\xA1"));
    EXPECT_STREQ("ab\xB0\xA1", buffer);
    EXPECT_EQ(nullptr, PL_strcat(nullptr, "x"));
}

struct IdCase {
    const char* text;
    const char* beforeHash;  // null when none
    ptrdiff_t firstHash;
    ptrdiff_t lastHash;
    int separator;
};

const IdCase kIdCases[] = {
    {"http://host/list#ResultList", "http://host/list", 16, 16, 0},
    {"a#b#c", "a", 1, 3, 0},
    {"plain", "plain", -1, -1, 0},
    {"#top", nullptr, 0, 0, 0},
    {"", "", -1, -1, 0},
    {"Separator12", "Separator12", -1, -1, 1},
    {"NC:SEPARATOR#3", "NC:SEPARATOR", 12, 12, 1},
    {"nc:separ", "nc:separ", -1, -1, 0},
    {"\xB0\xA1#\xB0\xA2", "\xB0\xA1", 2, 2, 0},
};

TEST(RdfText, IdPartsAndSeparators)
{
    for (const IdCase& c : kIdCases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        char* before = RDF_IdBeforeHash(c.text);
        if (c.beforeHash)
            EXPECT_STREQ(c.beforeHash, before);
        else
            EXPECT_EQ(nullptr, before);
        RDF_Free(before);
        EXPECT_EQ(c.firstHash, RDF_CharIndex(c.text, '#'));
        EXPECT_EQ(c.lastHash, RDF_LastCharIndex(c.text, '#'));
        EXPECT_EQ(c.separator, RDF_IsSeparator(c.text));
    }
    EXPECT_EQ(-1, RDF_CharIndex("abc", '\0')) << "the terminator is not a character of the text";
    EXPECT_EQ(-1, RDF_CharIndex(nullptr, 'a'));
}

TEST(RdfText, AllocationAndCopies)
{
    unsigned char* block = static_cast<unsigned char*>(RDF_Alloc(64));
    ASSERT_NE(nullptr, block);
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(0, block[i]) << "byte " << i;
    RDF_Free(block);
    RDF_Free(nullptr);

    char* empty = RDF_CopyString(nullptr);
    ASSERT_NE(nullptr, empty);
    EXPECT_STREQ("", empty);
    RDF_Free(empty);
    const char* korean = "\xB1\xE8\xC3\xB6\xBC\xF6";
    char* copy = RDF_CopyString(korean);
    EXPECT_NE(korean, copy);
    EXPECT_STREQ(korean, copy);
    RDF_Free(copy);
}

} // namespace
