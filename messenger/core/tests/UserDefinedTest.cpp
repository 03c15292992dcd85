// The custom presence text and its checksum.
#include "UserDefined.h"

#include "rdflib.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class UserDefinedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, RDFLib_Initialize());
        m_Node = RDF_GetResource(RDFLib_GetDB(), "http://KeloAuthResult", 1);
    }
    void TearDown() override { RDFLib_Shutdown(); }

    void Set(const char* text, const char* checksum)
    {
        if (text)
            RDF_SetProperty(m_Node, "UserDefined", text);
        if (checksum)
            RDF_SetProperty(m_Node, "RedirCS", checksum);
    }
    std::string Text() const
    {
        const char* text = RDF_GetProperty(m_Node, "UserDefined");
        return text ? text : "(none)";
    }
    std::string Checksum() const
    {
        const char* text = RDF_GetProperty(m_Node, "RedirCS");
        return text ? text : "(none)";
    }
    static std::string Decimal(uint32_t value) { return std::to_string(value); }

    RDF_Resource m_Node = nullptr;
};

TEST(UserDefinedHash, KnownValues)
{
    EXPECT_EQ(0u, Presence_HashUserDefined(""));
    EXPECT_EQ(85352u, Presence_HashUserDefined("abc"));
    EXPECT_EQ(3658996587u, Presence_HashUserDefined("State:happy"));
    // Bytes above 127 count as negative values, as the clients on the
    // other side compute them.
    EXPECT_NE(Presence_HashUserDefined("\xc7\xd1"), Presence_HashUserDefined("GQ"));
}

TEST_F(UserDefinedTest, SettingReplacingAndRemovingPairs)
{
    struct Case {
        const char* Before;
        const char* Key;
        const char* Value;
        const char* After;
    } cases[] = {
        {"", "State", "happy", "State:happy"},
        {"Char:cat", "State", "happy", "Char:cat&State:happy"},
        {"Char:cat&State:sad&StateClr:(1,2,3)", "State", "happy", "Char:cat&State:happy&StateClr:(1,2,3)"},
        {"Char:cat&State:sad&StateClr:(1,2,3)", "State", "", "Char:cat&StateClr:(1,2,3)"},
        {"State:sad&Char:cat", "State", "", "Char:cat"},
        {"Char:cat&State:sad", "State", "", "Char:cat"},
        {"State:sad", "State", "", ""},
        {"Char:cat", "State", "", "Char:cat"},
        // "MyState:" is not the key "State": a second pair is appended.
        {"MyState:x", "State", "y", "MyState:x&State:y"},
    };
    for (const Case& c : cases) {
        Set(c.Before, "");
        EXPECT_EQ(1, Presence_SetUserDefined(m_Node, c.Key, c.Value)) << c.Before << " + " << c.Key;
        EXPECT_EQ(c.After, Text()) << c.Before << " + " << c.Key << "=" << c.Value;
        const std::string expected = *c.After ? Decimal(Presence_HashUserDefined(c.After)) : "0";
        if (std::string(c.Before) != c.After || *c.Value)
            EXPECT_EQ(expected, Checksum()) << c.Before << " + " << c.Key << "=" << c.Value;
    }
}

TEST_F(UserDefinedTest, SameValueTwiceStillGivesANewChecksum)
{
    Set("", "");
    Presence_SetUserDefined(m_Node, "State", "happy");
    const std::string h = Decimal(Presence_HashUserDefined("State:happy"));
    EXPECT_EQ(h, Checksum());
    Presence_SetUserDefined(m_Node, "State", "happy");
    EXPECT_EQ(Decimal(Presence_HashUserDefined("State:happy") + 1), Checksum()) << "watchers must fetch it again";
    Presence_SetUserDefined(m_Node, "State", "happy");
    EXPECT_EQ(h, Checksum());
}

TEST_F(UserDefinedTest, ReadingAKeyOnlyWhereAPairBegins)
{
    Set("Char:cat&XState:no&State:happy", nullptr);
    std::string value;
    EXPECT_STREQ("cat", Presence_GetUserDefined(m_Node, "Char", &value));
    // The first "State:" stands inside "XState:": the key counts as missing.
    EXPECT_STREQ("", Presence_GetUserDefined(m_Node, "State", &value));
    Set("State:happy&Char:cat", nullptr);
    EXPECT_STREQ("happy", Presence_GetUserDefined(m_Node, "State", &value));
    EXPECT_STREQ("", Presence_GetUserDefined(m_Node, "StateClr", &value));
    EXPECT_EQ(nullptr, Presence_GetUserDefined(nullptr, "State", &value));
}

TEST_F(UserDefinedTest, TheTextNeverGrowsBeyondItsLimit)
{
    const std::string text = "LongerKey:" + std::string(280, 'A');
    ASSERT_EQ(290u, text.size());
    Set(text.c_str(), "7");
    EXPECT_EQ(0, Presence_SetUserDefined(m_Node, "Char", "abcde")) << "290 + 4 + 5 + 2 > 300";
    EXPECT_EQ(0, Presence_SetUserDefined(m_Node, "LongerKey", "")) << "even a removal is refused";
    EXPECT_EQ(text, Text());
    EXPECT_EQ("7", Checksum()) << "the old checksum stays";
    EXPECT_EQ(1, Presence_SetUserDefined(m_Node, "Char", "abcd")) << "290 + 4 + 4 + 2 fits";
    EXPECT_EQ(0, Presence_SetUserDefined(nullptr, "Char", "x"));
    EXPECT_EQ(0, Presence_SetUserDefined(m_Node, nullptr, "x"));
}

}  // namespace
