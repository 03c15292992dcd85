// Korean lunisolar calendar over a built-in month table, and the four
// pillars (sexagenary year, month, day and hour) with their elements.
#pragma once

#include <cstdint>

struct Fortune_PersonStruct;

enum {
    FORTUNE_FIRST_YEAR = 1881,
    FORTUNE_LAST_YEAR = 2050,
    FORTUNE_TABLE_YEARS = FORTUNE_LAST_YEAR - FORTUNE_FIRST_YEAR + 1,
    FORTUNE_NO_PILLAR = -1
};

// One row a lunar year, months in calendar order with the intercalary month
// in its own place: 0 none, 1/2 ordinary 29/30 days, 3/4 intercalary 29/30.
extern const unsigned char Fortune_LunarMonthTable[FORTUNE_TABLE_YEARS][13];

struct Fortune_DateStruct {
    int16_t Year;
    int16_t Month;
    int16_t Day;
    int16_t Leap; // lunar only: the intercalary repeat of Month
};

struct Fortune_PillarRecordStruct {
    int32_t Polarity[4];  // year, month, day, hour stems: 1 odd, 2 even
    int32_t Pillar[4];    // stem * 100 + branch
    int32_t Elements[4];  // stem element * 10 + branch element
    int32_t Counts[5];    // wood, fire, earth, metal, water
};

int Fortune_IsLeapYear(int year);
int Fortune_SolarMonthDays(int year, int month);
int Fortune_LunarMonthDays(unsigned char monthCode);
int Fortune_LeapMonthOf(int lunarYear);

int Fortune_IsInTableRange(const Fortune_DateStruct* date, int lunar);
int Fortune_IsValidDate(const Fortune_DateStruct* date, int lunar);

// 0 for a date that names no day of the table (or is null).
uint16_t Fortune_SolarDayNumber(const Fortune_DateStruct* solar);
uint16_t Fortune_LunarDayNumber(const Fortune_DateStruct* lunar);

// 1 done; 0 for a date that names no day (or a leap flag on an ordinary
// month); -1 for a real day outside the years covered: solar 1900-01-01 to
// 2049-12-31, and the lunar dates from 1899-12-01 (solar 1900-01-01) up to
// the end of lunar 2049.
int Fortune_SolarToLunar(const Fortune_DateStruct* solar, Fortune_DateStruct* lunar);
int Fortune_LunarToSolar(const Fortune_DateStruct* lunar, Fortune_DateStruct* solar);

int Fortune_YearPillar(int lunarYear);
int Fortune_MonthPillar(int lunarYear, int lunarMonth);
// FORTUNE_NO_PILLAR for a date outside the table.
int Fortune_DayPillar(const Fortune_DateStruct* lunar);
// FORTUNE_NO_PILLAR for an hour outside 0 to 24.
int Fortune_HourPillar(int hour, int dayStem);
int Fortune_PillarElements(int pillar);
int Fortune_StemPolarity(int pillar);

// 1 done, 0 when the date or the hour is rejected.
int Fortune_PillarRecord(Fortune_PillarRecordStruct* out, const Fortune_DateStruct* date,
                         int hour, int lunar);
// out: the year, month, day and hour branches, then the five element counts.
int Fortune_FourPillars(const Fortune_PersonStruct* person, int32_t out[9]);
