#include "ServiceQuery.h"

#include "ServiceConfig.h"
#include "SessionLink.h"
#include "XecureLogin.h"

ServiceQueryForm SvcUrl_AuthQueryForm(void)
{
    switch (Config_GetInt("Option", "AuthURLType", 2)) {
    case 1:
        return SVCQUERY_PW;
    case 3:
        return SVCQUERY_VTYPE;
    default:
        return SVCQUERY_PASSWORD;
    }
}

std::string SvcUrl_CredentialsQuery(ServiceQueryForm form)
{
    static const char* const kHeads[] = {"?dummy=7979&id=", "?id=", "?vType=1&arg1=1&arg2=", "?id="};
    static const char* const kJoints[] = {"&pw=", "&pw=", "&arg3=", "&password="};
    return std::string(kHeads[form]) + Session_GetLoginId() + kJoints[form] + Session_GetPassword();
}

int SvcUrl_SealedCredentialsQuery(std::string* query)
{
    const std::string plain = std::string("id=") + Session_GetLoginId() + "&password=" + Session_GetPassword();
    char sealed[kXecureQuerySize];
    if (!Login_XecureEncrypt(plain.c_str(), sealed, sizeof(sealed)))
        return 0;
    *query = std::string("?q=") + sealed;
    return 1;
}
