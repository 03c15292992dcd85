// The own status and privacy option, uploaded to the presence server.
#include "PresenceInternal.h"
#include "StatusBody.h"

#include "LangResIds.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "StatusWords.h"
#include "rdflib.h"

namespace {

// Two uploads on their way may reach the server in either order and leave
// the older status there: one goes at a time, and what changed meanwhile
// goes when it is answered.
bool g_UploadOnItsWay;
bool g_UploadAgain;

const char* LoginText(const char* name)
{
    const char* value = g_Session.GetLoginProperty(name);
    return value ? value : "";
}

}  // namespace

int Presence_UploadOwnStatus(void)
{
    if (g_UploadOnItsWay) {
        g_UploadAgain = true;
        return 1;
    }
    CStatusFields fields;
    fields.Status = Presence_StatusName(g_Session.GetOnlineState());
    if (!fields.Status)
        return 0;
    RDF_Resource privacy = RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_PRIVACYLIST, 0), 1);
    fields.Privacy = RDF_GetProperty(privacy, "Option");
    if (!fields.Privacy)
        fields.Privacy = "AllowAllUsers";
    fields.NickName = LoginText("NickName");
    fields.RealName = LoginText("RealName");
    fields.UserDefined = g_Session.GetLoginProperty("UserDefined");
    fields.RedirCS = LoginText("RedirCS");

    char url[kServiceUrlSize];
    CRdfRequest* request = Presence_NewRequest(SvcUrl_GetUrl(url, sizeof url, kServiceSetStatus, nullptr, nullptr),
                                               PRESENCE_UPLOAD_REPLY);
    request->AddPostText(Presence_BuildStatusBody(fields).c_str());
    g_UploadAgain = false;
    g_UploadOnItsWay = request->Send() != 0;
    return g_UploadOnItsWay ? 1 : 0;
}

void Presence_OnOwnStatusUploaded(void)
{
    g_UploadOnItsWay = false;
    if (g_UploadAgain)
        Presence_UploadOwnStatus();
}
