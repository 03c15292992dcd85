#include "FortuneCalendar.h"
#include "FortunePerson.h"

namespace {

const int kFirstValidYear = 1900;
const int kLastValidYear = 2049;
// Solar day number 1 is 1881-01-30, the 30th day of the first table year.
const int kSolarOffset = 29;
// Lunar 1899-12-01 is solar 1900-01-01: the lunar dates of the first valid
// solar month still convert back.
const Fortune_DateStruct kFirstConvertibleLunar = {1899, 12, 1, 0};

const unsigned char* Fortune_YearRow(int lunarYear)
{
    if (lunarYear < FORTUNE_FIRST_YEAR || lunarYear > FORTUNE_LAST_YEAR)
        return nullptr;
    return Fortune_LunarMonthTable[lunarYear - FORTUNE_FIRST_YEAR];
}

int Fortune_YearDays(int year)
{
    return Fortune_IsLeapYear(year) ? 366 : 365;
}

int Fortune_LunarYearDays(int lunarYear)
{
    const unsigned char* row = Fortune_YearRow(lunarYear);
    int days = 0;
    for (int m = 0; m < 13; ++m)
        days += Fortune_LunarMonthDays(row[m]);
    return days;
}

// Index (1-based) of a lunar month in its year's row: months after the
// intercalary one, and the intercalary one itself, sit one place later.
int Fortune_MonthIndex(int lunarYear, int month, int leap)
{
    int leapMonth = Fortune_LeapMonthOf(lunarYear);
    if (leapMonth != 0 && (leapMonth < month || (leap != 0 && month == leapMonth)))
        return month + 1;
    return month;
}

long Fortune_DateKey(int year, int month, int day)
{
    return static_cast<long>(year) * 10000L + month * 100L + day;
}

int Fortune_SexagenaryEntry(long n)
{
    int r = static_cast<int>(n % 60);
    if (r < 0)
        r += 60;
    if (r == 0)
        r = 60;
    return ((r - 1) % 10) * 100 + (r - 1) % 12;
}

int Fortune_StemElement(int stem)
{
    return stem / 2;
}

int Fortune_BranchElement(int branch)
{
    static const int kElements[12] = {4, 2, 0, 0, 2, 1, 1, 2, 3, 3, 2, 4};
    return kElements[branch];
}

// A date that names a day at all: month 1-12, day 1 to the month's length
// (30 for a lunar month whose year is not in the table).
bool Fortune_IsWellFormed(const Fortune_DateStruct& date, int lunar)
{
    if (date.Year <= 0 || date.Month < 1 || date.Month > 12 || date.Day < 1)
        return false;
    if (!lunar)
        return date.Day <= Fortune_SolarMonthDays(date.Year, date.Month);
    if (date.Day > 30)
        return false;
    const unsigned char* row = Fortune_YearRow(date.Year);
    if (date.Day < 30 || row == nullptr)
        return true;
    return Fortune_LunarMonthDays(row[Fortune_MonthIndex(date.Year, date.Month, date.Leap) - 1]) == 30;
}

long Fortune_KeyOf(const Fortune_DateStruct& date)
{
    return Fortune_DateKey(date.Year, date.Month, date.Day);
}

// Pillars and element counts of a valid lunar date; false for an hour
// outside the day (it has no branch).
bool Fortune_ComputePillars(const Fortune_DateStruct& lunar, int hour, int pillars[4],
                            int32_t counts[5])
{
    pillars[0] = Fortune_YearPillar(lunar.Year);
    pillars[1] = Fortune_MonthPillar(lunar.Year, lunar.Month);
    pillars[2] = Fortune_DayPillar(&lunar);
    if (pillars[2] == FORTUNE_NO_PILLAR)
        return false;
    pillars[3] = Fortune_HourPillar(hour, pillars[2] / 100);
    if (pillars[3] == FORTUNE_NO_PILLAR)
        return false;
    for (int e = 0; e < 5; ++e)
        counts[e] = 0;
    for (int p = 0; p < 4; ++p) {
        ++counts[Fortune_StemElement(pillars[p] / 100)];
        ++counts[Fortune_BranchElement(pillars[p] % 100)];
    }
    return true;
}

// The lunar date a reading works on: a lunar date as given, a solar one converted.
bool Fortune_ResolveLunar(const Fortune_DateStruct& date, int lunar, Fortune_DateStruct* out)
{
    *out = date;
    if (lunar)
        return Fortune_IsValidDate(&date, 1) != 0;
    return Fortune_SolarToLunar(&date, out) == 1;
}

} // namespace

int Fortune_IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 1 : 0;
}

int Fortune_SolarMonthDays(int year, int month)
{
    switch (month) {
    case 2:
        return Fortune_IsLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

int Fortune_LunarMonthDays(unsigned char monthCode)
{
    if (monthCode == 0)
        return 0;
    return monthCode % 2 != 0 ? 29 : 30;
}

int Fortune_LeapMonthOf(int lunarYear)
{
    const unsigned char* row = Fortune_YearRow(lunarYear);
    if (row == nullptr || row[12] == 0)
        return 0;
    for (int m = 0; m < 13; ++m) {
        if (row[m] > 2)
            return m;
    }
    return 0;
}

int Fortune_IsInTableRange(const Fortune_DateStruct* date, int lunar)
{
    long key = Fortune_DateKey(date->Year, date->Month, date->Day);
    long first = lunar ? Fortune_DateKey(1881, 1, 1) : Fortune_DateKey(1881, 1, 30);
    long last = lunar ? Fortune_DateKey(2050, 11, 18) : Fortune_DateKey(2050, 12, 31);
    return key >= first && key <= last ? 1 : 0;
}

int Fortune_IsValidDate(const Fortune_DateStruct* date, int lunar)
{
    if (date->Year <= 0 || date->Month <= 0 || date->Day <= 0 || date->Month > 12)
        return 0;
    if (date->Year < kFirstValidYear || date->Year > kLastValidYear)
        return 0;
    if (!lunar)
        return date->Day <= Fortune_SolarMonthDays(date->Year, date->Month) ? 1 : 0;
    if (date->Day <= 29)
        return 1;
    if (date->Day > 30 || !Fortune_IsInTableRange(date, 1))
        return 0;
    int index = Fortune_MonthIndex(date->Year, date->Month, date->Leap);
    return Fortune_LunarMonthDays(Fortune_YearRow(date->Year)[index - 1]) == 30 ? 1 : 0;
}

uint16_t Fortune_SolarDayNumber(const Fortune_DateStruct* solar)
{
    if (solar == nullptr || !Fortune_IsWellFormed(*solar, 0) || !Fortune_IsInTableRange(solar, 0))
        return 0;
    int days = 0;
    for (int y = FORTUNE_FIRST_YEAR; y < solar->Year; ++y)
        days += Fortune_YearDays(y);
    for (int m = 1; m < solar->Month; ++m)
        days += Fortune_SolarMonthDays(solar->Year, m);
    return static_cast<uint16_t>(days + solar->Day - kSolarOffset);
}

uint16_t Fortune_LunarDayNumber(const Fortune_DateStruct* lunar)
{
    if (lunar == nullptr || !Fortune_IsWellFormed(*lunar, 1) || !Fortune_IsInTableRange(lunar, 1))
        return 0;
    int days = 0;
    for (int y = FORTUNE_FIRST_YEAR; y < lunar->Year; ++y)
        days += Fortune_LunarYearDays(y);
    const unsigned char* row = Fortune_YearRow(lunar->Year);
    int index = Fortune_MonthIndex(lunar->Year, lunar->Month, lunar->Leap);
    for (int m = 1; m < index; ++m)
        days += Fortune_LunarMonthDays(row[m - 1]);
    return static_cast<uint16_t>(days + lunar->Day);
}

int Fortune_SolarToLunar(const Fortune_DateStruct* solar, Fortune_DateStruct* lunar)
{
    if (solar == nullptr || lunar == nullptr || !Fortune_IsWellFormed(*solar, 0))
        return 0;
    // A real day outside the years the readings cover is outside the table,
    // not an invalid date.
    if (!Fortune_IsValidDate(solar, 0))
        return -1;
    int n = Fortune_SolarDayNumber(solar);
    int before = 0;
    for (int y = FORTUNE_FIRST_YEAR; y <= FORTUNE_LAST_YEAR; ++y) {
        const unsigned char* row = Fortune_YearRow(y);
        int ordinary = 0;
        for (int m = 0; m < 13; ++m) {
            int length = Fortune_LunarMonthDays(row[m]);
            if (row[m] == 1 || row[m] == 2)
                ++ordinary;
            if (length != 0 && before + length >= n) {
                lunar->Year = static_cast<int16_t>(y);
                lunar->Month = static_cast<int16_t>(ordinary);
                lunar->Day = static_cast<int16_t>(n - before);
                lunar->Leap = row[m] > 2 ? 1 : 0;
                return 1;
            }
            before += length;
        }
    }
    return -1;
}

int Fortune_LunarToSolar(const Fortune_DateStruct* lunar, Fortune_DateStruct* solar)
{
    if (lunar == nullptr || solar == nullptr || !Fortune_IsWellFormed(*lunar, 1))
        return 0;
    const bool firstSolarMonth = Fortune_KeyOf(*lunar) >= Fortune_KeyOf(kFirstConvertibleLunar)
                                 && lunar->Year == kFirstConvertibleLunar.Year;
    if (!firstSolarMonth && (!Fortune_IsValidDate(lunar, 1) || !Fortune_IsInTableRange(lunar, 1)))
        return -1;
    int n = Fortune_LunarDayNumber(lunar);
    int before = 0;
    for (int y = FORTUNE_FIRST_YEAR; y <= FORTUNE_LAST_YEAR; ++y) {
        for (int m = 1; m <= 12; ++m) {
            int length = Fortune_SolarMonthDays(y, m);
            if (before + length - kSolarOffset >= n) {
                solar->Year = static_cast<int16_t>(y);
                solar->Month = static_cast<int16_t>(m);
                solar->Day = static_cast<int16_t>(n - (before - kSolarOffset));
                solar->Leap = 0;
                if (lunar->Leap != 0 && lunar->Month != Fortune_LeapMonthOf(lunar->Year))
                    return 0;
                return 1;
            }
            before += length;
        }
    }
    return -1;
}

int Fortune_YearPillar(int lunarYear)
{
    return Fortune_SexagenaryEntry(lunarYear + 2337L);
}

int Fortune_MonthPillar(int lunarYear, int lunarMonth)
{
    return Fortune_SexagenaryEntry(lunarMonth + 12L * lunarYear + 28034L);
}

int Fortune_DayPillar(const Fortune_DateStruct* lunar)
{
    const uint16_t day = Fortune_LunarDayNumber(lunar);
    return day == 0 ? FORTUNE_NO_PILLAR : Fortune_SexagenaryEntry(day);
}

int Fortune_HourPillar(int hour, int dayStem)
{
    if (hour < 0 || hour > 24 || dayStem < 0)
        return FORTUNE_NO_PILLAR;
    int branch = hour == 24 ? 0 : hour / 2;
    return (((dayStem % 5) * 2 + branch) % 10) * 100 + branch;
}

int Fortune_PillarElements(int pillar)
{
    return Fortune_StemElement(pillar / 100) * 10 + Fortune_BranchElement(pillar % 100);
}

int Fortune_StemPolarity(int pillar)
{
    return (pillar / 100) % 2 != 0 ? 1 : 2;
}

int Fortune_PillarRecord(Fortune_PillarRecordStruct* out, const Fortune_DateStruct* date,
                         int hour, int lunar)
{
    Fortune_DateStruct lunarDate;
    int pillars[4];
    if (!Fortune_ResolveLunar(*date, lunar, &lunarDate) ||
        !Fortune_ComputePillars(lunarDate, hour, pillars, out->Counts))
        return 0;
    for (int p = 0; p < 4; ++p) {
        out->Polarity[p] = Fortune_StemPolarity(pillars[p]);
        out->Pillar[p] = pillars[p];
        out->Elements[p] = Fortune_PillarElements(pillars[p]);
    }
    return 1;
}

int Fortune_FourPillars(const Fortune_PersonStruct* person, int32_t out[9])
{
    // Checked before narrowing to the 16-bit date fields, so no wrapped
    // value can pass as a valid year.
    if (person->Year < kFirstValidYear || person->Year > kLastValidYear ||
        person->Month < 1 || person->Month > 12 || person->Day < 1 || person->Day > 31)
        return 0;
    Fortune_DateStruct date;
    date.Year = static_cast<int16_t>(person->Year);
    date.Month = static_cast<int16_t>(person->Month);
    date.Day = static_cast<int16_t>(person->Day);
    date.Leap = person->Leap != 0 ? 1 : 0;
    Fortune_DateStruct lunarDate;
    int pillars[4];
    if (!Fortune_ResolveLunar(date, person->Lunar, &lunarDate) ||
        !Fortune_ComputePillars(lunarDate, person->Hour, pillars, out + 4))
        return 0;
    for (int p = 0; p < 4; ++p)
        out[p] = pillars[p] % 100;
    return 1;
}
