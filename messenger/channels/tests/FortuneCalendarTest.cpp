#include "FortuneCalendar.h"
#include "FortunePerson.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

Fortune_DateStruct Date(int year, int month, int day, int leap = 0)
{
    Fortune_DateStruct d;
    d.Year = static_cast<int16_t>(year);
    d.Month = static_cast<int16_t>(month);
    d.Day = static_cast<int16_t>(day);
    d.Leap = static_cast<int16_t>(leap);
    return d;
}

std::string Text(const Fortune_DateStruct& d)
{
    char buf[40];
    snprintf(buf, sizeof buf, "%04d-%02d-%02d%s", d.Year, d.Month, d.Day, d.Leap ? " leap" : "");
    return buf;
}

Fortune_DateStruct NextSolarDay(Fortune_DateStruct d)
{
    if (++d.Day > Fortune_SolarMonthDays(d.Year, d.Month)) {
        d.Day = 1;
        if (++d.Month > 12) {
            d.Month = 1;
            ++d.Year;
        }
    }
    return d;
}

TEST(FortuneCalendar, RoundTripEveryDay)
{
    // From the first day the readings take, whose lunar date lies in 1899.
    Fortune_DateStruct solar = Date(1900, 1, 1);
    Fortune_DateStruct previous = Date(0, 0, 0);
    int days = 0;
    for (; solar.Year < 2050; solar = NextSolarDay(solar), ++days) {
        Fortune_DateStruct lunar = {}, back = {};
        ASSERT_EQ(1, Fortune_SolarToLunar(&solar, &lunar)) << Text(solar);
        ASSERT_EQ(1, Fortune_LunarToSolar(&lunar, &back)) << Text(solar) << " -> " << Text(lunar);
        ASSERT_EQ(Text(solar), Text(back)) << "via lunar " << Text(lunar);
        ASSERT_EQ(Fortune_SolarDayNumber(&solar), Fortune_LunarDayNumber(&lunar)) << Text(solar);
        // Consecutive solar days are consecutive lunar days.
        if (days > 0) {
            bool nextDay = lunar.Year == previous.Year && lunar.Month == previous.Month &&
                           lunar.Leap == previous.Leap && lunar.Day == previous.Day + 1;
            bool newMonth = lunar.Day == 1 && (previous.Day == 29 || previous.Day == 30);
            ASSERT_TRUE(nextDay || newMonth) << Text(previous) << " then " << Text(lunar);
        }
        previous = lunar;
    }
    EXPECT_EQ(54787, days);
}

struct KnownDate {
    int solarYear, solarMonth, solarDay;
    int lunarYear, lunarMonth, lunarDay, leap;
    const char* what;
};

const KnownDate kKnownDates[] = {
    {1966, 1, 22, 1966, 1, 1, 0, "Seollal 1966 (Korean, not 21 January)"},
    {1966, 1, 21, 1965, 12, 30, 0, "eve of Seollal 1966"},
    {1984, 2, 2, 1984, 1, 1, 0, "Seollal 1984"},
    {1985, 2, 20, 1985, 1, 1, 0, "Seollal 1985"},
    {1997, 2, 8, 1997, 1, 1, 0, "Seollal 1997"},
    {2000, 2, 5, 2000, 1, 1, 0, "Seollal 2000"},
    {2001, 1, 24, 2001, 1, 1, 0, "Seollal 2001"},
    {2012, 1, 23, 2012, 1, 1, 0, "Seollal 2012"},
    {2013, 2, 10, 2013, 1, 1, 0, "Seollal 2013"},
    {2020, 1, 25, 2020, 1, 1, 0, "Seollal 2020"},
    {2023, 1, 22, 2023, 1, 1, 0, "Seollal 2023"},
    {2024, 2, 10, 2024, 1, 1, 0, "Seollal 2024"},
    {2025, 1, 29, 2025, 1, 1, 0, "Seollal 2025"},
    {2001, 10, 1, 2001, 8, 15, 0, "Chuseok 2001"},
    {2012, 9, 30, 2012, 8, 15, 0, "Chuseok 2012"},
    {2014, 9, 8, 2014, 8, 15, 0, "Chuseok 2014"},
    {2017, 10, 4, 2017, 8, 15, 0, "Chuseok 2017"},
    {2020, 10, 1, 2020, 8, 15, 0, "Chuseok 2020"},
    {2023, 9, 29, 2023, 8, 15, 0, "Chuseok 2023"},
    {2024, 9, 17, 2024, 8, 15, 0, "Chuseok 2024"},
    {1966, 4, 5, 1966, 3, 15, 0, "third month 1966"},
    {1966, 5, 5, 1966, 3, 15, 1, "intercalary third month 1966"},
    {2012, 4, 21, 2012, 3, 1, 1, "intercalary third month 2012"},
    {2014, 10, 24, 2014, 9, 1, 1, "intercalary ninth month 2014"},
    {2017, 6, 24, 2017, 5, 1, 1, "intercalary fifth month 2017"},
    {2020, 5, 23, 2020, 4, 1, 1, "intercalary fourth month 2020"},
    {2023, 3, 22, 2023, 2, 1, 1, "intercalary second month 2023"},
    {1900, 1, 31, 1900, 1, 1, 0, "first lunar day accepted"},
};

TEST(FortuneCalendar, PublishedKoreanDates)
{
    for (const KnownDate& k : kKnownDates) {
        Fortune_DateStruct solar = Date(k.solarYear, k.solarMonth, k.solarDay);
        Fortune_DateStruct lunar = Date(k.lunarYear, k.lunarMonth, k.lunarDay, k.leap);
        Fortune_DateStruct got = {};
        EXPECT_EQ(1, Fortune_SolarToLunar(&solar, &got)) << k.what;
        EXPECT_EQ(Text(lunar), Text(got)) << k.what << ": solar " << Text(solar);
        got = Date(0, 0, 0);
        EXPECT_EQ(1, Fortune_LunarToSolar(&lunar, &got)) << k.what;
        EXPECT_EQ(Text(solar), Text(got)) << k.what << ": lunar " << Text(lunar);
    }
}

TEST(FortuneCalendar, MonthTableAndLeapMonths)
{
    struct {
        int year, leapMonth;
    } cases[] = {{1881, 7}, {1900, 8}, {1966, 3}, {2000, 0}, {2012, 3}, {2014, 9},
                 {2020, 4}, {2023, 2}, {2050, 3}, {1880, 0}, {2051, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.leapMonth, Fortune_LeapMonthOf(c.year)) << "year " << c.year;
    for (int y = FORTUNE_FIRST_YEAR; y <= FORTUNE_LAST_YEAR; ++y) {
        const unsigned char* row = Fortune_LunarMonthTable[y - FORTUNE_FIRST_YEAR];
        int intercalary = 0;
        for (int m = 0; m < 13; ++m)
            intercalary += row[m] > 2;
        EXPECT_EQ(row[12] != 0 ? 1 : 0, intercalary) << "year " << y;
    }
    EXPECT_EQ(0, Fortune_LunarMonthDays(0));
    EXPECT_EQ(29, Fortune_LunarMonthDays(3));
    EXPECT_EQ(30, Fortune_LunarMonthDays(4));
    Fortune_DateStruct last = Date(2050, 12, 31);
    EXPECT_EQ(62062, Fortune_SolarDayNumber(&last));
}

TEST(FortuneCalendar, Validation)
{
    struct {
        Fortune_DateStruct date;
        int lunar, valid;
        const char* what;
    } cases[] = {
        {Date(1900, 1, 1), 0, 1, "first valid solar day"},
        {Date(1899, 12, 31), 0, 0, "before 1900"},
        {Date(2049, 12, 31), 0, 1, "last valid solar day"},
        {Date(2050, 1, 1), 0, 0, "2050 solar"},
        {Date(2050, 1, 1), 1, 0, "2050 lunar"},
        {Date(2000, 2, 29), 0, 1, "leap day 2000"},
        {Date(1900, 2, 29), 0, 0, "no leap day in 1900"},
        {Date(2001, 4, 31), 0, 0, "31 April"},
        {Date(2000, 13, 1), 0, 0, "month 13"},
        {Date(2000, 0, 1), 1, 0, "month 0"},
        {Date(2000, 1, 30), 1, 1, "lunar 2000-01 has 30 days"},
        {Date(2000, 3, 30), 1, 0, "lunar 2000-03 has 29 days"},
        {Date(2000, 1, 31), 1, 0, "lunar day 31"},
        {Date(1966, 3, 30, 1), 1, 0, "intercalary third month 1966 has 29 days"},
        {Date(1906, 4, 30, 1), 1, 1, "intercalary fourth month 1906 has 30 days"},
        {Date(1906, 4, 30), 1, 0, "ordinary fourth month 1906 has 29 days"},
        {Date(1966, 4, 30), 1, 1, "30th of the 30-day fourth month 1966"},
        {Date(1966, 5, 30), 1, 0, "fifth month 1966 has 29 days"},
        {Date(-5, 1, 1), 0, 0, "negative year"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.valid, Fortune_IsValidDate(&c.date, c.lunar)) << c.what << ": " << Text(c.date);
    Fortune_DateStruct d = Date(1881, 1, 30);
    EXPECT_EQ(1, Fortune_IsInTableRange(&d, 0));
    d = Date(1881, 1, 29);
    EXPECT_EQ(0, Fortune_IsInTableRange(&d, 0));
    d = Date(2050, 11, 18);
    EXPECT_EQ(1, Fortune_IsInTableRange(&d, 1));
    d = Date(2050, 11, 19);
    EXPECT_EQ(0, Fortune_IsInTableRange(&d, 1));
}

TEST(FortuneCalendar, ConversionFailures)
{
    Fortune_DateStruct out = {};
    Fortune_DateStruct lunar = Date(2000, 3, 15, 1);
    EXPECT_EQ(0, Fortune_LunarToSolar(&lunar, &out)) << "leap flag on an ordinary month";
    lunar = Date(2000, 3, 30);
    EXPECT_EQ(0, Fortune_LunarToSolar(&lunar, &out)) << "day 30 of a 29-day month";
    // Real days outside the years covered are outside the table; only a
    // date that names no day is invalid.
    const struct {
        Fortune_DateStruct date;
        int lunar;
        int expected;
    } cases[] = {
        {Date(1899, 6, 1), 0, -1},  {Date(1881, 1, 15), 0, -1}, {Date(1881, 3, 1), 0, -1},
        {Date(2050, 6, 1), 0, -1},  {Date(1850, 1, 1), 0, -1},  {Date(2100, 1, 1), 0, -1},
        {Date(1899, 11, 29), 1, -1}, {Date(1881, 1, 1), 1, -1},  {Date(2050, 1, 1), 1, -1},
        {Date(1850, 1, 1), 1, -1},  {Date(2100, 1, 1), 1, -1},  {Date(2000, 2, 30), 0, 0},
        {Date(2000, 13, 1), 0, 0},  {Date(2000, 0, 1), 1, 0},   {Date(2000, 1, 31), 1, 0},
        {Date(1850, 2, 30), 0, 0},  {Date(0, 1, 1), 0, 0},
    };
    for (const auto& c : cases) {
        const int result = c.lunar ? Fortune_LunarToSolar(&c.date, &out) : Fortune_SolarToLunar(&c.date, &out);
        EXPECT_EQ(c.expected, result) << (c.lunar ? "lunar " : "solar ") << Text(c.date);
    }
    EXPECT_EQ(0, Fortune_SolarToLunar(nullptr, &out));
    EXPECT_EQ(0, Fortune_LunarToSolar(nullptr, &out));
}

// Dates of years the table does not hold have no day number and no pillar.
TEST(FortuneCalendar, DayNumbersOutsideTheTable)
{
    for (const Fortune_DateStruct& d : {Date(1880, 5, 5), Date(2051, 1, 1), Date(1881, 1, 29), Date(-3, 1, 1),
                                        Date(2000, 14, 1), Date(32000, 1, 1)}) {
        EXPECT_EQ(0, Fortune_SolarDayNumber(&d)) << "solar " << Text(d);
    }
    for (const Fortune_DateStruct& d : {Date(1880, 5, 5), Date(2051, 1, 1), Date(2050, 11, 19), Date(-3, 1, 1),
                                        Date(2000, 14, 1), Date(32000, 1, 1)}) {
        EXPECT_EQ(0, Fortune_LunarDayNumber(&d)) << "lunar " << Text(d);
        EXPECT_EQ(FORTUNE_NO_PILLAR, Fortune_DayPillar(&d)) << "lunar " << Text(d);
    }
    EXPECT_EQ(0, Fortune_LunarDayNumber(nullptr));
    EXPECT_EQ(FORTUNE_NO_PILLAR, Fortune_DayPillar(nullptr));
    Fortune_DateStruct first = Date(1881, 1, 1);
    EXPECT_EQ(1, Fortune_LunarDayNumber(&first));
}

TEST(FortuneCalendar, Pillars)
{
    // Solar 1900-01-01 is lunar 1899-12-01: outside the valid years, but
    // inside the table, so the day numbers and the pillar still agree.
    Fortune_DateStruct solar = Date(1900, 1, 1), lunar = Date(1899, 12, 1);
    EXPECT_EQ(6911, Fortune_SolarDayNumber(&solar));
    EXPECT_EQ(6911, Fortune_LunarDayNumber(&lunar));
    EXPECT_EQ(10, Fortune_DayPillar(&lunar));
    Fortune_DateStruct y2k = Date(2000, 1, 1);
    ASSERT_EQ(1, Fortune_SolarToLunar(&y2k, &lunar));
    EXPECT_EQ(406, Fortune_DayPillar(&lunar)) << "lunar " << Text(lunar);

    EXPECT_EQ(0, Fortune_YearPillar(1984));
    EXPECT_EQ(202, Fortune_MonthPillar(1984, 1));
    EXPECT_EQ(806, Fortune_HourPillar(12, 1));
    EXPECT_EQ(Fortune_HourPillar(0, 3), Fortune_HourPillar(24, 3));
    EXPECT_EQ(111, Fortune_HourPillar(23, 0)) << "stem (0 + 11) mod 10, branch 11";
    EXPECT_EQ(FORTUNE_NO_PILLAR, Fortune_HourPillar(25, 0));
    EXPECT_EQ(FORTUNE_NO_PILLAR, Fortune_HourPillar(-1, 0));
    EXPECT_EQ(41, Fortune_PillarElements(806)) << "stem 8 water, branch 6 fire";
    EXPECT_EQ(2, Fortune_StemPolarity(806));
    EXPECT_EQ(1, Fortune_StemPolarity(911));
}

TEST(FortuneCalendar, PillarRecordAndFourPillars)
{
    Fortune_PillarRecordStruct fromSolar = {}, fromLunar = {};
    Fortune_DateStruct seollal = Date(1984, 2, 2), lunar = Date(1984, 1, 1);
    ASSERT_EQ(1, Fortune_PillarRecord(&fromSolar, &seollal, 12, 0));
    ASSERT_EQ(1, Fortune_PillarRecord(&fromLunar, &lunar, 12, 1));
    EXPECT_EQ(0, memcmp(&fromSolar, &fromLunar, sizeof fromSolar)) << "solar and lunar forms of one day";
    EXPECT_EQ(0, fromSolar.Pillar[0]);
    EXPECT_EQ(202, fromSolar.Pillar[1]);
    EXPECT_EQ(Fortune_DayPillar(&lunar), fromSolar.Pillar[2]);
    EXPECT_EQ(Fortune_HourPillar(12, fromSolar.Pillar[2] / 100), fromSolar.Pillar[3]);
    int total = 0;
    for (int e = 0; e < 5; ++e)
        total += fromSolar.Counts[e];
    EXPECT_EQ(8, total);
    // Year 0/0 (wood, water) and month 2/2 (fire, wood) alone give these floors.
    EXPECT_GE(fromSolar.Counts[0], 2);
    EXPECT_GE(fromSolar.Counts[4], 1);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(Fortune_StemPolarity(fromSolar.Pillar[p]), fromSolar.Polarity[p]) << "pillar " << p;
        EXPECT_EQ(Fortune_PillarElements(fromSolar.Pillar[p]), fromSolar.Elements[p]) << "pillar " << p;
    }

    Fortune_PillarRecordStruct rejected = {};
    EXPECT_EQ(0, Fortune_PillarRecord(&rejected, &seollal, 25, 0)) << "hour 25";
    Fortune_DateStruct late = Date(2050, 3, 1);
    EXPECT_EQ(0, Fortune_PillarRecord(&rejected, &late, 10, 0)) << "2050";

    Fortune_PersonStruct person = {};
    person.Year = 1984;
    person.Month = 2;
    person.Day = 2;
    person.Hour = 12;
    int32_t four[9] = {};
    ASSERT_EQ(1, Fortune_FourPillars(&person, four));
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(fromSolar.Pillar[p] % 100, four[p]) << "branch " << p;
    for (int e = 0; e < 5; ++e)
        EXPECT_EQ(fromSolar.Counts[e], four[4 + e]) << "element " << e;
    person.Year = 1984 + 65536; // would wrap to 1984 in a 16-bit field
    EXPECT_EQ(0, Fortune_FourPillars(&person, four));
}

} // namespace
