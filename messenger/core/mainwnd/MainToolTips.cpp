// Tooltips of the main window's controls and of other modules' dialogs.
#include "MainWindow.h"
#include "MainWindowInternal.h"

#include "MainState.h"
#include "ResString.h"

#include <commctrl.h>
#include <string.h>

namespace {

HWND g_ToolTip;
HHOOK g_Hook;
char g_ToolTipText[512];

struct ToolTipTextId {
    int ControlId;
    UINT TextId;
};

const ToolTipTextId kToolTipTexts[] = {
    {40004, 221},
    {40111, 369},
    {40427, 6205},
    {40476, 6171},
};

const char* const kToolClasses[] = {"BUTTON", "STATIC", "AniGifWnd", "TrackLookButton"};

bool IsRelayedMouseMessage(UINT message)
{
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        return true;
    default:
        return false;
    }
}

// Tooltips see the mouse only over windows they subclass; the main window's
// controls are fed from the thread's message stream instead.
LRESULT CALLBACK Main_ToolTipHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && g_ToolTip) {
        const MSG* message = reinterpret_cast<const MSG*>(lParam);
        HWND main = Main_GetWindow();
        if (main && IsRelayedMouseMessage(message->message) && IsChild(main, message->hwnd)) {
            MSG copy = *message;
            SendMessageA(g_ToolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&copy));
        }
    }
    return CallNextHookEx(g_Hook, code, wParam, lParam);
}

HWND CreateToolTip(HWND owner, DWORD exStyle)
{
    return CreateWindowExA(exStyle, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, Main_GetInstanceOf(owner),
                           nullptr);
}

} // namespace

int Main_InitToolTips(HINSTANCE, HWND window)
{
    g_ToolTip = CreateToolTip(window, 0);
    if (!g_ToolTip)
        return 0;
    g_Hook = SetWindowsHookExA(WH_GETMESSAGE, Main_ToolTipHook, nullptr, GetCurrentThreadId());
    return g_Hook ? 1 : 0;
}

void Main_EndToolTips(void)
{
    if (g_Hook)
        UnhookWindowsHookEx(g_Hook);
    g_Hook = nullptr;
    // The tooltip window is owned by the main window and goes with it.
    g_ToolTip = nullptr;
}

int Main_AddToolTip(HWND child)
{
    char className[32] = "";
    GetClassNameA(child, className, sizeof(className));
    bool known = false;
    for (const char* name : kToolClasses)
        known = known || _stricmp(className, name) == 0;
    if (!known || !g_ToolTip)
        return 1;
    TOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = GetParent(child);
    tool.uId = reinterpret_cast<UINT_PTR>(child);
    tool.lpszText = LPSTR_TEXTCALLBACKA;
    SendMessageA(g_ToolTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    return 1;
}

void Main_GetToolTipText(NMTTDISPINFOA* info)
{
    HWND control = (info->uFlags & TTF_IDISHWND) ? reinterpret_cast<HWND>(info->hdr.idFrom) : nullptr;
    const int controlId = control ? GetDlgCtrlID(control) : static_cast<int>(info->hdr.idFrom);
    g_ToolTipText[0] = '\0';
    bool found = false;
    for (const ToolTipTextId& entry : kToolTipTexts) {
        if (entry.ControlId == controlId) {
            strncpy(g_ToolTipText, Util_GetResString(entry.TextId, 1), sizeof(g_ToolTipText) - 1);
            found = true;
        }
    }
    if (!found && control)
        GetWindowTextA(control, g_ToolTipText, sizeof(g_ToolTipText));
    g_ToolTipText[sizeof(g_ToolTipText) - 1] = '\0';
    info->lpszText = g_ToolTipText;
}

HWND Main_CreateToolTipWindow(HWND dialog)
{
    return CreateToolTip(dialog, WS_EX_TOPMOST);
}
