#include "StockTrade.h"

#include "FortuneCalendar.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

long long Stock_ParseNumber(const char* text)
{
    if (!text || !*text)
        return 0;
    char* end = nullptr;
    const long long value = strtoll(text, &end, 10);
    return end && *end == '\0' ? value : 0;
}

CStockHolding Stock_Buy(const CStockHolding& held, long long price, long long amount)
{
    CStockHolding result;
    result.Amount = held.Amount + amount;
    result.Total = held.Total + price * amount;
    // A row brought to nothing has no average price.
    result.Average = result.Amount != 0 ? result.Total / result.Amount : 0;
    return result;
}

CStockHolding Stock_Sell(const CStockHolding& held, long long price, long long amount)
{
    return {price, held.Amount - amount, held.Total - price * amount};
}

bool Stock_ParseDate(const char* text, CStockDate* date)
{
    if (!text || strlen(text) != 8)
        return false;
    for (const char* c = text; *c; ++c)
        if (!isdigit(static_cast<unsigned char>(*c)))
            return false;
    int year = 0, month = 0, day = 0;
    if (sscanf(text, "%4d%2d%2d", &year, &month, &day) != 3)
        return false;
    *date = {year, month, day};
    return true;
}

std::string Stock_DateText(const CStockDate& date)
{
    char text[16] = "";
    snprintf(text, sizeof text, "%04d%02d%02d", date.Year, date.Month, date.Day);
    return text;
}

bool Stock_IsTradeDate(const CStockDate& date)
{
    if (date.Year < 0 || date.Year > 9999)
        return false;
    const Fortune_DateStruct solar = {static_cast<int16_t>(date.Year), static_cast<int16_t>(date.Month),
                                      static_cast<int16_t>(date.Day), 0};
    return Fortune_IsValidDate(&solar, 0) != 0;
}
