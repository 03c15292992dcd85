#include "LoginDialog.h"

#include "LoginChecking.h"
#include "LoginCommandLine.h"
#include "LoginIds.h"
#include "LoginLook.h"
#include "LoginRecentIds.h"

#include "BindQpAuto.h"
#include "LangResIds.h"
#include "MainMessages.h"
#include "MainState.h"
#include "NetLib.h"
#include "OptionStore.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "ServerClock.h"
#include "ServiceLink.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "SkinBranding.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"
#include "UrlCoding.h"
#include "UrlOpener.h"
#include "UserSettings.h"
#include "WindowLook.h"
#include "rdflib.h"

#include <cstdio>
#include <string>

namespace {

// Private steps the dialog posts to itself or gets as request replies.
enum {
    CMD_CHECK_NETWORK = 1126,
    CMD_CONFIG_REPLY = 1127,
    CMD_CONFIG_TEXT = 1133,
    CMD_AUTH_REPLY = 1132,
    CMD_LOGIN_REPLY = 1124,
    CMD_MINIMISE = 40377
};

enum { SERVICE_CONFIG_CHECK = 0x000, SERVICE_AUTH = 0x100, SERVICE_LOGIN = 0x200, SERVICE_NEW_ACCOUNT = 0x1000 };

const UINT_PTR kCheckTimer = 1;
const int kDefaultCheckDelay = 3000;
const int kIdEditLimit = 100;
const int kPasswordEditLimit = 16;
const size_t kEncodedPasswordSize = kLoginPasswordSize * 3;

const int kBusyButtons[] = {IDOK, IDC_LOGIN_SETTINGS, IDC_LOGIN_NEW_ACCOUNT};

struct LoginState {
    HWND Dialog = nullptr;
    int CheckDelay = kDefaultCheckDelay;
    std::string CommandLine;
    int PendingCommand = 0;
    HWND CheckingBox = nullptr;
    bool CheckTimerRunning = false;
    RecentIds Recent = {};
    LoginLook Look = {};
};

LoginState g_State;
// Once the service answered the configuration check, the run never asks
// again.
bool g_ConfigChecked;

void SetBusy(HWND dialog, bool busy)
{
    LoginLook_EnableButtons(dialog, kBusyButtons, sizeof(kBusyButtons) / sizeof(kBusyButtons[0]), busy ? FALSE : TRUE);
}

void ShowText(HWND dialog, UINT id, UINT icon)
{
    MessageBoxA(dialog, Util_GetResString(id, 1), Util_GetResString(IDS_INFO_CAPTION, 1), MB_OK | icon);
}

void FocusControl(HWND dialog, int id)
{
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, id)), TRUE);
}

bool IsChecked(HWND dialog, int id)
{
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void StopChecking()
{
    if (g_State.CheckingBox && IsWindow(g_State.CheckingBox))
        DestroyWindow(g_State.CheckingBox);
    g_State.CheckingBox = nullptr;
    if (g_State.CheckTimerRunning)
        KillTimer(g_State.Dialog, kCheckTimer);
    g_State.CheckTimerRunning = false;
}

void RunPendingCommand(HWND dialog)
{
    // The remembered command takes the buttons from here on.
    SetBusy(dialog, false);
    if (g_State.PendingCommand)
        PostMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(g_State.PendingCommand), 0);
    g_State.PendingCommand = 0;
}

// The first step of every command before the configuration check answered:
// remember it and start the check.
bool DeferUntilChecked(HWND dialog, int command)
{
    if (g_ConfigChecked)
        return false;
    LoginLook_EnableButtons(dialog, &command, 1, FALSE);
    g_State.PendingCommand = command;
    PostMessageA(dialog, WM_COMMAND, CMD_CHECK_NETWORK, 0);
    return true;
}

template <class Request>
void SetReplyTarget(Request* request, HWND dialog, WPARAM step, int mode)
{
    request->SetOwner(dialog, WM_COMMAND, step);
    request->SetMode(mode);
}

void OnCheckNetwork(HWND dialog)
{
    StopChecking();
    SetBusy(dialog, true);
    if (!g_ConfigChecked) {
        CRdfRequest* request = new CRdfRequest(nullptr, 0);
        SetReplyTarget(request, dialog, CMD_CONFIG_REPLY, kNetModeSilent);
        request->SendToService(SERVICE_CONFIG_CHECK, nullptr, nullptr);
    }
    if (!g_ConfigChecked && SetTimer(dialog, kCheckTimer, static_cast<UINT>(g_State.CheckDelay), nullptr))
        g_State.CheckTimerRunning = true;
}

void OnCheckTimer(HWND dialog)
{
    KillTimer(dialog, kCheckTimer);
    g_State.CheckTimerRunning = false;
    if (!g_ConfigChecked)
        g_State.CheckingBox = Login_CreateCheckingBox(dialog);
}

void OnConfigReply(HWND dialog, RDF_Resource reply)
{
    StopChecking();
    if (!reply) {
        char url[kServiceUrlSize];
        if (!SvcUrl_GetUrl(url, sizeof(url), SERVICE_CONFIG_CHECK, nullptr, nullptr))
            url[0] = '\0';
        char text[kResStringSize + kServiceUrlSize];
        snprintf(text, sizeof(text), Util_GetResString(IDS_CONFIG_NO_REPLY, 1), url);
        MessageBoxA(dialog, text, Util_GetResString(IDS_INFO_CAPTION, 1), MB_OK | MB_ICONQUESTION);
        SetBusy(dialog, false);
        return;
    }
    g_ConfigChecked = true;
    RDF_Resource result = RDF_GetFirstResult(reply);
    if (result)
        Login_SetServerClock(result);
    const char* configUrl = result ? RDF_GetProperty(result, "ConfigURL") : nullptr;
    if (result && Login_NeedConfig(RDF_GetProperty(result, "ConfigVersion")) && configUrl && *configUrl) {
        SetBusy(dialog, true);
        CRawRequest* request = new CRawRequest(configUrl, 0);
        SetReplyTarget(request, dialog, CMD_CONFIG_TEXT, kNetModeSilent);
        request->Send();
        return;
    }
    RunPendingCommand(dialog);
}

void OnConfigText(HWND dialog, const char* text)
{
    if (text)
        Login_WriteConfig(text);
    RunPendingCommand(dialog);
}

// Empty or longer than a login reads: said so, and the fields stay as
// typed.
bool CheckField(HWND dialog, int id, char* buffer, size_t size, UINT text)
{
    const size_t length = LoginLook_GetText(dialog, id, buffer, size);
    if (length && length < size)
        return true;
    ShowText(dialog, text, MB_ICONINFORMATION);
    FocusControl(dialog, id);
    return false;
}

void StoreLoginChoices(HWND dialog, const char* id, const char* password)
{
    Util_WriteDefaultString("LastID", id);
    const bool save = IsChecked(dialog, IDC_LOGIN_SAVE_PASSWORD);
    Util_SetSavePassword(id, save ? 1 : 0);
    if (save)
        Util_WriteLoginPassword(id, password);
    Util_WriteIniString("OPTION", "AutoLogin", IsChecked(dialog, IDC_LOGIN_AUTO_LOGIN) ? "1" : "0");
}

void OnLogin(HWND dialog)
{
    if (DeferUntilChecked(dialog, IDOK))
        return;
    char id[kLoginIdSize];
    char password[kLoginPasswordSize];
    if (!CheckField(dialog, IDC_LOGIN_ID, id, sizeof(id), IDS_LOGIN_NEED_ID)
        || !CheckField(dialog, IDC_LOGIN_PASSWORD, password, sizeof(password), IDS_LOGIN_NEED_PASSWORD))
        return;
    StoreLoginChoices(dialog, id, password);

    SetBusy(dialog, true);
    char encoded[kEncodedPasswordSize];
    Util_UrlEncode(encoded, sizeof(encoded), password);
    SecureZeroMemory(password, sizeof(password));
    g_Session.SetCredentials(id, encoded);
    g_Session.SetLoginId(id);
    SecureZeroMemory(encoded, sizeof(encoded));
    Bind_SetUserId(id);

    CRdfRequest* request = new CRdfRequest(nullptr, 0);
    SetReplyTarget(request, dialog, CMD_AUTH_REPLY, kNetModeNormal);
    request->SendToService(SERVICE_AUTH, nullptr, nullptr);
}

void OnRequestFailed(HWND dialog)
{
    FocusControl(dialog, IDC_LOGIN_ID);
    SetBusy(dialog, false);
}

void OnAuthReply(HWND dialog, RDF_Resource reply)
{
    if (!reply) {
        OnRequestFailed(dialog);
        return;
    }
    const int result = g_Session.HandleLoginResult(RDF_GetFirstResult(reply));
    if (result == 1) {
        CRdfRequest* request = new CRdfRequest(nullptr, 0);
        SetReplyTarget(request, dialog, CMD_LOGIN_REPLY, kNetModeNormal);
        // A body makes it a POST.
        request->AddPostText(" ");
        request->SendToService(SERVICE_LOGIN, nullptr, nullptr);
        return;
    }
    if (result > 1)
        ShowText(dialog, static_cast<UINT>(result), MB_ICONINFORMATION);
    if (HWND main = Main_GetWindow())
        PostMessageA(main, WM_LOGINCOMMAND, LOGINSTEP_ANSWER_AUTH, 0);
    OnRequestFailed(dialog);
}

void OnLoginReply(HWND dialog, RDF_Resource reply)
{
    RDF_Resource result = reply ? RDF_GetFirstResult(reply) : nullptr;
    // A reply without a result logged nobody in.
    if (!result) {
        OnRequestFailed(dialog);
        return;
    }
    g_Session.ApplyLoginInfo(result);
    g_Session.SetOnlineState(1);
    EndDialog(dialog, 1);
    Login_WriteRecentIds(g_Session.GetLoginId(), &g_State.Recent);
}

void OnSavePasswordClicked(HWND dialog)
{
    char id[kLoginIdSize];
    char password[kLoginPasswordSize];
    LoginLook_GetText(dialog, IDC_LOGIN_ID, id, sizeof(id));
    LoginLook_GetText(dialog, IDC_LOGIN_PASSWORD, password, sizeof(password));
    const bool checked = IsChecked(dialog, IDC_LOGIN_SAVE_PASSWORD);
    if (checked && (!*id || !*password)) {
        ShowText(dialog, *id ? IDS_LOGIN_NEED_PASSWORD : IDS_LOGIN_NEED_ID, MB_ICONINFORMATION);
        if (*id)
            Util_SetSavePassword(id, 0);
        CheckDlgButton(dialog, IDC_LOGIN_SAVE_PASSWORD, BST_UNCHECKED);
    } else if (*id) {
        Util_SetSavePassword(id, checked ? 1 : 0);
    }
    SecureZeroMemory(password, sizeof(password));
    EnableWindow(GetDlgItem(dialog, IDC_LOGIN_AUTO_LOGIN), IsChecked(dialog, IDC_LOGIN_SAVE_PASSWORD));
}

void OnSettings(HWND dialog)
{
    char id[kLoginIdSize];
    LoginLook_GetText(dialog, IDC_LOGIN_ID, id, sizeof(id));
    const bool saved = Util_GetSavePassword(id) && GetWindowTextLengthA(GetDlgItem(dialog, IDC_LOGIN_PASSWORD)) > 0;
    if (!saved && *id)
        Util_SetSavePassword(id, 0);
    CheckDlgButton(dialog, IDC_LOGIN_SAVE_PASSWORD, saved ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(GetDlgItem(dialog, IDC_LOGIN_AUTO_LOGIN), saved);
    const bool autoLogin = saved && Util_ReadIniInt("OPTION", "AutoLogin", 0);
    if (!autoLogin)
        Util_WriteIniString("OPTION", "AutoLogin", "0");
    CheckDlgButton(dialog, IDC_LOGIN_AUTO_LOGIN, autoLogin ? BST_CHECKED : BST_UNCHECKED);
}

void OnNewAccount(HWND dialog)
{
    if (DeferUntilChecked(dialog, IDC_LOGIN_NEW_ACCOUNT))
        return;
    char url[kServiceUrlSize];
    if (!SvcUrl_GetUrl(url, sizeof(url), SERVICE_NEW_ACCOUNT, nullptr, nullptr) || !*url)
        return;
    if (Config_IsOwnEdition() || Util_ReadProfileInt(Util_GetResourceInfPath(), "BrowserType", "NewAccount", 1) != 1)
        Cmd_OpenUrl(url, nullptr, nullptr);
    else
        Bind_ShowBrowserDialog(Util_GetResString(IDS_NEW_ACCOUNT_ITEM, 1), url, "", 1, 0, 0);
}

void OnInitDialog(HWND dialog, const char* commandLine)
{
    g_State = LoginState();
    g_State.Dialog = dialog;
    Util_ApplyTransparency(dialog);
    g_State.CheckDelay =
        Util_ReadProfileInt(Util_GetResourceInfPath(), "Default", "MaxCheckingNetEnv", kDefaultCheckDelay);
    if (commandLine && *commandLine)
        g_State.CommandLine = commandLine;
    Opt_ApplyNetworkOptions();

    SendDlgItemMessageA(dialog, IDC_LOGIN_ID, EM_LIMITTEXT, kIdEditLimit, 0);
    SendDlgItemMessageA(dialog, IDC_LOGIN_PASSWORD, EM_LIMITTEXT, kPasswordEditLimit, 0);
    LoginLook_ShowBrand(dialog);

    const char* line = g_State.CommandLine.c_str();
    char id[kLoginIdSize] = "";
    if (!Login_ParseInitialId(line, id, sizeof(id)))
        Util_ReadDefaultString("LastID", "", id, sizeof(id));
    if (*id) {
        Login_FillSavedPassword(dialog, id);
        char password[kLoginPasswordSize];
        if (!Login_IsEmptyOr(line, "/SkinReplace")) {
            // A link may fill the password, but only the user presses Login:
            // a web page must not log anybody in.
            if (Login_ParseLinkPassword(line, password, sizeof(password)))
                SetDlgItemTextA(dialog, IDC_LOGIN_PASSWORD, password);
            SecureZeroMemory(password, sizeof(password));
        } else if (Util_ReadIniInt("OPTION", "AutoLogin", 0) && IsChecked(dialog, IDC_LOGIN_SAVE_PASSWORD)) {
            CheckDlgButton(dialog, IDC_LOGIN_AUTO_LOGIN, BST_CHECKED);
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        }
    }
    Login_ReadRecentIds(&g_State.Recent);

    char title[256];
    Skin_GetLoginTitle(title, sizeof(title));
    LoginLook_Apply(dialog, &g_State.Look, Skin_LoadLoginSkin, title);
}

void OnCommand(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    const int command = LOWORD(wParam);
    switch (command) {
    case IDOK:
        OnLogin(dialog);
        break;
    case IDCANCEL:
        EndDialog(dialog, 0);
        break;
    case CMD_CHECK_NETWORK:
        OnCheckNetwork(dialog);
        break;
    case CMD_CONFIG_REPLY:
        OnConfigReply(dialog, reinterpret_cast<RDF_Resource>(lParam));
        break;
    case CMD_CONFIG_TEXT:
        OnConfigText(dialog, reinterpret_cast<const char*>(lParam));
        break;
    case CMD_AUTH_REPLY:
        OnAuthReply(dialog, reinterpret_cast<RDF_Resource>(lParam));
        break;
    case CMD_LOGIN_REPLY:
        OnLoginReply(dialog, reinterpret_cast<RDF_Resource>(lParam));
        break;
    case IDC_LOGIN_SAVE_PASSWORD:
        OnSavePasswordClicked(dialog);
        break;
    case IDC_LOGIN_AUTO_LOGIN:
        Util_WriteIniString("OPTION", "AutoLogin", IsChecked(dialog, IDC_LOGIN_AUTO_LOGIN) ? "1" : "0");
        break;
    case IDC_LOGIN_SETTINGS:
        OnSettings(dialog);
        break;
    case IDC_LOGIN_NEW_ACCOUNT:
        OnNewAccount(dialog);
        break;
    case IDC_LOGIN_RECENT_IDS:
        LoginLook_TrackRecentMenu(dialog, &g_State.Recent);
        break;
    case CMD_MINIMISE:
        ShowWindow(dialog, SW_MINIMIZE);
        break;
    default:
        if (command >= IDM_RECENT_ID_FIRST && command <= IDM_RECENT_ID_LAST)
            Login_FillSavedPassword(dialog, g_State.Recent.Slots[command - IDM_RECENT_ID_FIRST]);
        break;
    }
}

}  // namespace

void Login_FillSavedPassword(HWND dialog, const char* id)
{
    SetDlgItemTextA(dialog, IDC_LOGIN_ID, "");
    SetDlgItemTextA(dialog, IDC_LOGIN_PASSWORD, "");
    CheckDlgButton(dialog, IDC_LOGIN_SAVE_PASSWORD, BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_LOGIN_AUTO_LOGIN, BST_UNCHECKED);
    SetDlgItemTextA(dialog, IDC_LOGIN_ID, id);
    char password[kLoginPasswordSize];
    if (Util_GetSavePassword(id) && Util_ReadLoginPassword(id, password, sizeof(password)) && *password) {
        SetDlgItemTextA(dialog, IDC_LOGIN_PASSWORD, password);
        CheckDlgButton(dialog, IDC_LOGIN_SAVE_PASSWORD, BST_CHECKED);
        EnableWindow(GetDlgItem(dialog, IDC_LOGIN_AUTO_LOGIN), TRUE);
    } else {
        EnableWindow(GetDlgItem(dialog, IDC_LOGIN_AUTO_LOGIN), FALSE);
    }
    SecureZeroMemory(password, sizeof(password));
    FocusControl(dialog, IDC_LOGIN_PASSWORD);
}

int Login_ShowDialog(const char* commandLine)
{
    const INT_PTR result = DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_LOGIN), nullptr, Login_DlgProc,
                                           reinterpret_cast<LPARAM>(commandLine));
    return result == 1 ? 1 : 0;
}

HWND Login_GetDialog(void)
{
    return g_State.Dialog;
}

INT_PTR CALLBACK Login_DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    INT_PTR result = 0;
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog(dialog, reinterpret_cast<const char*>(lParam));
        // Focus was placed on the password field.
        return FALSE;
    case WM_COMMAND:
        OnCommand(dialog, wParam, lParam);
        return TRUE;
    case WM_TIMER:
        if (wParam == kCheckTimer)
            OnCheckTimer(dialog);
        return TRUE;
    case WM_DESTROY:
        StopChecking();
        NetLib_CancelRequests(dialog);
        LoginLook_Release(&g_State.Look);
        g_State.Dialog = nullptr;
        return TRUE;
    default:
        if (LoginLook_OnMessage(dialog, &g_State.Look, message, wParam, lParam, &result))
            return result;
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}
