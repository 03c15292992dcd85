#include "AuthToken.h"

#include "CipherKey.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

long long g_Now = 0;

long long FixedClock(void)
{
    return g_Now;
}

class AuthToken : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Now = 1700000000;
        Crypt_SetServerClock(FixedClock);
    }
    void TearDown() override
    {
        Crypt_SetServerClock(nullptr);
        Crypt_SetKeyEditText(nullptr);
    }
    static std::string Make(const char* toId, const char* fromId, const char* toQpn, const char* fromQpn)
    {
        std::vector<char> out(1000);
        EXPECT_NE(nullptr, Crypt_MakeAuthKey(out.data(), out.size(), toId, fromId, toQpn, fromQpn));
        return out.data();
    }
};

TEST_F(AuthToken, TimeWindowEdges)
{
    const std::string token = Make("bob@quill", "amy@quill", "bob@quill", "1234");
    const long long made = g_Now;
    const struct {
        long long offset;
        int valid;
    } cases[] = {{0, 1}, {200, 1}, {-200, 1}, {201, 0}, {-201, 0}, {100000, 0}};
    for (const auto& k : cases) {
        g_Now = made + k.offset;
        EXPECT_EQ(k.valid, Crypt_CheckAuthKey(token.c_str(), 1, "bob@quill", "amy@quill", 1))
            << "checked " << k.offset << " seconds after it was made";
        EXPECT_EQ(1, Crypt_CheckAuthKey(token.c_str(), 0, "bob@quill", "amy@quill", 1))
            << "without the time check, " << k.offset << " seconds";
    }
}

TEST_F(AuthToken, IdFlagChoosesFields)
{
    const std::string token = Make("bob@quill", "amy@quill", "5678", "1234");
    const struct {
        const char* to;
        const char* from;
        int idFlag;
        int valid;
    } cases[] = {
        {"bob@quill", "amy@quill", 1, 1},
        {"5678", "1234", 0, 1},
        {"5678", "1234", 1, 0},
        {"bob@quill", "amy@quill", 0, 0},
        {"eve@quill", "amy@quill", 1, 0},
        {"bob@quill", "eve@quill", 1, 0},
        {"bob@quil", "amy@quill", 1, 0},
        {"bob@quill", "amy@quill2", 1, 0},
        {"5678", "12345", 0, 0},
        {"", "1234", 0, 0},
    };
    for (const auto& k : cases)
        EXPECT_EQ(k.valid, Crypt_CheckAuthKey(token.c_str(), 1, k.to, k.from, k.idFlag))
            << "to \"" << k.to << "\" from \"" << k.from << "\" id flag " << k.idFlag;
}

TEST_F(AuthToken, MissingValuesAndBadTokens)
{
    const std::string token = Make("bob@quill", nullptr, nullptr, nullptr);
    EXPECT_EQ(1, Crypt_CheckAuthKey(token.c_str(), 1, "bob@quill", "", 1)) << "missing Fromid is empty";
    EXPECT_EQ(1, Crypt_CheckAuthKey(token.c_str(), 1, "00000000", "", 0)) << "missing ToQPN is the filler";
    EXPECT_EQ(0, Crypt_CheckAuthKey(nullptr, 1, "bob@quill", "", 1));
    EXPECT_EQ(0, Crypt_CheckAuthKey(token.c_str(), 1, nullptr, "", 1));
    EXPECT_EQ(0, Crypt_CheckAuthKey(token.c_str(), 1, "bob@quill", nullptr, 1));
    EXPECT_EQ(0, Crypt_CheckAuthKey("", 1, "bob@quill", "", 1));
    EXPECT_EQ(0, Crypt_CheckAuthKey("not a token", 1, "bob@quill", "", 1));
    std::string changed = token;
    changed[3] = changed[3] == 'A' ? 'B' : 'A';
    EXPECT_EQ(0, Crypt_CheckAuthKey(changed.c_str(), 0, "bob@quill", "", 1));
}

TEST_F(AuthToken, OtherBuiltInKeyRejects)
{
    const std::string token = Make("bob@quill", "amy@quill", "5678", "1234");
    Crypt_SetKeyEditText("a1b2c3");
    EXPECT_EQ(0, Crypt_CheckAuthKey(token.c_str(), 1, "bob@quill", "amy@quill", 1));
    Crypt_SetKeyEditText(nullptr);
    EXPECT_EQ(1, Crypt_CheckAuthKey(token.c_str(), 1, "bob@quill", "amy@quill", 1));
}

// Ids from peers have no length limit: a token that does not fit is refused,
// one that fits is whole.
TEST_F(AuthToken, LongIdsNeverOverrun)
{
    const std::string longId = std::string(600, 'x') + "@quill";
    std::vector<char> small(500 + 8, '#');
    EXPECT_EQ(nullptr, Crypt_MakeAuthKey(small.data(), 500, longId.c_str(), "amy@quill", longId.c_str(), "1"));
    EXPECT_EQ('\0', small[0]);
    EXPECT_EQ(std::string(8, '#'), std::string(small.end() - 8, small.end()));

    std::vector<char> large(4000);
    ASSERT_NE(nullptr, Crypt_MakeAuthKey(large.data(), large.size(), longId.c_str(), "amy@quill", longId.c_str(), "1"));
    EXPECT_EQ(1, Crypt_CheckAuthKey(large.data(), 1, longId.c_str(), "amy@quill", 1));
    EXPECT_EQ(1, Crypt_CheckAuthKey(large.data(), 1, longId.c_str(), "1", 0));
    EXPECT_EQ(nullptr, Crypt_MakeAuthKey(large.data(), 0, "bob", "amy", "bob", "1"));
}

TEST(AuthTokenClock, DefaultIsLocalClock)
{
    Crypt_SetServerClock(nullptr);
    const long long local = static_cast<long long>(time(nullptr));
    EXPECT_LE(local, Crypt_GetServerTime());
    EXPECT_GE(local + 5, Crypt_GetServerTime());
}

}  // namespace
