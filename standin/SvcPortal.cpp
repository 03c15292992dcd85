// Services the stand-in has little to offer for: the version check (no
// modules to upgrade), notices, the advertisement log and the new-mail
// check answer an empty list, which the client takes as "nothing new"; the
// banner list holds one banner of the portal's home page.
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
