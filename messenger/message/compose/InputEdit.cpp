#include "InputEdit.h"

#include "MacroKeys.h"
#include "MsgFontIds.h"
#include "ResString.h"
#include "SkinRes.h"

#include <richedit.h>

#include <vector>

namespace {

bool WantsReturn(HWND edit)
{
    return (GetWindowLongA(edit, GWL_STYLE) & ES_WANTRETURN) != 0;
}

const char kAteSysChar[] = "QuillMacroAteSysChar";

bool IsDigitKey(WPARAM key)
{
    return key >= '0' && key <= '9';
}

bool ShiftOrCtrl()
{
    return (GetKeyState(VK_SHIFT) & 0x8000) || (GetKeyState(VK_CONTROL) & 0x8000);
}

// A plain edit breaks lines with CR LF, a rich edit with a lone CR.
void InsertLineBreak(HWND edit)
{
    char name[16] = "";
    GetClassNameA(edit, name, sizeof name);
    const bool plain = lstrcmpiA(name, "EDIT") == 0;
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(plain ? "\r\n" : "\n"));
}

void ShowEditMenu(HWND edit)
{
    HMENU menu = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(IDM_MSG_EDIT));
    HMENU popup = menu ? GetSubMenu(menu, 0) : nullptr;
    if (popup) {
        CHARRANGE range{};
        SendMessageA(edit, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
        const bool selection = range.cpMax > range.cpMin;
        const bool readOnly = (GetWindowLongA(edit, GWL_STYLE) & ES_READONLY) != 0;
        const struct {
            UINT command;
            bool enabled;
        } items[] = {
            {IDM_MSG_CUT, selection && !readOnly},
            {IDM_MSG_COPY, selection},
            {IDM_MSG_CLEAR, selection && !readOnly},
            {IDM_MSG_UNDO, !readOnly && SendMessageA(edit, EM_CANUNDO, 0, 0)},
            {IDM_MSG_PASTE, !readOnly && SendMessageA(edit, EM_CANPASTE, 0, 0)},
            {IDM_MSG_SELECT_ALL, true},
        };
        for (const auto& item : items)
            EnableMenuItem(popup, item.command, MF_BYCOMMAND | (item.enabled ? MF_ENABLED : MF_GRAYED));
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        POINT at;
        GetCursorPos(&at);
        TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, edit, nullptr);
    }
    if (menu)
        DestroyMenu(menu);
}

LRESULT CALLBACK InputProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND parent = GetParent(edit);
    switch (message) {
    case WM_KEYDOWN:
        // Japanese input ends a conversion with a plain Enter, so there
        // Enter sends and Shift or Ctrl with it breaks the line.
        if (wParam == VK_RETURN && Util_IsJapaneseInterface()) {
            if (ShiftOrCtrl())
                InsertLineBreak(edit);
            else
                PostMessageA(parent, WM_COMMAND, IDOK, 0);
            return 0;
        }
        if (wParam == VK_RETURN && (ShiftOrCtrl() || !WantsReturn(edit))) {
            PostMessageA(parent, WM_COMMAND, IDOK, 0);
            return 0;
        }
        if (wParam == VK_ESCAPE) {
            PostMessageA(parent, WM_COMMAND, IDCANCEL, 0);
            return 0;
        }
        if (IsDigitKey(wParam) && (GetKeyState(VK_CONTROL) & 0x8000) &&
            Msg_InsertMacroByHotKey(edit, VK_CONTROL, static_cast<int>(wParam)))
            return 0;
        break;
    case WM_SYSKEYDOWN:
        // Alt with a digit; bit 29 is the Alt key held.
        if (IsDigitKey(wParam) && (lParam & (1 << 29)) &&
            Msg_InsertMacroByHotKey(edit, VK_MENU, static_cast<int>(wParam))) {
            SetPropA(edit, kAteSysChar, reinterpret_cast<HANDLE>(1));
            return 0;
        }
        break;
    case WM_SYSCHAR:
        // The character of an Alt key that inserted a macro would beep.
        if (RemovePropA(edit, kAteSysChar))
            return 0;
        break;
    case WM_CHAR:
        // The line break of an Enter that sent or broke the line already.
        if ((wParam == '\r' || wParam == '\n') && (ShiftOrCtrl() || !WantsReturn(edit) || Util_IsJapaneseInterface()))
            return 0;
        break;
    case WM_RBUTTONDOWN:
        ShowEditMenu(edit);
        return 0;
    case WM_COMMAND:
        if (lParam == 0) {
            switch (LOWORD(wParam)) {
            case IDM_MSG_CUT:
                SendMessageA(edit, WM_CUT, 0, 0);
                return 0;
            case IDM_MSG_COPY:
                SendMessageA(edit, WM_COPY, 0, 0);
                return 0;
            case IDM_MSG_CLEAR:
                SendMessageA(edit, WM_CLEAR, 0, 0);
                return 0;
            case IDM_MSG_UNDO:
                SendMessageA(edit, EM_UNDO, 0, 0);
                return 0;
            case IDM_MSG_SELECT_ALL:
                SendMessageA(edit, EM_SETSEL, 0, -1);
                return 0;
            case IDM_MSG_PASTE: {
                SendMessageA(edit, WM_PASTE, 0, 0);
                PARAFORMAT2 paragraph{};
                paragraph.cbSize = sizeof paragraph;
                paragraph.dwMask = PFM_STARTINDENT;
                SendMessageA(edit, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
                // The window puts its own font back on what came in.
                PostMessageA(parent, WM_COMMAND, MAKEWPARAM(IDC_MSG_FACE, CBN_SELENDOK), 0);
                return 0;
            }
            default:
                break;
            }
        }
        break;
    default:
        break;
    }
    WNDPROC previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(edit, GWLP_USERDATA));
    return previous ? CallWindowProcA(previous, edit, message, wParam, lParam)
                    : DefWindowProcA(edit, message, wParam, lParam);
}

}  // namespace

std::string MsgInput_GetText(HWND edit)
{
    if (!edit)
        return std::string();
    GETTEXTLENGTHEX length = {GTL_NUMBYTES | GTL_PRECISE | GTL_USECRLF, CP_ACP};
    LRESULT bytes = SendMessageA(edit, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0);
    if (bytes == E_INVALIDARG || bytes < 0)
        bytes = static_cast<LRESULT>(GetWindowTextLengthA(edit)) * 2;
    std::vector<char> text(static_cast<size_t>(bytes) + 2, '\0');
    GETTEXTEX request = {static_cast<DWORD>(text.size()), GT_USECRLF, CP_ACP, nullptr, nullptr};
    if (SendMessageA(edit, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(text.data())) <= 0)
        GetWindowTextA(edit, text.data(), static_cast<int>(text.size()));
    return text.data();
}

void MsgInput_Subclass(HWND edit)
{
    if (!edit)
        return;
    SetWindowLongPtrA(edit, GWLP_USERDATA,
                      SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(InputProc)));
}
