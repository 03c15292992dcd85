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

// What the standard headers read from the settings files, the language
// resources and the session cookie: under Wine each profile read costs a
// good part of a millisecond.
struct CHeaderTexts {
    std::string Store[5];
    int OwnEdition = 0;
    int TalvoEdition = 0;
};

void ReadHeaderTexts(CHeaderTexts* texts)
{
    char edition[kTextSize];
    char cookie[kCookieSize];
    Skin_GetEditionName(edition, sizeof edition);
    NetLink_BuildSessionCookie(cookie, sizeof cookie);
    texts->Store[0] = edition;
    texts->Store[1] = cookie;
    texts->Store[2] = NetReq_GetLanguage();
    texts->Store[3] = Util_GetResString(kLoginIdDomainText, 0);
    texts->Store[4] = Util_GetResString(IDS_NET_PORT_HEADER, 0);
    texts->OwnEdition = Config_IsOwnEdition();
    texts->TalvoEdition = NetLink_IsTalvoEdition();
}

int g_BatchDepth = 0;
bool g_BatchRead = false;
CHeaderTexts g_BatchTexts;

}  // namespace

CNetHeaderBatch::CNetHeaderBatch()
{
    ++g_BatchDepth;
}

CNetHeaderBatch::~CNetHeaderBatch()
{
    if (--g_BatchDepth == 0)
        g_BatchRead = false;
}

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
    CHeaderTexts fresh;
    const CHeaderTexts* texts = &fresh;
    if (g_BatchDepth > 0) {
        if (!g_BatchRead)
            ReadHeaderTexts(&g_BatchTexts);
        g_BatchRead = true;
        texts = &g_BatchTexts;
    } else {
        ReadHeaderTexts(&fresh);
    }
    for (int i = 0; i < 5; ++i)
        store[i] = texts->Store[i];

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
    in->OwnEdition = texts->OwnEdition;
    in->TalvoEdition = texts->TalvoEdition;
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
