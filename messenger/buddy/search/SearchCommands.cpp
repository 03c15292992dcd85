// The main window's commands that belong to the search module.
#include "MainSearch.h"

#include "FindUsers.h"
#include "MainMessages.h"
#include "MainState.h"
#include "OnlineOptions.h"
#include "PartnerOptions.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "SearchIds.h"
#include "ServiceConfig.h"

namespace {

const UINT kFindUsers = 40033;
const UINT kFindUsersMenu = 40392;
const UINT kConditionReply = 40094;
const UINT kMatchReply = 40345;
const UINT kRegister = 40347;
const UINT kRegistrationReply = 40550;
const UINT kInstantOptions = 40394;
const UINT kPartnerOptions = 40395;
const UINT kPartnerReply = 40396;
const UINT kInstantReply = 40397;
const UINT kSaveBuddyList = 40157;
const int kInstantService = 0x911;
const int kPartnerService = 0x910;

void FindUsers(HWND window)
{
    CFindUsersRequest request;
    lstrcpynA(request.Title, Util_GetResString(IDS_SEARCH_TAB_INDEXED, 1), sizeof request.Title);
    Search_ShowFindUsersDialog(Main_GetInstance(), window, &request);
}

// The wish goes to its service; the buddy list keeps the options either way.
void Wish(HWND window, CRdfRequest* request, int service)
{
    if (request)
        request->SendToService(service, nullptr, nullptr);
    PostMessageA(window, WM_COMMAND, kSaveBuddyList, 0);
}

}  // namespace

int Search_SendOnlineRegistration(HWND window)
{
    CRdfRequest* request = nullptr;
    if (!Search_BuildOnlineRegistration(&request) || !request)
        return 0;
    request->SetOwner(window, WM_COMMAND, kRegistrationReply);
    char url[kConfigValueSize] = "";
    Config_GetUrlKey(url, sizeof url, "OnlineSearch", "");
    // An empty URL completes the request as failed, which frees it.
    request->Send(url);
    return 1;
}

int Main_RunSearchCommand(HWND window, UINT id, LPARAM lParam)
{
    switch (id) {
    case kFindUsers:
    case kFindUsersMenu:
        FindUsers(window);
        return 1;
    case kRegister:
        Search_SendOnlineRegistration(window);
        return 1;
    case kRegistrationReply:
        Search_RequestCondiBuddies(window, WM_COMMAND, kConditionReply);
        Search_RequestMatchBuddies(window, WM_COMMAND, kMatchReply);
        return 1;
    case kConditionReply:
        Search_OnConditionBuddyReply(Main_RecordParam<RDF_Resource>(lParam));
        return 1;
    case kMatchReply:
        Search_OnMatchBuddyReply(Main_RecordParam<RDF_Resource>(lParam));
        return 1;
    case kInstantOptions:
        Wish(window, Search_ShowInstantBuddyOptions(Main_GetInstance(), window), kInstantService);
        return 1;
    case kPartnerOptions:
        Wish(window, Search_ShowPartnerBuddyOptions(Main_GetInstance(), window), kPartnerService);
        return 1;
    case kInstantReply:
        Search_OnInstantBuddyReply(Main_RecordParam<RDF_Resource>(lParam));
        return 1;
    case kPartnerReply:
        Search_OnPartnerBuddyReply(Main_RecordParam<RDF_Resource>(lParam));
        return 1;
    default:
        return 0;
    }
}
