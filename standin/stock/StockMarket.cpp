#include "StockMarket.h"

// Fixed, so that tests know the prices.
const CMarketQuote kMarket[] = {
    {"005930", "\xBB\xEF\xBC\xBA\xC0\xFC\xC0\xDA", 71000, 500, "sa", 0},        // Samsung Electronics
    {"000660", "SK\xC7\xCF\xC0\xCC\xB4\xD0\xBD\xBA", 128000, -1500, "en", 0},  // SK Hynix
    {"035420", "\xB3\xD7\xC0\xCC\xB9\xF6", 210000, 3000, "na", 0},             // Naver
    {"005380", "\xC7\xF6\xB4\xEB\xC2\xF7", 185000, 0, "ha", 0},                // Hyundai Motor
    {"247540", "\xBF\xA1\xC4\xDA\xC7\xC1\xB7\xCE\xBA\xF1\xBF\xA5", 152000, 2100, "aa", 1},  // EcoPro BM
};
const size_t kMarketSize = sizeof kMarket / sizeof kMarket[0];

const CMarketQuote* FindQuote(const std::string& code)
{
    for (size_t i = 0; i < kMarketSize; ++i)
        if (code == kMarket[i].Code)
            return &kMarket[i];
    return nullptr;
}

std::string QueryItem(const CServiceRequest& request, const char* name)
{
    auto it = request.Query.find(name);
    return it == request.Query.end() ? std::string() : it->second;
}

CUser* Caller(CStandinState* state, const CServiceRequest& request)
{
    CUser* named = state->Users.Find(QueryItem(request, "id"));
    return named != nullptr && named == state->Users.Find(request.User) ? named : nullptr;
}

std::string ChosenGroup(const CUser& user, bool interest, const CServiceRequest& request)
{
    const std::string asked = QueryItem(request, "group");
    if (!asked.empty())
        return asked;
    for (const CStockEntry& entry : user.Stocks)
        if (entry.Interest == interest)
            return entry.Group;
    return std::string();
}
