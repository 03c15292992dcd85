#include "LoginSteps.h"

#include "LangResIds.h"
#include "LoginRequest.h"
#include "LoginStepsInternal.h"
#include "LoginStepsIds.h"
#include "LoginStepsState.h"
#include "MainMessages.h"
#include "MainState.h"
#include "MsgStore.h"
#include "MsgWindow.h"
#include "ProgramFolders.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "Session.h"
#include "StartUp.h"
#include "rdflib.h"

#include <cstdio>

namespace {

enum {
    kServiceBuddyList = 0x400,
    kServiceServerMessages = 0x300,
    kServiceChannels = 0x500,
    kServiceOwnProfile = 0x102
};

// The failure box of the buddy list is shown once per login, whatever
// reaches the step while it is open.
int g_BuddyListFailed;

void PostStep(UINT step, LPARAM lParam)
{
    PostMessageA(Main_GetWindow(), WM_LOGINCOMMAND, step, lParam);
}

int Request(int serviceId, int showErrors, UINT next)
{
    return Login_SendRequest(nullptr, serviceId, showErrors, Main_GetWindow(), WM_LOGINCOMMAND, next);
}

RDF_Resource NamedResource(UINT textId, int create)
{
    return RDF_GetResource(RDFLib_GetDB(), Util_GetResString(textId, 0), create);
}

void BeginSteps(void)
{
    g_BuddyListFailed = 0;
    MsgMgr_Create(Main_GetWindow());
    if (RDF_Resource root = NamedResource(IDS_RES_BUDDYLIST, 0))
        RDF_RemoveChildren(root);
    Main_SetStatusText(Util_GetResString(IDS_LOGIN_FETCHING, 1));
    Request(kServiceBuddyList, kLoginQuiet, kStepBuddyList);
}

void OnBuddyList(LPARAM reply)
{
    Main_SetStatusText(nullptr);
    if (!reply) {
        if (g_BuddyListFailed)
            return;
        g_BuddyListFailed = 1;
        MessageBoxA(Main_GetWindow(), Util_GetResString(IDS_BUDDYLIST_FAILED, 1),
                    Util_GetResString(IDS_BOX_CAPTION, 1), MB_OK | MB_ICONERROR);
        PostMessageA(Main_GetWindow(), WM_LOGOUTCOMMAND, LOGOUT_LOGIN_FAILED, 0);
        return;
    }
    g_Session.SetBuddyListReceived(1);
    RDF_Resource option = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 0);
    const char* nickName = option ? RDF_GetProperty(option, "NickName") : nullptr;
    if (nickName && *nickName && g_Session.GetLoginResult())
        RDF_SetProperty(g_Session.GetLoginResult(), "NickName", nickName);
    // The login helper's waiting requests are answered only after the user
    // has confirmed them.
    PostStep(LOGINSTEP_ASK_AUTH, 0);
    Login_RunZDockMigration();
    char stockGroups[kConfigValueSize];
    Config_GetUrlKey(stockGroups, sizeof stockGroups, "StockGroup", "");
    if (*stockGroups)
        Login_SendRequest(stockGroups, 0, kLoginQuiet, Main_GetWindow(), WM_LOGINCOMMAND, kStepStockGroups);
    else
        PostStep(kStepChannels, 0);
}

void OnChannels(LPARAM reply)
{
    if (reply)
        Login_KeepChannelUrls(reinterpret_cast<RDF_Resource>(reply));
    RDF_Resource ownChannels = NamedResource(IDS_RES_LOCALCHANNELS, 1);
    char path[MAX_PATH];
    snprintf(path, sizeof path, "%s\\localchannellist.rdf", Util_GetModuleFolder());
    RDF_Resource local = RDF_LoadFile(path, "http://LOCAHLCHANNELLIST");
    Main_FillChannelTabs(reinterpret_cast<RDF_Resource>(reply), ownChannels, local ? RDF_GetResultList(local) : nullptr);
    PostStep(kStepStatusList, 0);
    PostMessageA(Main_GetWindow(), WM_PRESENCECOMMAND, kPresenceAskBuddies,
                 reinterpret_cast<LPARAM>(NamedResource(IDS_RES_BUDDYLIST, 1)));
}

}  // namespace

int Main_OnLoginCommand(UINT step, LPARAM lParam)
{
    switch (LOWORD(step)) {
    case LOGINSTEP_BEGIN:
        BeginSteps();
        break;
    case kStepBuddyList:
        OnBuddyList(lParam);
        break;
    case kStepStockGroups:
        PostStep(kStepChannels, 0);
        break;
    case kStepChannels:
        Request(kServiceChannels, kLoginShowErrors, kStepChannelReply);
        break;
    case kStepChannelReply:
        OnChannels(lParam);
        break;
    case kStepStatusList:
        MsgStore_Load(MsgMgr_GetWindow());
        PostStep(kStepServerMessages, 0);
        break;
    case kStepServerMessages:
        Request(kServiceServerMessages, kLoginQuiet, kStepServerMessageReply);
        break;
    case kStepServerMessageReply:
        if (lParam)
            SendMessageA(MsgMgr_GetWindow(), WM_COMMAND, kMsgCmdServerBatch, lParam);
        PostStep(kStepFinish, 0);
        break;
    case kStepFinish:
        Login_FinishSteps();
        break;
    case kStepOwnProfile:
        Request(kServiceOwnProfile, kLoginQuiet, kStepOwnProfileReply);
        break;
    case kStepOwnProfileReply:
        Login_MergeOwnProfile(reinterpret_cast<RDF_Resource>(lParam));
        break;
    case kStepWebMailReply:
        Login_KeepWebMailBox(reinterpret_cast<RDF_Resource>(lParam));
        break;
    case LOGINSTEP_ANSWER_AUTH:
        Main_AnswerAuthRequest((int)lParam);
        break;
    case LOGINSTEP_ASK_AUTH:
        Main_AskAuthRequest();
        break;
    default:
        break;
    }
    return 1;
}
