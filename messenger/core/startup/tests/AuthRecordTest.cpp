// The record of the login helper: what a received request keeps, and what
// an answer carries of the session.
#include "AuthRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> RequestBytes(size_t size, unsigned char fill)
{
    std::vector<unsigned char> bytes(size, fill);
    const int32_t helper = 0x1234;
    if (size >= kAuthMinimumRequestSize)
        memcpy(bytes.data() + offsetof(AuthRequestRecord, LoginHelper), &helper, sizeof(helper));
    return bytes;
}

TEST(AuthRecordRead, KeepsAtMostTheRecordAndTerminatesEveryText)
{
    struct Case {
        const char* name;
        size_t size;
        bool taken;
        size_t copied;  // bytes that keep the sender's fill
    } cases[] = {
        {"a whole record", sizeof(AuthRequestRecord), true, sizeof(AuthRequestRecord)},
        {"just the helper's window", kAuthMinimumRequestSize, true, kAuthMinimumRequestSize},
        {"the fixed head only", offsetof(AuthRequestRecord, Id), true, offsetof(AuthRequestRecord, Id)},
        {"more than a record", sizeof(AuthRequestRecord) + 4096, true, sizeof(AuthRequestRecord)},
        {"too short to name a helper", kAuthMinimumRequestSize - 1, false, 0},
        {"empty", 0, false, 0},
    };
    for (const Case& c : cases) {
        const std::vector<unsigned char> bytes = RequestBytes(c.size, 'x');
        auto record = std::make_unique<AuthRequestRecord>();
        EXPECT_EQ(c.taken, AuthRecord_Read(record.get(), c.size ? bytes.data() : nullptr, c.size)) << c.name;
        if (!c.taken) {
            EXPECT_EQ(0, record->LoginHelper) << c.name << ": a refused request leaves a zeroed record";
            continue;
        }
        EXPECT_EQ(0x1234, record->LoginHelper) << c.name;
        const unsigned char* raw = reinterpret_cast<const unsigned char*>(record.get());
        const size_t idEnd = offsetof(AuthRequestRecord, Id);
        EXPECT_EQ(c.copied > idEnd ? 'x' : 0, raw[idEnd]) << c.name << ": first byte of the id";
        for (const char* field : {record->Id, record->RealName, record->NickName, record->CuValue})
            EXPECT_LT(strlen(field), kAuthTextSize) << c.name << ": a text runs past its field";
        EXPECT_LT(strlen(record->Cookies), kAuthCookiesSize) << c.name;
    }
}

class AuthRecordAnswer : public ::testing::Test {
protected:
    AuthRecordAnswer() : m_Record(new AuthRequestRecord())
    {
        m_Record->ReturnParam = 77;
        strcpy(m_Record->Id, "as sent");
        strcpy(m_Record->CuValue, "old cu");
    }

    std::unique_ptr<AuthRequestRecord> m_Record;
};

TEST_F(AuthRecordAnswer, RefusalChangesOnlyTheResult)
{
    AuthRecord_Answer(m_Record.get(), nullptr, false);
    EXPECT_EQ(AUTH_RESULT_REFUSED, m_Record->Result);
    EXPECT_STREQ("as sent", m_Record->Id);
    EXPECT_STREQ("old cu", m_Record->CuValue);
    EXPECT_EQ(77, m_Record->ReturnParam);
}

TEST_F(AuthRecordAnswer, CuValueComesFromItsOwnCookieItem)
{
    struct Case {
        const char* name;
        const char* cookies;
        const char* cuValue;
    } cases[] = {
        {"one item", "TM_CU=abc;", "abc"},
        {"among others", "TM_A=1;TM_CU=x1y2;TM_B=2;", "x1y2"},
        {"the last item without ';'", "TM_A=1;TM_CU=tail", "tail"},
        {"no such item", "TM_A=1;TM_B=2;", "old cu"},
        {"only inside another name", "XTM_CU=evil;", "old cu"},
        {"nothing after '='", "TM_A=1;TM_CU=", "old cu"},
        {"an empty value", "TM_CU=;TM_A=1;", ""},
        {"no cookies at all", "", "old cu"},
    };
    for (const Case& c : cases) {
        strcpy(m_Record->CuValue, "old cu");
        const AuthAnswer answer = {"kim@home.net", "Kim", nullptr, c.cookies};
        AuthRecord_Answer(m_Record.get(), &answer, true);
        EXPECT_EQ(AUTH_RESULT_ACCEPTED, m_Record->Result) << c.name;
        EXPECT_STREQ(c.cuValue, m_Record->CuValue) << c.name << " (cookies \"" << c.cookies << "\")";
    }
}

TEST_F(AuthRecordAnswer, LongValuesAreCutToTheirFields)
{
    const std::string longId(150, 'i');
    const std::string longName(300, 'n');
    const std::string longCu = "TM_CU=" + std::string(250, 'c') + ";";
    const AuthAnswer answer = {longId.c_str(), longName.c_str(), longName.c_str(), longCu.c_str()};
    AuthRecord_Answer(m_Record.get(), &answer, true);
    EXPECT_EQ(longId.substr(0, kAuthTextSize - 1), m_Record->Id);
    EXPECT_EQ(longName.substr(0, kAuthTextSize - 1), m_Record->NickName);
    EXPECT_EQ(longName.substr(0, kAuthTextSize - 1), m_Record->RealName);
    EXPECT_EQ(std::string(kAuthTextSize - 1, 'c'), m_Record->CuValue);
    EXPECT_EQ(longCu, m_Record->Cookies);
}

TEST_F(AuthRecordAnswer, CookiesTooLongEndAfterTheirLastWholeItem)
{
    const std::string item = "TM_ITEM=" + std::string(1000, 'v') + ";";
    std::string cookies;
    while (cookies.size() < kAuthCookiesSize + item.size())
        cookies += item;
    const AuthAnswer answer = {"kim", "Kim", nullptr, cookies.c_str()};
    AuthRecord_Answer(m_Record.get(), &answer, true);
    const std::string kept = m_Record->Cookies;
    ASSERT_FALSE(kept.empty());
    EXPECT_LT(kept.size(), kAuthCookiesSize);
    EXPECT_EQ(0u, kept.size() % item.size()) << "kept " << kept.size() << " bytes, items are " << item.size();
    EXPECT_EQ(';', kept.back());
}

TEST_F(AuthRecordAnswer, MissingRealNameKeepsTheSentOne)
{
    strcpy(m_Record->RealName, "sent real");
    const AuthAnswer answer = {"kim", "Kim", nullptr, ""};
    AuthRecord_Answer(m_Record.get(), &answer, true);
    EXPECT_STREQ("sent real", m_Record->RealName);
    EXPECT_STREQ("kim", m_Record->Id);
    EXPECT_STREQ("Kim", m_Record->NickName);
}

} // namespace
