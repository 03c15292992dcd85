// WM_COMMAND of the main window: menu and button picks, tray choices,
// replies of requests addressed to the main window, and requests of other
// modules.
#include "MainWindow.h"
#include "MainWindowInternal.h"
#include "MainWndIds.h"
#include "MainPanes.h"
#include "MainBanner.h"
#include "MainSearch.h"
#include "commands/ProgramCommands.h"

#include "AniGifWnd.h"
#include "MailCheck.h"
#include "MainMessages.h"
#include "MainState.h"
#include "MsgLink.h"
#include "MsgWindow.h"
#include "OptionStore.h"
#include "ProgramIni.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "ServerPurge.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "Ticker.h"
#include "rdflib.h"

#include "login/LoginDialog.h"
#include "loginsteps/LoginSteps.h"
#include "presence/PresenceSync.h"
#include "profile/IdleAway.h"
#include "startup/StartUp.h"

#include <new>
#include <string.h>

#include <string>

namespace {

const UINT kShowMessageManager = 40055;
const UINT kPollServerMessages = 40124;
const UINT kUnreadMessages = 40391;
const UINT kServerMessagesReply = 40125;
const UINT kUserActivity = 40203;
const UINT kSaveBuddyList = 40157;
const UINT kBannerRefresh = 40170;
const UINT kBannerListReply = 40161;
const UINT kOnlineRegistration = 40347;
const UINT kOnlineOptionsPage = 40346;
const UINT kLoginNotice = 40357;
const UINT kNewMailCheck = 40463;
const UINT kPop3MailCheck = 40464;
const UINT kAddressBook = 40190;
const UINT kAddressBookImport = 40324;
const UINT kAddressBookExport = 40325;
const UINT kSearchIndex = 40476;
const UINT kRaiseMain = 40365;
const UINT kSearchIndexReply = 40478;

const int kServerMessagesService = 0x300;
const int kBannerService = 0xA00;
const int kNoticeService = 0xB00;
const int kNewMailService = 0x1003;

const WPARAM kPresenceOnline = 40415;
const UINT kFirstAnimatedImage = 40560;
const UINT kLastAnimatedImage = 40563;

// The request layer owns a sent request; replies come back as WM_COMMAND.
void SendRequest(HWND owner, const char* url, UINT replyCommand, bool silent)
{
    CRdfRequest* request = new (std::nothrow) CRdfRequest(url, 0);
    if (!request)
        return;
    if (owner)
        request->SetOwner(owner, WM_COMMAND, replyCommand);
    request->SetRunReplyCommands(1);
    if (silent)
        request->SetMode(kNetModeSilent);
    request->Send();
}

void SendServiceRequest(HWND owner, int serviceId, UINT replyCommand, bool silent)
{
    char url[kServiceUrlSize];
    if (SvcUrl_GetUrl(url, sizeof(url), serviceId, "", nullptr))
        SendRequest(owner, url, replyCommand, silent);
}

void ConfirmExit(HWND window)
{
    const std::string question = Util_GetResString(IDS_EXIT_QUESTION, 1);
    const std::string caption = Util_GetResString(IDS_EXIT_CAPTION, 1);
    if (MessageBoxA(window, question.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES)
        PostMessageA(window, WM_LOGOUTCOMMAND, LOGOUT_EXIT, 1);
}

void ShowMainWindow(HWND window, LPARAM lParam)
{
    ShowWindow(window, SW_SHOW);
    // Back from the tray the bar takes its strip of the screen again.
    if (Ticker_DockedFlag())
        Ticker_SetBarMode(1);
    if (lParam == 1 || Main_IsNewMessageFlashing())
        PostMessageA(window, WM_COMMAND, kShowMessageManager, 0);
    SetForegroundWindow(window);
}

// Topmost and back lifts the window over the others without keeping it
// there, unless the option wants it so.
void Raise(HWND target)
{
    SetWindowPos(target, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(target, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Opt_ApplyTopWindow();
    SetForegroundWindow(target);
    SetActiveWindow(target);
    SetFocus(target);
}

void BringToFront(HWND window)
{
    HWND target = Main_GetLogoutDialog();
    if (!target && g_Session.GetOnlineState() == 0)
        target = Login_GetDialog();
    if (!target)
        target = window;
    ShowWindow(target, SW_SHOW);
    Raise(target);
}

bool RunPresenceCommand(UINT id)
{
    for (size_t i = 0; i < kPresenceCommandCount; ++i) {
        if (kPresenceCommands[i].CommandId == id) {
            // Online picked from a menu drops the custom state (-1).
            const int code = kPresenceCommands[i].Code;
            g_Session.SetOnlineState(code == 1 ? -1 : code, 1);
            return true;
        }
    }
    return false;
}

void OnServerMessages(LPARAM lParam)
{
    RDF_Resource reply = Main_RecordParam<RDF_Resource>(lParam);
    if (Main_CheckPurge(reply))
        return;
    if (reply)
        SendMessageA(MsgMgr_GetWindow(), WM_COMMAND, kMsgCmdServerBatch, lParam);
    Main_UploadBuddyList();
}

void RegisterOnlineSearch(HWND window)
{
    RDF_Resource option = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 0);
    const char* value = option ? RDF_GetProperty(option, "OnlineOption") : nullptr;
    if (!value)
        PostMessageA(window, WM_COMMAND, kOnlineOptionsPage, 0);
    else
        Main_RunSearchCommand(window, kOnlineRegistration, 0);
}

void FetchLoginNotice(HWND window, LPARAM lParam)
{
    PostMessageA(window, WM_PRESENCECOMMAND, kPresenceOnline, 0);
    char url[kServiceUrlSize] = "";
    if (lParam == 1)
        Config_GetUrlKey(url, sizeof(url), "WelcomeNotice", "");
    if (!url[0] && !SvcUrl_GetUrl(url, sizeof(url), kNoticeService, "", nullptr))
        url[0] = '\0';
    // Its commands run; no command takes the reply.
    if (url[0])
        SendRequest(nullptr, url, 0, false);
}

} // namespace

LRESULT Main_OnCommand(HWND window, WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // 40560's result is the window it made.
    if (id >= kFirstAnimatedImage && id <= kLastAnimatedImage)
        return Main_RunAniGifCommand(window, id, lParam);
    if (RunPresenceCommand(id) || Main_OnStateCommand(window, id))
        return 1;
    switch (id) {
    case CMD_EXIT:
        ConfirmExit(window);
        break;
    case CMD_SHOW_MAIN:
        ShowMainWindow(window, lParam);
        break;
    case CMD_HIDE_TO_TRAY:
        // Put away to the tray: the message manager goes with the window,
        // and a bar gives its strip of the screen back.
        if (Ticker_DockedFlag())
            Ticker_RemoveAppBar(window);
        ShowWindow(window, SW_HIDE);
        if (HWND manager = MsgMgr_GetWindow())
            ShowWindow(manager, SW_HIDE);
        break;
    case CMD_BRING_TO_FRONT:
        BringToFront(window);
        break;
    case kRaiseMain:
        // Whoever types in one of our edit boxes keeps the focus there.
        if (!Main_IsEditableFocus(GetFocus()))
            Raise(window);
        break;
    case kShowMessageManager:
        ShowWindow(window, SW_SHOW);
        MsgLink_ShowManager(window);
        PostMessageA(window, WM_COMMAND, kPollServerMessages, 0);
        break;
    case kUnreadMessages:
        MsgLink_ShowUnreadReader(window);
        break;
    case kUserActivity:
        Main_OnUserActivity();
        break;
    case kPollServerMessages:
        // A poll that fails is tried again on the next tick, without a box
        // every time.
        if (g_Session.GetOnlineState() != 0)
            SendServiceRequest(window, kServerMessagesService, kServerMessagesReply, true);
        break;
    case kServerMessagesReply:
        OnServerMessages(lParam);
        break;
    case kSaveBuddyList:
        SaveBuddyList(0);
        break;
    case kBannerRefresh:
        if (CAniGifWnd* banner = Main_GetBanner())
            banner->StopSlideshow();
        SendServiceRequest(window, kBannerService, kBannerListReply, true);
        break;
    case kOnlineRegistration:
        RegisterOnlineSearch(window);
        break;
    case kLoginNotice:
        FetchLoginNotice(window, lParam);
        break;
    case kNewMailCheck:
        SendServiceRequest(window, kNewMailService, kServerMessagesReply, true);
        break;
    case kPop3MailCheck:
        Main_CheckPop3Mail(window);
        break;
    case MAINCTL_SEARCH_BUTTON:
        Main_RunSearch(window);
        break;
    case kSearchIndex:
    case kSearchIndexReply:
        Main_ChooseSearchIndex(window, id, lParam);
        break;
    case MAINCTL_SEARCH_INDEX:
        Main_ChooseSearchMenu(window);
        break;
    case kAddressBook:
    case kAddressBookImport:
    case kAddressBookExport:
        Main_RunAddressBookCommand(id, window);
        break;
    default:
        if (!Main_RunProgramCommand(window, wParam, lParam) && !Main_RunSearchCommand(window, id, lParam))
            Main_RunPaneCommand(id, lParam);
        break;
    }
    return 1;
}
