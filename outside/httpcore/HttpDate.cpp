#include "HttpDate.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Days since 1970-01-01 of a civil date; gmtime's inverse without the
// process time zone that mktime would apply.
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    long long era = (y >= 0 ? y : y - 399) / 400;
    unsigned yoe = static_cast<unsigned>(y - era * 400);
    unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

int MonthIndex(const char* name)
{
    for (int i = 0; i < 12; ++i)
        if (strncasecmp(name, kMonths[i], 3) == 0)
            return i;
    return -1;
}

bool Build(int year, const char* month, int day, int h, int mi, int s, time_t* t)
{
    int m = MonthIndex(month);
    if (m < 0 || day < 1 || day > 31 || h > 23 || mi > 59 || s > 60 || h < 0 || mi < 0 || s < 0)
        return false;
    if (year < 100)
        year += year < 70 ? 2000 : 1900;
    long long days = DaysFromCivil(year, m + 1, day);
    *t = static_cast<time_t>(days * 86400 + h * 3600 + mi * 60 + s);
    return true;
}

} // namespace

std::string HttpDate_Format(time_t t)
{
    long long secs = static_cast<long long>(t);
    long long days = secs >= 0 ? secs / 86400 : (secs - 86399) / 86400;
    long long rest = secs - days * 86400;
    // Civil date from the day count, the inverse of DaysFromCivil.
    long long z = days + 719468;
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    unsigned doe = static_cast<unsigned>(z - era * 146097);
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    unsigned d = doy - (153 * mp + 2) / 5 + 1;
    unsigned m = mp < 10 ? mp + 3 : mp - 9;
    long long y = static_cast<long long>(yoe) + era * 400 + (m <= 2);
    int wday = static_cast<int>(((days % 7) + 11) % 7); // 1970-01-01 was a Thursday
    char buf[48];
    snprintf(buf, sizeof buf, "%s, %02u %s %04lld %02d:%02d:%02d GMT", kDays[wday], d,
             kMonths[m - 1], y, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
             static_cast<int>(rest % 60));
    return buf;
}

bool HttpDate_Parse(const char* text, time_t* t)
{
    char wday[16], month[4];
    int day, year, h, mi, s, used = 0;
    // Sun, 06 Nov 1994 08:49:37 GMT
    if (sscanf(text, "%15[A-Za-z], %d %3s %d %d:%d:%d GMT%n", wday, &day, month, &year, &h, &mi,
               &s, &used) == 7 && used > 0)
        return Build(year, month, day, h, mi, s, t);
    // Sunday, 06-Nov-94 08:49:37 GMT
    if (sscanf(text, "%15[A-Za-z], %d-%3s-%d %d:%d:%d GMT%n", wday, &day, month, &year, &h, &mi,
               &s, &used) == 7 && used > 0)
        return Build(year, month, day, h, mi, s, t);
    // Sun Nov  6 08:49:37 1994
    if (sscanf(text, "%15[A-Za-z] %3s %d %d:%d:%d %d%n", wday, month, &day, &h, &mi, &s, &year,
               &used) == 7 && used > 0)
        return Build(year, month, day, h, mi, s, t);
    return false;
}
