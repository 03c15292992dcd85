#include "RequestContext.h"

#include "LangResIds.h"
#include "NetLink.h"
#include "NetUrlText.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "ResString.h"
#include "ServiceLink.h"
#include "SessionLink.h"

#include <cstdio>

namespace {

const size_t kTextSize = 260;
const size_t kCookieSize = 2048;
// The domain whose users the service numbers by their login id.
const UINT kLoginIdDomainText = 2314;

}  // namespace

const char* NetReq_GetLanguage(void)
{
    static char language[kTextSize];
    if (!Util_ReadProfileString(Util_GetResourceInfPath(), "Default", "Language", "", language, sizeof language))
        snprintf(language, sizeof language, "%s", Util_GetResString(IDS_UI_LANGUAGE, 0));
    return language;
}

void NetReq_GatherHeaderInput(const char* url, const char* targetId, int useStoredLogin, NETHEADERINPUT* in,
                              std::string store[5])
{
    char edition[kTextSize];
    char cookie[kCookieSize];
    Skin_GetEditionName(edition, sizeof edition);
    NetLink_BuildSessionCookie(cookie, sizeof cookie);
    store[0] = edition;
    store[1] = cookie;
    store[2] = NetReq_GetLanguage();
    store[3] = Util_GetResString(kLoginIdDomainText, 0);
    store[4] = Util_GetResString(IDS_NET_PORT_HEADER, 0);

    *in = NETHEADERINPUT();
    in->FullId = Session_GetFullId();
    in->LoginId = Session_GetLoginId();
    in->UserNumber = NetLink_GetUserNumber();
    in->HomeDomain = NetLink_GetHomeDomain();
    in->LoginIdDomain = store[3].c_str();
    in->OldNumber = NetLink_HasOldNumber();
    in->UseStoredLogin = useStoredLogin;
    in->StoredPassword = NetLink_GetStoredPassword();
    in->TargetId = targetId;
    in->EditionName = store[0].c_str();
    in->OwnEdition = Config_IsOwnEdition();
    in->TalvoEdition = NetLink_IsTalvoEdition();
    in->LoginAuth = NetLink_GetLoginAuth();
    in->Language = store[2].c_str();
    in->LocalAddress = Session_GetLocalAddress();
    in->PortHeader = store[4].c_str();
    in->LocalPort = NetLink_GetLocalPort();
    in->PrivateIp = NetLink_GetPrivateIpFlag();
    in->SessionCookie = store[1].c_str();
    in->ServiceHost = NetReq_IsServiceUrl(url);
    // A buddy's server is reached only by requests that name the buddy;
    // a URL taken from a document names nobody and gets no credentials.
    // A buddy may share the service's host (all on one machine): only a URL
    // under a service base is the service's.
    in->Peer = targetId && *targetId && !(in->ServiceHost && SvcLink_IsServiceBaseUrl(url));
}
