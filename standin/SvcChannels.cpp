// The user's channel list: the tabs of the main window. Every user has the
// buddy-list channel, whose pane shows the buddy list of the login.
#include "Services.h"

void Svc_MyChannel(CStandinState*, const CServiceRequest&, CServiceReply* reply)
{
    CResultItem buddies;
    buddies.Href = "Channel:BuddyList";
    // The tab's name in code page 949, as the service sends it.
    buddies.Add("name", "\xC4\xA3\xB1\xB8").Add("DefaultChannel", "Yes");
    reply->SetList({buddies});
}
