// The tray icon of the main window, its menu, and the own status names and
// icons it shows.
#include "MainWindow.h"
#include "MainWindowInternal.h"
#include "MainWndIds.h"
#include "commands/ProgramCommands.h"

#include "MainMessages.h"
#include "MainState.h"
#include "MsgWindow.h"
#include "CustomPresence.h"
#include "LangResIds.h"
#include "ResString.h"
#include "Session.h"
#include "SkinRes.h"

#include <shellapi.h>
#include <string.h>

#include <string>

namespace {

const int kStatusCount = 6;
const size_t kStatusNameSize = 20;
const size_t kTipLength = 63;
// Where the tray menu holds its presence states.
const int kStateMenuPosition = 5;

// Indexed by the own status index: offline, online, busy, sad, absent,
// waiting.
const UINT kStatusIconIds[kStatusCount] = {
    IDI_STATUS_OFFLINE, IDI_STATUS_ONLINE, IDI_STATUS_BUSY, IDI_STATUS_SAD, IDI_STATUS_ABSENT, IDI_STATUS_WAITING,
};

char g_StatusNames[kStatusCount][kStatusNameSize];
HICON g_StatusIcons[kStatusCount];
bool g_StatusIconsLoaded;

NOTIFYICONDATAA g_Tray;
bool g_TrayRemoved;

// Cut at a whole character: half a double-byte character would show as
// garbage at the tip's end.
void CopyTip(char* tip, size_t size, const char* text)
{
    size_t length = 0;
    for (const char* p = text; *p;) {
        const char* next = CharNextA(p);
        const size_t width = static_cast<size_t>(next - p);
        if (width == 0 || length + width > size - 1)
            break;
        length += width;
        p = next;
    }
    memcpy(tip, text, length);
    tip[length] = '\0';
}

BOOL SendTrayRecord(DWORD action, HWND window, UINT iconId, HICON icon, const char* tip)
{
    memset(&g_Tray, 0, sizeof(g_Tray));
    // The original record layout, which every shell takes.
    g_Tray.cbSize = NOTIFYICONDATAA_V1_SIZE;
    g_Tray.hWnd = window;
    g_Tray.uID = iconId;
    g_Tray.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    g_Tray.uCallbackMessage = WM_TRAYNOTIFY;
    g_Tray.hIcon = icon;
    CopyTip(g_Tray.szTip, kTipLength + 1, tip ? tip : "");
    return Shell_NotifyIconA(action, &g_Tray);
}

HMENU LoadTrayMenu(HMENU* root)
{
    *root = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(IDR_MAIN_MENUS));
    return *root ? GetSubMenu(*root, 1) : nullptr;
}

void PrepareTrayMenu(HMENU menu, HWND window)
{
    Main_UpdateMenuState(0, 0, menu);
    if (IsWindowVisible(window))
        EnableMenuItem(menu, CMD_SHOW_MAIN, MF_BYCOMMAND | MF_GRAYED);
    HWND manager = MsgMgr_GetWindow();
    if (manager && IsWindowVisible(manager))
        EnableMenuItem(menu, IDM_MESSAGE_MANAGER, MF_BYCOMMAND | MF_GRAYED);
    const int code = g_Session.GetOnlineState();
    for (size_t i = 0; i < kPresenceCommandCount; ++i) {
        const PresenceCommand& item = kPresenceCommands[i];
        const bool checked = item.Code == code && (code != 1 || !Presence_HasOwnState());
        CheckMenuItem(menu, item.CommandId, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
    }
}

} // namespace

const PresenceCommand kPresenceCommands[] = {
    {IDM_PRESENCE_ONLINE, 1}, {IDM_PRESENCE_BUSY, 2},    {IDM_PRESENCE_SAD, 3},
    {IDM_PRESENCE_ABSENT, 4}, {IDM_PRESENCE_WAITING, 5}, {IDM_PRESENCE_OFFLINE, 0},
};
const size_t kPresenceCommandCount = sizeof(kPresenceCommands) / sizeof(kPresenceCommands[0]);

void Main_LoadStatusNames(void)
{
    for (int i = 0; i < kStatusCount; ++i) {
        strncpy(g_StatusNames[i], Util_GetResString(IDS_STATUS_FIRST + i, 1), kStatusNameSize - 1);
        g_StatusNames[i][kStatusNameSize - 1] = '\0';
    }
}

const char* Main_GetStatusName(int statusIndex)
{
    return statusIndex >= 0 && statusIndex < kStatusCount ? g_StatusNames[statusIndex] : "";
}

HICON Main_GetStatusIcon(int statusIndex)
{
    if (!g_StatusIconsLoaded) {
        // Shared icons stay for the run and are never destroyed.
        for (int i = 0; i < kStatusCount; ++i)
            g_StatusIcons[i] = static_cast<HICON>(LoadImageA(GetResourceHandle(), MAKEINTRESOURCEA(kStatusIconIds[i]),
                                                             IMAGE_ICON, 16, 16, LR_SHARED));
        g_StatusIconsLoaded = true;
    }
    return statusIndex >= 0 && statusIndex < kStatusCount ? g_StatusIcons[statusIndex] : nullptr;
}

int Main_InitTrayIcon(HWND window)
{
    Main_GetStatusIcon(0);
    g_TrayRemoved = false;
    Main_TrayAdd(window, IDI_STATUS_ONLINE, Main_GetStatusIcon(1), Util_GetResString(IDS_TRAY_TIP, 1));
    return 1;
}

void Main_ReAddTrayIcon(HWND window)
{
    if (!g_TrayRemoved)
        Main_TrayAdd(window, IDI_STATUS_ONLINE, Main_GetStatusIcon(1), Util_GetResString(IDS_TRAY_TIP, 1));
}

void Main_TrayAdd(HWND window, UINT iconId, HICON icon, const char* tip)
{
    SendTrayRecord(NIM_ADD, window, iconId, icon, tip);
}

void Main_TrayModify(HWND window, UINT iconId, HICON icon, const char* tip)
{
    SendTrayRecord(NIM_MODIFY, window, iconId, icon, tip);
}

int Main_TrayDelete(HWND window)
{
    if (g_TrayRemoved)
        return 0;
    g_TrayRemoved = true;
    g_Tray.cbSize = NOTIFYICONDATAA_V1_SIZE;
    g_Tray.hWnd = window;
    g_Tray.uID = IDI_STATUS_ONLINE;
    return Shell_NotifyIconA(NIM_DELETE, &g_Tray) ? 1 : 0;
}

int Main_SetTrayTip(int statusIndex)
{
    char title[64] = "";
    Skin_GetTitle(title, sizeof(title));
    std::string text;
    const std::string tip = std::string(title) + "(" + Presence_GetOwnStatusText(&text) + ")";
    Main_TrayModify(Main_GetWindow(), IDI_STATUS_ONLINE, Presence_GetOwnTrayIcon(statusIndex), tip.c_str());
    return 1;
}

void Main_OnTrayNotify(HWND window, UINT, UINT mouseMessage)
{
    switch (mouseMessage) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        PostMessageA(window, WM_COMMAND, CMD_SHOW_MAIN, 0);
        break;
    case WM_RBUTTONDOWN: {
        SetForegroundWindow(window);
        HMENU root = nullptr;
        HMENU menu = LoadTrayMenu(&root);
        if (menu) {
            const int nextId = Main_InsertTrayStateMenu(menu, kStateMenuPosition);
            PrepareTrayMenu(menu, window);
            POINT cursor;
            GetCursorPos(&cursor);
            const int chosen =
                TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, window, nullptr);
            if (chosen > 0 && chosen < nextId)
                Main_OnTrayStatePick(menu, chosen);
            else if (chosen > 0)
                PostMessageA(window, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
        }
        if (root)
            DestroyMenu(root);
        // The shell's tray menu closes only after the window saw a message.
        PostMessageA(window, WM_NULL, 0, 0);
        break;
    }
    default:
        break;
    }
}
