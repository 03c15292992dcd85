#include "MainWndDoubles.h"
#include "MainPanes.h"
#include "MainSearch.h"

#include "login/LoginDialog.h"
#include "loginsteps/LoginSteps.h"
#include "presence/PresenceSync.h"
#include "CustomPresence.h"
#include "MainWindow.h"
#include "commands/ChatNotify.h"
#include "PresenceMenus.h"
#include "Session.h"
#include "profile/IdleAway.h"
#include "startup/StartUp.h"
#include "commands/ProgramCommands.h"
#include "commands/UrlCommand.h"
#include "Ticker.h"

#include <string.h>

namespace {

HWND g_LoginDialog;
HWND g_LogoutDialog;
HWND g_EditableFocus;
int g_Flashing;
int g_Docked;
int g_TickerOffered;
HWND g_Ticker;

long long Record(const char* name, long long first = 0, long long second = 0)
{
    Double_Calls().push_back({name, first, second});
    return 1;
}

} // namespace

std::vector<DoubleCall>& Double_Calls(void)
{
    static std::vector<DoubleCall> calls;
    return calls;
}

void Double_Reset(void)
{
    Double_Calls().clear();
}

std::vector<DoubleCall> Double_CallsOf(const std::string& name)
{
    std::vector<DoubleCall> found;
    for (const DoubleCall& call : Double_Calls()) {
        if (call.Name == name)
            found.push_back(call);
    }
    return found;
}

void Double_SetLoginDialog(HWND dialog)
{
    g_LoginDialog = dialog;
}

void Double_SetLogoutDialog(HWND dialog)
{
    g_LogoutDialog = dialog;
}

void Double_SetEditableFocus(HWND window)
{
    g_EditableFocus = window;
}

void Double_SetFlashing(int flashing)
{
    g_Flashing = flashing;
}

void Double_SetDocked(int docked)
{
    g_Docked = docked;
}

void Double_SetTicker(int offered, HWND window)
{
    g_TickerOffered = offered;
    g_Ticker = window;
}

LRESULT Main_OnCopyData(HWND, const COPYDATASTRUCT* data)
{
    Record("Main_OnCopyData", data ? static_cast<long long>(data->dwData) : -1, data ? data->cbData : 0);
    return 1;
}

int Main_OnLoginCommand(UINT step, LPARAM lParam)
{
    Record("Main_OnLoginCommand", step, lParam);
    return 7;
}

int Main_OnLogoutCommand(int command, LPARAM lParam)
{
    Record("Main_OnLogoutCommand", command, lParam);
    return 8;
}

void Main_BeginLogout(int mode)
{
    Record("Main_BeginLogout", mode);
}

HWND Main_GetLogoutDialog(void)
{
    return g_LogoutDialog;
}

HWND Login_GetDialog(void)
{
    return g_LoginDialog;
}

int Main_IsEditableFocus(HWND window)
{
    return window && window == g_EditableFocus ? 1 : 0;
}

int SaveBuddyList(int upload)
{
    Record("SaveBuddyList", upload);
    return 1;
}

void Main_UploadBuddyList(void)
{
    Record("Main_UploadBuddyList");
}

int Main_OnPresenceCommand(WPARAM wParam, LPARAM lParam)
{
    Record("Main_OnPresenceCommand", static_cast<long long>(wParam), lParam);
    return 9;
}

void Main_StopPresenceTimers(void)
{
    Record("Main_StopPresenceTimers");
}

int Main_IsNewMessageFlashing(void)
{
    return g_Flashing;
}

int Main_OnTimer(UINT timerId)
{
    Record("Main_OnTimer", timerId);
    return 1;
}

void Main_OnUserActivity(void)
{
    Record("Main_OnUserActivity");
}

// The channel tab hosts of the panes module.
HWND Main_CreatePaneHost(HWND, int controlId)
{
    Record("Main_CreatePaneHost", controlId);
    return nullptr;
}

void Main_MovePaneHost(int controlId, const RECT*)
{
    Record("Main_MovePaneHost", controlId);
}

void Main_DestroyPaneHosts(void)
{
    Record("Main_DestroyPaneHosts");
}

void Main_ActivatePanes(void)
{
    Record("Main_ActivatePanes");
}

LRESULT Main_NotifyPanes(NMHDR* header, int* handled)
{
    Record("Main_NotifyPanes", static_cast<long long>(static_cast<int>(header->code)));
    *handled = 0;
    return 0;
}

void Main_DragInPanes(UINT message, LPARAM)
{
    Record("Main_DragInPanes", message);
}

int Main_RunSearchCommand(HWND, UINT id, LPARAM lParam)
{
    Record("Main_RunSearchCommand", id, lParam);
    return 0;
}

int Main_RunPaneCommand(UINT id, LPARAM lParam)
{
    Record("Main_RunPaneCommand", id, lParam);
    return 0;
}

// The own status as the presence module shows it without a custom state.
const char* Presence_GetOwnStatusText(std::string* out)
{
    *out = Main_GetStatusName(g_Session.GetOnlineState());
    return out->c_str();
}

HBITMAP Presence_GetOwnStatusBitmap(void)
{
    return nullptr;
}

HICON Presence_GetOwnTrayIcon(int statusIndex)
{
    return Main_GetStatusIcon(statusIndex);
}

int Presence_HasOwnState(void)
{
    return 0;
}

RDF_Resource Presence_GetStateSkin(void)
{
    return nullptr;
}

int Presence_ChooseState(int x, int y, HWND)
{
    return static_cast<int>(Record("Presence_ChooseState", x, y));
}

int Presence_ChooseChar(int x, int y, HWND)
{
    return static_cast<int>(Record("Presence_ChooseChar", x, y));
}

int Presence_EditStateText(HWND)
{
    Record("Presence_EditStateText");
    return 0;
}

HMENU Presence_BuildStateMenu(int* nextId)
{
    *nextId = 1;
    return nullptr;
}

RDF_Resource Presence_SkinMenuEntry(HMENU, int)
{
    return nullptr;
}

int Presence_SetOptionState(const char* name)
{
    Record("Presence_SetOptionState", name ? 1 : 0);
    return 1;
}

int Main_RunAddressBookCommand(UINT id, HWND)
{
    Record("Main_RunAddressBookCommand", id);
    return 1;
}

LRESULT Main_NotifySitepal(WPARAM wParam, LPARAM lParam)
{
    Record("Main_NotifySitepal", static_cast<UINT>(wParam), lParam);
    return 0;
}

// The commands of the program's other modules, the command texts and the
// menu state.
int Main_RunProgramCommand(HWND, WPARAM wParam, LPARAM lParam)
{
    Record("Main_RunProgramCommand", static_cast<long long>(LOWORD(wParam)), lParam);
    return 0;
}

LRESULT Main_RunAniGifCommand(HWND, UINT id, LPARAM lParam)
{
    Record("Main_RunAniGifCommand", static_cast<long long>(id), lParam);
    return 0;
}

LRESULT ChatLink_OnChatNotify(WPARAM code, LPARAM lParam)
{
    Record("ChatLink_OnChatNotify", static_cast<long long>(code), static_cast<long long>(lParam));
    return 6;
}

int Main_RunUrlCommand(WPARAM commandId, const char* text)
{
    Record("Main_RunUrlCommand", static_cast<long long>(commandId), text ? static_cast<long long>(strlen(text)) : -1);
    return 1;
}

void Main_UpdateMenuState(UINT, UINT, HMENU menu)
{
    Record("Main_UpdateMenuState", menu ? 1 : 0);
}

void Main_ShowPaneHost(int show)
{
    Record("Main_ShowPaneHost", show);
}

// The bar mode and the news Ticker.
int Ticker_DockedFlag(void)
{
    return g_Docked;
}

void Ticker_SetBarMode(int on)
{
    Record("Ticker_SetBarMode", on);
}

void Ticker_OnAppBarNotify(WPARAM notification, LPARAM parameter)
{
    Record("Ticker_OnAppBarNotify", static_cast<long long>(notification), parameter);
}

void Ticker_RestoreMainRect(void)
{
    Record("Ticker_RestoreMainRect");
}

void Ticker_RemoveAppBar(HWND window)
{
    Record("Ticker_RemoveAppBar", reinterpret_cast<long long>(window));
}

HWND Ticker_Show(int on)
{
    Record("Ticker_Show", on);
    return nullptr;
}

HWND Ticker_GetWindow(void)
{
    return g_Ticker;
}

CAniGifWnd* Ticker_GetBanner(void)
{
    return nullptr;
}

int Ticker_IsAvailable(void)
{
    return g_TickerOffered;
}
