// The stock server's services for the stock windows: the code search by
// initial or text within a market ("/StockCode"), and the user's watched
// stocks and holdings as rows of name, code and figures ("/MyQuoteInfo",
// "/MyStockInfo"), served only to their owner.
#include "StockMarket.h"

#include <cstdlib>

namespace {

CResultItem Stock(const std::string& prefix, const CMarketQuote& quote)
{
    CResultItem item;
    item.Href = prefix + quote.Code;
    item.Add("name", quote.Name).Add("Code", quote.Code);
    return item;
}

void ServeOwn(CStandinState* state, const CServiceRequest& request, CServiceReply* reply, bool interest)
{
    CUser* user = Caller(state, request);
    if (user == nullptr) {
        reply->Status = 403;
        return;
    }
    const std::string group = ChosenGroup(*user, interest, request);
    const std::string prefix = "QP:StockInfo:" + std::to_string(++state->StockReplies) + ":";
    std::vector<CResultItem> items;
    for (const CStockEntry& entry : user->Stocks) {
        const CMarketQuote* quote = FindQuote(entry.Code);
        if (entry.Interest != interest || entry.Group != group || quote == nullptr)
            continue;
        CResultItem item = Stock(prefix, *quote);
        if (interest)
            item.Add("NoticeHigh", entry.High).Add("NoticeLow", entry.Low);
        else
            item.Add("Price", entry.Price).Add("Amount", entry.Amount);
        if (!interest && !entry.Date.empty())
            item.Add("Date", entry.Date);
        items.push_back(item);
    }
    reply->Body = Standin_WriteResultList(items, {{"Group", group}});
}

}  // namespace

void Svc_StockCode(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    const std::string initial = QueryItem(request, "initial");
    const std::string text = QueryItem(request, "userkey");
    const int place = atoi(QueryItem(request, "place").c_str());
    if (initial.empty() == text.empty()) {
        reply->Status = 400;
        return;
    }
    const std::string prefix = "QP:StockCode:" + std::to_string(++state->StockReplies) + ":";
    std::vector<CResultItem> items;
    for (size_t i = 0; i < kMarketSize; ++i) {
        const CMarketQuote& quote = kMarket[i];
        const bool wanted = initial.empty() ? std::string(quote.Name).find(text) != std::string::npos || text == quote.Code
                                            : initial == quote.Initial;
        if (wanted && quote.Place == place)
            items.push_back(Stock(prefix, quote));
    }
    reply->SetList(items);
}

void Svc_MyStockInfo(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    ServeOwn(state, request, reply, false);
}

void Svc_MyQuoteInfo(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    ServeOwn(state, request, reply, true);
}
