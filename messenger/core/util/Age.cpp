#include "Age.h"

#include <cstring>

namespace {

// The number in `count` characters at `start`; digits only.
int Number(const char* text, size_t start, size_t count)
{
    int value = 0;
    for (size_t i = start; i < start + count; ++i)
        if (text[i] >= '0' && text[i] <= '9')
            value = value * 10 + (text[i] - '0');
    return value;
}

}  // namespace

int Util_AgeOnDate(const AgeDate& birth, const AgeDate& today, int korean)
{
    if (korean)
        return today.Year - birth.Year + 1;
    int age = today.Year - birth.Year;
    if (today.Month < birth.Month || (today.Month == birth.Month && today.Day < birth.Day))
        --age;
    return age;
}

int Util_ParseBirthText(const char* text, const AgeDate& today, AgeDate* birth)
{
    const size_t length = text ? strlen(text) : 0;
    if (length <= 3 || !birth)
        return 0;
    birth->Year = Number(text, 0, 4);
    birth->Month = length > 5 ? Number(text, 4, 2) : today.Month;
    birth->Day = length > 7 ? Number(text, 6, 2) : today.Day;
    return 1;
}
