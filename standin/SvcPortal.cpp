// Services the stand-in has nothing to offer for: the version check (no
// modules to upgrade), notices, the advertisement log, the
// new-mail check and the banners.
// An empty list is what the client takes as "nothing new".
#include "Services.h"

void Svc_EmptyList(CStandinState*, const CServiceRequest&, CServiceReply* reply)
{
    reply->SetList({});
}
