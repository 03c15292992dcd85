#include "LoginStepsState.h"

#include "LoginSteps.h"
#include "rdflib.h"

#include <string>

namespace {

const char* const kChannelUrlNames[] = {"HomeURL", "ClubTopURL", "HelpURL", "PushURL", "ChannelListURL"};
const size_t kChannelUrlCount = sizeof(kChannelUrlNames) / sizeof(kChannelUrlNames[0]);

std::string g_ChannelUrls[kChannelUrlCount];
int g_UploadPending;
HWND g_LogoutDialog;

}  // namespace

void Login_KeepChannelUrls(RDF_Resource reply)
{
    // The service puts them on the result list of the reply; a reply
    // without them clears what an earlier login kept.
    RDF_Resource list = RDF_GetResultList(reply);
    for (size_t i = 0; i < kChannelUrlCount; ++i) {
        const char* url = list ? RDF_GetPropertyUrl(list, kChannelUrlNames[i]) : nullptr;
        g_ChannelUrls[i] = url ? url : "";
    }
}

const char* Main_GetHomeUrl(void)
{
    return g_ChannelUrls[0].c_str();
}

int Login_IsUploadPending(void)
{
    return g_UploadPending;
}

void Login_SetUploadPending(int pending)
{
    g_UploadPending = pending ? 1 : 0;
}

void Login_SetLogoutDialog(HWND dialog)
{
    g_LogoutDialog = dialog;
}

HWND Main_GetLogoutDialog(void)
{
    return g_LogoutDialog;
}
