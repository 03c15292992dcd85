// Age reckoning, Korean (one in the year of birth) or in full years.
#pragma once

struct AgeDate {
    int Year;
    int Month;
    int Day;
};

// Pure computation: the age on `today` of a person born on `birth`.
int Util_AgeOnDate(const AgeDate& birth, const AgeDate& today, int korean);
// Pure computation: reads "yyyy[mm[dd]]"; parts that are missing are
// today's. 0 when the text has fewer than four characters.
int Util_ParseBirthText(const char* text, const AgeDate& today, AgeDate* birth);

// The age as of the local date; Korean when text 2312 (the interface
// language) is "Korean".
int Util_AgeFromDate(int year, int month, int day);
int Util_AgeFromBirthText(const char* text);
