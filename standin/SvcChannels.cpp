// The user's channel list: the tabs of the main window. Every user has the
// buddy-list channel, whose pane shows the buddy list of the login; a user
// with stocks has the stock and quote channels of the stock server.
#include "Services.h"

void Svc_MyChannel(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    CResultItem buddies;
    buddies.Href = "Channel:BuddyList";
    // The tab's name in code page 949, as the service sends it.
    buddies.Add("name", "\xC4\xA3\xB1\xB8").Add("DefaultChannel", "Yes");
    std::vector<CResultItem> channels = {buddies};
    const CUser* user = state->Users.Find(request.User);
    bool holds = false;
    bool watches = false;
    for (const CStockEntry& entry : user ? user->Stocks : std::vector<CStockEntry>())
        (entry.Interest ? watches : holds) = true;
    if (holds) {
        CResultItem stock;
        stock.Href = "Channel:MyStock";
        stock.Add("name", "\xC1\xD6\xBD\xC4").Add("type", "LViewStock").Add("rdfurl", state->BaseUrl + "/MyStock");
        channels.push_back(stock);
    }
    if (watches) {
        CResultItem quote;
        quote.Href = "Channel:MyQuote";
        quote.Add("name", "\xB0\xFC\xBD\xC9\xC1\xBE\xB8\xF1").Add("type", "LViewQuote")
            .Add("rdfurl", state->BaseUrl + "/MyQuote");
        channels.push_back(quote);
    }
    reply->SetList(channels);
}
