#include "LoginRequest.h"

#include "RdfRequest.h"
#include "ServiceUrl.h"
#include "rdflib.h"

namespace {

const int kLogoutService = 0x201;

void EmptyResultList(const char* url)
{
    if (RDF_Resource list = RDF_GetSubResource(url, RDF_RESULT_LIST_NAME, 0))
        RDF_RemoveChildren(list);
}

}  // namespace

CRdfRequest* Login_NewRequest(const char* url, int serviceId, int showErrors, HWND owner, UINT message,
                              WPARAM step)
{
    char serviceUrl[kServiceUrlSize] = "";
    if (!url)
        url = SvcUrl_GetUrl(serviceUrl, sizeof serviceUrl, serviceId, "", nullptr) ? serviceUrl : "";
    if (*url)
        EmptyResultList(url);
    // An unconfigured service leaves the URL empty: sending then fails and
    // the owner gets its step with no reply, as for any failure.
    CRdfRequest* request = new CRdfRequest(url, 0);
    request->SetRunReplyCommands(1);
    request->SetMode(showErrors ? kNetModeNormal : kNetModeSilent);
    request->SetOwner(owner, message, step);
    return request;
}

int Login_SendRequest(const char* url, int serviceId, int showErrors, HWND owner, UINT message, WPARAM step)
{
    return Login_NewRequest(url, serviceId, showErrors, owner, message, step)->Send();
}

int Login_SendLogout(HWND owner, UINT message, WPARAM step)
{
    CRdfRequest* request = Login_NewRequest(nullptr, kLogoutService, kLoginQuiet, owner, message, step);
    request->AddPostText("Logout");
    return request->Send();
}
