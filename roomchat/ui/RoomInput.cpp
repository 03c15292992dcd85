#include "RoomInput.h"

#include "ChatSettings.h"
#include "RoomIds.h"

#include <string>

namespace {

const char kOldProcProperty[] = "QuillRoomInputProc";
const int kHistoryLimit = 50;

WNDPROC OldProc(HWND edit)
{
    return reinterpret_cast<WNDPROC>(GetPropA(edit, kOldProcProperty));
}

std::string TextOf(HWND window)
{
    const int length = GetWindowTextLengthA(window);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetWindowTextA(window, &text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

void SendLine(HWND edit)
{
    HWND combo = GetParent(edit);
    const std::string text = TextOf(edit);
    if (text.empty())
        return;
    if (SendMessageA(combo, CB_GETCOUNT, 0, 0) >= kHistoryLimit)
        SendMessageA(combo, CB_DELETESTRING, kHistoryLimit - 1, 0);
    SendMessageA(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SetWindowTextA(edit, "");
    SendMessageA(GetParent(combo), kRoomMsgSendText, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Alt or Ctrl with a digit: the macro text of that hot key replaces the
// selection. True when the key was such a hot key.
bool InsertHotKey(HWND edit, WPARAM key, bool alt)
{
    if (key < '0' || key > '9')
        return false;
    CChatSettings* settings = ChatSettings_Get();
    if (!settings)
        return false;
    const int modifier = alt ? VK_MENU : VK_CONTROL;
    char text[81];
    if (settings->FindHotKeyText(modifier * 256 + static_cast<int>(key), text, sizeof text))
        SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
    SetFocus(edit);
    return true;
}

LRESULT CALLBACK InputProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC old = OldProc(edit);
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            SendLine(edit);
            return 0;
        }
        if ((GetKeyState(VK_CONTROL) & 0x8000) && InsertHotKey(edit, wParam, false))
            return 0;
        break;
    case WM_SYSKEYDOWN:
        if (InsertHotKey(edit, wParam, true))
            return 0;
        break;
    case WM_CHAR:
        if (wParam == '\r' || wParam == '\n')
            return 0;
        break;
    case WM_KEYUP:
        if (wParam == VK_RETURN)
            return 0;
        break;
    case WM_SYSCHAR:
        if (wParam >= '0' && wParam <= '9')
            return 0;
        break;
    case WM_NCDESTROY:
        SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
        RemovePropA(edit, kOldProcProperty);
        break;
    default:
        break;
    }
    return CallWindowProcA(old, edit, message, wParam, lParam);
}

}  // namespace

void RoomInput_Subclass(CRoomWindow*, HWND combo)
{
    HWND edit = FindWindowExA(combo, nullptr, "EDIT", nullptr);
    if (!edit)
        return;
    LONG_PTR old = SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(InputProc));
    SetPropA(edit, kOldProcProperty, reinterpret_cast<HANDLE>(old));
}
