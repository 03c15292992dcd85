// The status-text dialog: a short free text shown to the buddies.
#include "CustomPresence.h"

#include "BuddyPresenceIds.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"
#include "Session.h"

namespace {

const int kStateTextLimit = 50;

INT_PTR CALLBACK StateTextProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        std::string text;
        Presence_GetOwnStateText(&text);
        HWND edit = GetDlgItem(dialog, IDC_STATE_TEXT_EDIT);
        SendMessageA(edit, EM_LIMITTEXT, kStateTextLimit, 0);
        SetWindowTextA(edit, text.c_str());
        Look_SkinDialog(dialog);
        SetFocus(edit);
        SendMessageA(edit, EM_SETSEL, 0, -1);
        return FALSE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            char text[kStateTextLimit + 1] = "";
            GetDlgItemTextA(dialog, IDC_STATE_TEXT_EDIT, text, sizeof text);
            Presence_SetOwnStateText(text);
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

}  // namespace

int Presence_EditStateText(HWND owner)
{
    if (DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_STATE_TEXT), owner, StateTextProc, 0) != 1)
        return 0;
    g_Session.SetOnlineState(g_Session.GetOnlineState(), 1);
    return 1;
}
