// The stock server: the user's stock groups, the quote lists of the
// holdings ("/MyStock") and of the watched stocks ("/MyQuote"), the two
// trees of stock pages, and the synchronisation URL that changes a watched
// stock's alarms. A list is served only to the user it belongs to: the
// query item "id" must name the caller.
#include "Services.h"

#include <cstdlib>
#include <set>

namespace {

struct CMarketQuote {
    const char* Code;
    const char* Name;  // code page 949
    int Price;
    int Change;
};

// The market the stand-in quotes, fixed so that tests know the prices.
const CMarketQuote kMarket[] = {
    {"005930", "\xBB\xEF\xBC\xBA\xC0\xFC\xC0\xDA", 71000, 500},          // Samsung Electronics
    {"000660", "SK\xC7\xCF\xC0\xCC\xB4\xD0\xBD\xBA", 128000, -1500},    // SK Hynix
    {"035420", "\xB3\xD7\xC0\xCC\xB9\xF6", 210000, 3000},               // Naver
    {"005380", "\xC7\xF6\xB4\xEB\xC2\xF7", 185000, 0},                  // Hyundai Motor
};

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

const CMarketQuote* FindQuote(const std::string& code)
{
    for (const CMarketQuote& quote : kMarket)
        if (code == quote.Code)
            return &quote;
    return nullptr;
}

std::string QueryItem(const CServiceRequest& request, const char* name)
{
    auto it = request.Query.find(name);
    return it == request.Query.end() ? std::string() : it->second;
}

// The caller's own record when "id" names the caller, else null.
CUser* Caller(CStandinState* state, const CServiceRequest& request)
{
    CUser* named = state->Users.Find(QueryItem(request, "id"));
    return named != nullptr && named == state->Users.Find(request.User) ? named : nullptr;
}

// The group asked for, else the user's first group of that kind.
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

void Svc_StockSync(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    CUser* user = Caller(state, request);
    if (user == nullptr) {
        reply->Status = 403;
        return;
    }
    if (QueryItem(request, "command") != "5") {
        reply->Status = 400;
        return;
    }
    const std::string code = QueryItem(request, "code");
    const std::string group = QueryItem(request, "group");
    bool changed = false;
    for (CStockEntry& entry : user->Stocks) {
        if (!entry.Interest || entry.Code != code || (!group.empty() && entry.Group != group))
            continue;
        entry.High = QueryItem(request, "alarmhigh");
        entry.Low = QueryItem(request, "alarmlow");
        changed = true;
    }
    if (!changed) {
        reply->Status = 404;
        return;
    }
    reply->SetList({});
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
