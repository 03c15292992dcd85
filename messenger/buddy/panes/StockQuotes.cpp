#include "StockQuotes.h"

#include "UrlCoding.h"
#include "rdflib.h"

#include <climits>
#include <cstdio>

namespace {

bool HasText(const char* text)
{
    return text && *text;
}

std::string Item(const char* name, int number, const char* value)
{
    char key[32];
    snprintf(key, sizeof key, "%s%02d=", name, number);
    return key + Util_UrlEncodeString(value);
}

} // namespace

int Stock_ParsePrice(const char* cell)
{
    if (!cell || *cell < '0' || *cell > '9')
        return 0;
    long long value = 0;
    for (const char* c = cell; *c >= '0' && *c <= '9'; ++c) {
        value = value * 10 + (*c - '0');
        if (value > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(value);
}

CStockAlarm Stock_TestAlarm(const char* price, const char* upper, const char* lower)
{
    CStockAlarm alarm = {kStockNoAlarm, Stock_ParsePrice(price), 0, 0};
    const int high = Stock_ParsePrice(upper);
    const int low = Stock_ParsePrice(lower);
    if (alarm.Price == 0)
        return alarm;
    if (high != 0 && alarm.Price >= high) {
        alarm.Kind = kStockUpperAlarm;
        alarm.Limit = high;
        alarm.KeptLimit = low;
    } else if (low != 0 && alarm.Price <= low) {
        alarm.Kind = kStockLowerAlarm;
        alarm.Limit = low;
        alarm.KeptLimit = high;
    }
    return alarm;
}

std::string Stock_BuildAlarmSyncUrl(const char* syncUrl, const char* authId, const char* code,
                                    const CStockAlarm& alarm, const char* group)
{
    if (alarm.Kind == kStockNoAlarm || !HasText(syncUrl))
        return std::string();
    const int high = alarm.Kind == kStockUpperAlarm ? 0 : alarm.KeptLimit;
    const int low = alarm.Kind == kStockUpperAlarm ? alarm.KeptLimit : 0;
    return std::string(syncUrl) + "id=" + Util_UrlEncodeString(authId) + "&Command=5&Code=" +
           Util_UrlEncodeString(code) + "&AlarmHigh=" + std::to_string(high) + "&AlarmLow=" + std::to_string(low) +
           "&Group=" + Util_UrlEncodeString(group);
}

std::string Stock_BuildPortfolioQuery(RDF_Resource portfolio)
{
    std::string query;
    RDF_Cursor cursor = portfolio ? RDF_GetChildren(portfolio) : nullptr;
    int number = 0;
    while (RDF_Resource entry = cursor ? RDF_Next(cursor) : nullptr) {
        const char* code = RDF_GetProperty(entry, "Code");
        if (!HasText(code))
            continue;
        ++number;
        if (!query.empty())
            query += "&";
        query += Item("BuyCode", number, code);
        const char* price = RDF_GetProperty(entry, "Price");
        if (HasText(price))
            query += "&" + Item("BuyPrice", number, price);
        const char* amount = RDF_GetProperty(entry, "Amount");
        if (HasText(amount))
            query += "&" + Item("BuyAmount", number, amount);
    }
    if (cursor)
        RDF_DisposeCursor(cursor);
    return query;
}
