// Services the stand-in has little to offer for: the version check (no
// modules to upgrade), notices, the advertisement log and the new-mail
// check answer an empty list, which the client takes as "nothing new"; the
// banner list holds one banner of the portal's home page, the ticker news
// two headlines, a room's web pane one slide, and the search indexes are
// two.
#include "Services.h"

void Svc_EmptyList(CStandinState*, const CServiceRequest&, CServiceReply* reply)
{
    reply->SetList({});
}

void Svc_MainBanner(CStandinState* state, const CServiceRequest&, CServiceReply* reply)
{
    CResultItem banner;
    banner.Href = state->BaseUrl + "/Banner#home";
    banner.Add("name", "Quill").Add("url", state->BaseUrl + "/").Add("LogID", "HOME0001").Add("Command", "GoHomePage");
    reply->SetList({banner});
}

// Two headlines for the news Ticker's banner, shown as rising texts.
void Svc_TickerNews(CStandinState* state, const CServiceRequest&, CServiceReply* reply)
{
    CResultItem first;
    first.Href = state->BaseUrl + "/TickerNews#1";
    first.Add("Title", "Quill news").Add("url", state->BaseUrl + "/").Add("LogID", "NEWS0001");
    CResultItem second;
    second.Href = state->BaseUrl + "/TickerNews#2";
    second.Add("Title", "Stand-in service").Add("Duration", "5").Add("LogID", "NEWS0002");
    reply->SetList({first, second});
}

// The slide a room's and a waiting room's web pane show.
void Svc_RoomPane(CStandinState* state, const CServiceRequest&, CServiceReply* reply)
{
    CResultItem slide;
    slide.Href = state->BaseUrl + "/RoomPane#1";
    slide.Add("Title", "Quill rooms").Add("url", state->BaseUrl + "/").Add("LogID", "ROOM0001");
    reply->SetList({slide});
}

// The notice check of the login: no notice, but the searches the main
// window's search-menu button offers, each with the box's hint.
void Svc_CheckNotice(CStandinState* state, const CServiceRequest&, CServiceReply* reply)
{
    CResultItem menu;
    menu.Href = "QP:SearchMenu";
    menu.IsContainer = true;
    const struct {
        const char* Where;
        const char* Name;
        const char* Guide;
    } searches[] = {{"people", "People", "Name or id"}, {"news", "News", "Words in the news"}};
    for (const auto& search : searches) {
        CResultItem item;
        item.Href = state->BaseUrl + "/SearchMenu#" + search.Where;
        item.Add("name", search.Name)
            .Add("url", state->BaseUrl + "/Find?where=" + search.Where + "&q=")
            .Add("GuideText", search.Guide);
        menu.Children.push_back(item);
    }
    reply->SetList({menu});
}

void Svc_SearchIndex(CStandinState* state, const CServiceRequest&, CServiceReply* reply)
{
    CResultItem web;
    web.Href = state->BaseUrl + "/Find?where=web&q=";
    web.Add("Title", "Web").Add("BrowserType", "Internal");
    CResultItem news;
    news.Href = state->BaseUrl + "/Find?where=news&q=";
    news.Add("Title", "News").Add("BrowserType", "External");
    reply->SetList({web, news});
}
