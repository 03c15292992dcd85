#include "LoginSteps.h"
#include "AdLog.h"

#include "LoginRequest.h"
#include "LoginStepsInternal.h"
#include "MainMessages.h"
#include "OptionStore.h"
#include "Ticker.h"
#include "MainState.h"
#include "PresenceSync.h"
#include "ProgramIni.h"
#include "ServiceConfig.h"
#include "ServiceLink.h"
#include "Session.h"
#include "SkinBranding.h"
#include "UrlMacros.h"
#include "rdflib.h"


namespace {

enum {
    kCmdAfterLoginMenus = 40347,
    kCmdRefreshNotices = 40463,
    kCmdCheckMail = 40464,
    kCmdOnlineOption = 40357,
    kCmdShowOnlyOnline = 40477,
    kCmdLoginDone = 40170
};

const int kStockBannerControl = 40519;
const int kStockBanner2Control = 40523;
const UINT kStockBannerMessage = 1124;

// Poll intervals when the program ini names none: a private address or a
// proxy cannot be reached by peers, so the server holds its messages.
const UINT kPollPrivateMs = 30000;
const UINT kPollPublicMs = 180000;

void PostCommand(WPARAM command, LPARAM lParam)
{
    PostMessageA(Main_GetWindow(), WM_COMMAND, command, lParam);
}

UINT PollInterval(void)
{
    const int configured = Util_ReadDefaultInt("IdleTimeToGetServerMessage", 0);
    if (configured > 0)
        return (UINT)configured;
    return g_Session.GetPrivateIpFlag() != 0 ? kPollPrivateMs : kPollPublicMs;
}

void ShowId(void)
{
    char text[kUrlMacroSize];
    Skin_GetShowId(text, sizeof text);
    HWND control = GetDlgItem(Main_GetWindow(), kShowIdControl);
    SetWindowTextA(control, text);
    InvalidateRect(control, nullptr, TRUE);
}

void SendStockBanner(HWND parent, int controlId, const char* key)
{
    HWND control = GetDlgItem(parent, controlId);
    if (!control)
        return;
    char url[kConfigValueSize];
    Config_GetUrlKey(url, sizeof url, key, "");
    if (*url)
        SendMessageA(control, kStockBannerMessage, 0, reinterpret_cast<LPARAM>(url));
}

}  // namespace

void Main_SendStockBanners(HWND parent)
{
    SendStockBanner(parent, kStockBannerControl, "StockBanner");
    SendStockBanner(parent, kStockBanner2Control, "StockBanner2");
}

void Main_AfterLogin(void)
{
    Main_PostPendingLink(Main_GetWindow());
    char mailCheck[kConfigValueSize];
    Config_GetUrlKey(mailCheck, sizeof mailCheck, "CheckWebMailBox", "");
    if (*mailCheck) {
        char url[kUrlMacroSize];
        if (Cmd_ExpandUrlMacros(url, sizeof url, mailCheck, nullptr) && *url)
            Login_SendRequest(url, 0, kLoginQuiet, Main_GetWindow(), WM_LOGINCOMMAND, kStepWebMailReply);
    }
    Main_SendStockBanners(Main_GetWindow());
    Ticker_Show(Opt_GetEnableNewsTicker());
}

void Login_FinishSteps(void)
{
    HWND window = Main_GetWindow();
    SetFocus(window);
    if (Config_IsOwnEdition())
        PostMessageA(window, WM_LOGINCOMMAND, kStepOwnProfile, 0);
    if (!*g_Session.GetNickName())
        g_Session.SetNickName(g_Session.GetLoginId());
    ShowId();

    PostCommand(kCmdAfterLoginMenus, 0);
    Main_AfterLogin();
    PostCommand(kCmdRefreshNotices, 0);
    PostCommand(kCmdCheckMail, 0);
    RDF_Resource option = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 0);
    PostCommand(kCmdOnlineOption, option && RDF_GetProperty(option, "OnlineOption") ? 0 : 1);

    Main_StartServerMessagePoll(PollInterval());

    const int onlyOnline = Util_ReadIniInt("Option", "ShowOnlyOnlineMembers", 0);
    if (onlyOnline)
        PostCommand(kCmdShowOnlyOnline, onlyOnline);

    Main_StartAdLogTimer(window);
    PostCommand(kCmdLoginDone, 0);
    Main_StartStatusRefreshTimer();
}
