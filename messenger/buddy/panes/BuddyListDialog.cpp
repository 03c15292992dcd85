// The add-buddy dialog: one id, ASCII only, the home domain appended.
#include "BuddyListPane.h"

#include "BuddyPanesIds.h"
#include "LangResIds.h"

#include "ResString.h"
#include "ServiceConfig.h"
#include "SkinnedFrame.h"

#include <string.h>

namespace {

const int kIdRoom = 100;

void OnOk(HWND dialog)
{
    char* buffer = reinterpret_cast<char*>(GetWindowLongPtrA(dialog, DWLP_USER));
    char text[128] = "";
    GetDlgItemTextA(dialog, IDC_ADD_BUDDY_ID, text, sizeof(text));
    if (!text[0] || !buffer)
        return;
    lstrcpynA(buffer, text, kIdRoom);
    if (!BuddyList_IsAsciiId(buffer)) {
        MessageBoxA(nullptr, Util_GetResString(IDS_PANE_BAD_ID, 1), Util_GetResString(IDS_INFO_CAPTION, 1), MB_OK);
        EndDialog(dialog, 0);
        return;
    }
    if (!strchr(buffer, '@'))
        Config_AppendHomeDomain(buffer, kIdRoom);
    EndDialog(dialog, 1);
}

} // namespace

INT_PTR CALLBACK BuddyList_AddBuddyDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        char* buffer = reinterpret_cast<char*>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        SendDlgItemMessageA(dialog, IDC_ADD_BUDDY_ID, EM_LIMITTEXT, kIdRoom, 0);
        if (buffer && buffer[0]) {
            SetWindowTextA(dialog, buffer);
            buffer[0] = '\0';
        }
        Look_SkinDialog(dialog);
        SetFocus(GetDlgItem(dialog, IDC_ADD_BUDDY_ID));
        return FALSE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            OnOk(dialog);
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
