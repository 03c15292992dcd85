#include "Age.h"

#include "LangResIds.h"
#include "ResString.h"

#include <windows.h>

namespace {

AgeDate Today(void)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return AgeDate{now.wYear, now.wMonth, now.wDay};
}

}  // namespace

int Util_AgeFromDate(int year, int month, int day)
{
    const int korean = lstrcmpiA(Util_GetResString(IDS_UI_LANGUAGE, 1), "Korean") == 0;
    return Util_AgeOnDate(AgeDate{year, month, day}, Today(), korean);
}

int Util_AgeFromBirthText(const char* text)
{
    const AgeDate today = Today();
    AgeDate birth = today;
    Util_ParseBirthText(text, today, &birth);
    return Util_AgeFromDate(birth.Year, birth.Month, birth.Day);
}
