// The stock server's synchronisation URLs: "/QuoteSync" adds, deletes and
// changes watched stocks (commands 3, 4, 5), "/StockSync" records
// purchases, deletions and sales of holdings (0, 1, 2) and, as the stock
// pane uses it, alarm changes (5). Only the caller's own stocks change.
#include "StockMarket.h"

#include <cstdlib>

namespace {

bool InGroup(const CStockEntry& entry, bool interest, const std::string& code, const std::string& group)
{
    return entry.Interest == interest && entry.Code == code && (group.empty() || entry.Group == group);
}

CStockEntry* Find(CUser* user, bool interest, const std::string& code, const std::string& group)
{
    for (CStockEntry& entry : user->Stocks)
        if (InGroup(entry, interest, code, group))
            return &entry;
    return nullptr;
}

std::string NumberItem(const CServiceRequest& request, const char* name)
{
    const std::string value = QueryItem(request, name);
    return value.empty() ? "0" : value;
}

int Remove(CUser* user, bool interest, const std::string& code, const std::string& group)
{
    const size_t before = user->Stocks.size();
    for (auto it = user->Stocks.begin(); it != user->Stocks.end();)
        it = InGroup(*it, interest, code, group) ? user->Stocks.erase(it) : it + 1;
    return user->Stocks.size() < before ? 200 : 404;
}

int ChangeAlarms(CUser* user, const CServiceRequest& request, const std::string& code, const std::string& group)
{
    bool changed = false;
    for (CStockEntry& entry : user->Stocks) {
        if (!InGroup(entry, true, code, group))
            continue;
        entry.High = QueryItem(request, "alarmhigh");
        entry.Low = QueryItem(request, "alarmlow");
        changed = true;
    }
    return changed ? 200 : 404;
}

// The client's own figures: a purchase averages, a sale takes its price.
int Trade(CUser* user, const CServiceRequest& request, bool sale, const std::string& code, const std::string& group)
{
    const long long price = atoll(NumberItem(request, "buyprice").c_str());
    const long long amount = atoll(NumberItem(request, "buyamount").c_str());
    CStockEntry* held = Find(user, false, code, group);
    if (sale && held == nullptr)
        return 404;
    if (held == nullptr) {
        CStockEntry entry;
        entry.Group = group.empty() ? ChosenGroup(*user, false, request) : group;
        entry.Code = code;
        entry.Price = std::to_string(price);
        entry.Amount = std::to_string(amount);
        entry.Date = QueryItem(request, "buydate");
        user->Stocks.push_back(entry);
        return 200;
    }
    const long long oldAmount = atoll(held->Amount.c_str());
    const long long oldTotal = atoll(held->Price.c_str()) * oldAmount;
    const long long newAmount = sale ? oldAmount - amount : oldAmount + amount;
    const long long newTotal = sale ? oldTotal - price * amount : oldTotal + price * amount;
    held->Amount = std::to_string(newAmount);
    held->Price = std::to_string(sale ? price : newAmount != 0 ? newTotal / newAmount : 0);
    held->Date = QueryItem(request, "buydate");
    return 200;
}

int AddWatched(CUser* user, const CServiceRequest& request, const std::string& code, const std::string& group)
{
    if (code.empty())
        return 400;
    CStockEntry entry;
    entry.Interest = true;
    entry.Group = group.empty() ? ChosenGroup(*user, true, request) : group;
    entry.Code = code;
    entry.High = NumberItem(request, "alarmhigh");
    entry.Low = NumberItem(request, "alarmlow");
    user->Stocks.push_back(entry);
    return 200;
}

// Both URLs change alarms (5); the watched stocks take 3 and 4, the
// holdings 0, 1 and 2.
int Change(CStandinState* state, const CServiceRequest& request, bool watched)
{
    CUser* user = Caller(state, request);
    if (user == nullptr)
        return 403;
    const std::string command = QueryItem(request, "command");
    const std::string code = QueryItem(request, "code");
    const std::string group = QueryItem(request, "group");
    if (command == "5")
        return ChangeAlarms(user, request, code, group);
    if (watched && command == "3")
        return AddWatched(user, request, code, group);
    if (watched && command == "4")
        return Remove(user, true, code, group);
    if (!watched && (command == "0" || command == "2"))
        return Trade(user, request, command == "2", code, group);
    if (!watched && command == "1")
        return Remove(user, false, code, group);
    return 400;
}

void Answer(int status, CServiceReply* reply)
{
    reply->Status = status;
    if (status == 200)
        reply->SetList({});
}

}  // namespace

void Svc_StockSync(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    Answer(Change(state, request, false), reply);
}

void Svc_QuoteSync(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    Answer(Change(state, request, true), reply);
}
