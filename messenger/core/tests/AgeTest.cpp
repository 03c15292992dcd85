#include "Age.h"
#include "LogGate.h"

#include <gtest/gtest.h>

namespace {

TEST(Age, KoreanAndFullYears)
{
    struct Case {
        AgeDate Birth;
        AgeDate Today;
        int Korean;
        int Full;
    };
    const Case cases[] = {
        {{2000, 12, 31}, {2001, 1, 1}, 2, 0},
        {{1990, 3, 4}, {2002, 3, 3}, 13, 11},
        {{1990, 3, 4}, {2002, 3, 4}, 13, 12},
        {{1990, 3, 4}, {2002, 4, 1}, 13, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Korean, Util_AgeOnDate(c.Birth, c.Today, 1)) << "born " << c.Birth.Year << "-" << c.Birth.Month
                                                                  << "-" << c.Birth.Day << " today " << c.Today.Year
                                                                  << "-" << c.Today.Month << "-" << c.Today.Day;
        EXPECT_EQ(c.Full, Util_AgeOnDate(c.Birth, c.Today, 0)) << "born " << c.Birth.Year << "-" << c.Birth.Month
                                                                << "-" << c.Birth.Day << " today " << c.Today.Year
                                                                << "-" << c.Today.Month << "-" << c.Today.Day;
    }
}

TEST(Age, BirthTextTakesMissingPartsFromToday)
{
    const AgeDate today = {2002, 3, 4};
    struct Case {
        const char* Text;
        int Ok;
        AgeDate Birth;
    };
    const Case cases[] = {
        {"1990", 1, {1990, 3, 4}},
        {"199011", 1, {1990, 11, 4}},
        {"19901125", 1, {1990, 11, 25}},
        {"199", 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        AgeDate birth = {0, 0, 0};
        EXPECT_EQ(c.Ok, Util_ParseBirthText(c.Text, today, &birth)) << c.Text;
        EXPECT_EQ(c.Birth.Year, birth.Year) << c.Text;
        EXPECT_EQ(c.Birth.Month, birth.Month) << c.Text;
        EXPECT_EQ(c.Birth.Day, birth.Day) << c.Text;
    }
    // Four digits count from today's month and day of that year.
    AgeDate birth = {};
    Util_ParseBirthText("1990", today, &birth);
    EXPECT_EQ(12, Util_AgeOnDate(birth, today, 0));
}

TEST(LogGate, OnlyOperatorNetworksOnceTheAddressIsKnown)
{
    const char* prefixes[] = {"10.", "192.168.1."};
    struct Case {
        const char* Address;
        int Allowed;
    };
    const Case cases[] = {
        {nullptr, 1}, {"", 1}, {"10.1.2.3", 1}, {"192.168.1.7", 1}, {"192.168.10.7", 0}, {"100.1.1.1", 0},
        {"8.8.8.8", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Allowed, Log_IsAddressAllowed(c.Address, prefixes, 2)) << (c.Address ? c.Address : "(null)");
}

}  // namespace
