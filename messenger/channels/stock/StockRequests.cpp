#include "StockRequests.h"

#include "UrlCoding.h"

namespace {

std::string Encoded(const char* text)
{
    return Util_UrlEncodeString(text ? text : "");
}

std::string MarketParam(int market)
{
    return "Place=" + std::to_string(market >= 0 && market <= 2 ? market : 0);
}

}  // namespace

std::string Stock_QueryStart(const std::string& base)
{
    if (base.find('?') == std::string::npos)
        return base + "?";
    const char last = base.empty() ? '\0' : base.back();
    return last == '?' || last == '&' ? base : base + "&";
}

std::string Stock_LetterSearchUrl(const std::string& service, const char* initial, int market)
{
    return Stock_QueryStart(service) + "Initial=" + Encoded(initial) + "&" + MarketParam(market);
}

std::string Stock_TextSearchUrl(const std::string& service, const char* text, int market)
{
    return Stock_QueryStart(service) + "userkey=" + Encoded(text) + "&" + MarketParam(market);
}

std::string Stock_LoadUrl(const std::string& service, const char* userId, const std::string& groupParam)
{
    return Stock_QueryStart(service) + "id=" + Encoded(userId) + "&" + groupParam;
}

std::string Stock_ChangeUrl(const char* syncUrl, const char* userId, int command,
                            std::initializer_list<CStockField> fields, const std::string& groupParam)
{
    if (!syncUrl || !*syncUrl)
        return std::string();
    std::string url = Stock_QueryStart(syncUrl) + "id=" + Encoded(userId) + "&Command=" + std::to_string(command);
    for (const CStockField& field : fields)
        url += std::string("&") + field.Key + "=" + Encoded(field.Value.c_str());
    return url + "&" + groupParam;
}

std::string Stock_NumberOrZero(const char* text)
{
    return text && *text ? text : "0";
}
