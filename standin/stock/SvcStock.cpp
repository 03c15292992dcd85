// The stock server's pane services: the user's stock groups, the quote
// lists of the holdings ("/MyStock") and of the watched stocks
// ("/MyQuote") and the two trees of stock pages. A list is served only to
// the user it belongs to: the query item "id" must name the caller.
#include "Services.h"
#include "StockMarket.h"

#include <cstdlib>
#include <set>

namespace {

const char* const kQuoteColumns[] = {
    "\xC1\xBE\xB8\xF1\xB8\xED",          // name
    "\xC4\xDA\xB5\xE5",                  // code
    "\xC7\xF6\xC0\xE7\xB0\xA1",          // price
    "\xC0\xFC\xC0\xCF\xB4\xEB\xBA\xF1",  // change
    "", "", "",
    "\xB0\xED\xB0\xA1\xBE\xCB\xB8\xB2",  // upper alarm
    "\xC0\xFA\xB0\xA1\xBE\xCB\xB8\xB2",  // lower alarm
};
const char* const kHoldingColumns[] = {
    "\xC1\xBE\xB8\xF1\xB8\xED",          // name
    "\xC4\xDA\xB5\xE5",                  // code
    "\xC7\xF6\xC0\xE7\xB0\xA1",          // price
    "\xB8\xC5\xBC\xF6\xB0\xA1",          // buy price
    "\xBA\xB8\xC0\xAF\xB7\xAE",          // amount
    "\xC6\xF2\xB0\xA1\xB1\xDD\xBE\xD7",  // value
};

CResultItem Header(const char* const* titles, size_t count, const std::string& id)
{
    CResultItem header;
    header.Href = id;
    header.IsContainer = true;
    for (size_t i = 0; i < count; ++i) {
        CResultItem column;
        column.Href = id + "#" + std::to_string(i);
        column.Add("name", titles[i]).Add("Length", i == 0 ? "10" : "7");
        if (i >= 2)
            column.Add("Align", "Right");
        header.Children.push_back(column);
    }
    return header;
}

CResultItem Row(const std::string& id, const std::vector<std::string>& cells, const std::string& code,
                const std::string& infoUrl)
{
    CResultItem row;
    row.Href = id;
    row.IsContainer = true;
    for (size_t i = 0; i < cells.size(); ++i) {
        CResultItem cell;
        cell.Href = id + "#" + std::to_string(i);
        cell.Add("name", cells[i]);
        if (i == 0)
            cell.Add("code", code).Add("url", infoUrl);
        row.Children.push_back(cell);
    }
    return row;
}

void ServeList(CStandinState* state, const CServiceRequest& request, CServiceReply* reply, bool interest)
{
    CUser* user = Caller(state, request);
    if (user == nullptr) {
        reply->Status = 403;
        return;
    }
    const std::string group = ChosenGroup(*user, interest, request);
    const std::string prefix = "QP:StockRow:" + std::to_string(++state->StockReplies);
    std::vector<CResultItem> items;
    items.push_back(interest ? Header(kQuoteColumns, 9, prefix + ":head") : Header(kHoldingColumns, 6, prefix + ":head"));
    for (const CStockEntry& entry : user->Stocks) {
        const CMarketQuote* quote = FindQuote(entry.Code);
        if (entry.Interest != interest || entry.Group != group || quote == nullptr)
            continue;
        const std::string price = std::to_string(quote->Price);
        std::vector<std::string> cells = {quote->Name, entry.Code, price};
        if (interest) {
            cells.insert(cells.end(), {std::to_string(quote->Change), "", "", "", entry.High, entry.Low});
        } else {
            const long long value = static_cast<long long>(quote->Price) * atoll(entry.Amount.c_str());
            cells.insert(cells.end(), {entry.Price, entry.Amount, std::to_string(value)});
        }
        items.push_back(Row(prefix + ":" + entry.Code, cells, entry.Code,
                            state->BaseUrl + "/StockInfo?code=" + entry.Code));
    }
    reply->Body = Standin_WriteResultList(items, {{"Group", group}});
}

CResultItem Page(const std::string& base, const char* name, const char* path)
{
    CResultItem page;
    page.Href = base + path;
    page.Add("name", name).Add("url", base + path);
    return page;
}

} // namespace

void Svc_StockGroups(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    const CUser* user = state->Users.Find(request.User);
    std::vector<CResultItem> items;
    for (bool interest : {false, true}) {
        CResultItem groups;
        groups.Href = interest ? "GROUP:Interest" : "GROUP:Portfolio";
        groups.IsContainer = true;
        std::set<std::string> listed;
        for (const CStockEntry& entry : user->Stocks) {
            if (entry.Interest != interest || !listed.insert(entry.Group).second)
                continue;
            if (groups.Children.empty())
                groups.Add("Default", entry.Group);
            CResultItem group;
            group.Href = groups.Href + "#" + entry.Group;
            group.Add("name", entry.Group).Add("code", entry.Group);
            groups.Children.push_back(group);
        }
        items.push_back(groups);
    }
    reply->SetList(items);
}

void Svc_MyStock(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    ServeList(state, request, reply, false);
}

void Svc_MyQuote(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    ServeList(state, request, reply, true);
}

void Svc_StockIndex(CStandinState* state, const CServiceRequest&, CServiceReply* reply)
{
    reply->SetList({Page(state->BaseUrl, "\xC4\xDA\xBD\xBA\xC7\xC7", "/StockPage?index=KOSPI"),
                    Page(state->BaseUrl, "\xC4\xDA\xBD\xBA\xB4\xDA", "/StockPage?index=KOSDAQ")});
}

void Svc_StockNews(CStandinState* state, const CServiceRequest&, CServiceReply* reply)
{
    reply->SetList({Page(state->BaseUrl, "\xBF\xC0\xB4\xC3\xC0\xC7 \xBD\xC3\xC8\xB2", "/StockPage?news=today")});
}
