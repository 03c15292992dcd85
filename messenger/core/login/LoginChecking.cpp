#include "LoginChecking.h"

#include "LoginIds.h"
#include "LoginLook.h"

#include "ResString.h"
#include "SkinAppIcon.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"

namespace {

// The buttons the box gives back to the login window when the user closes
// it (1210 exists in partner templates only).
const int kLoginButtons[] = {IDOK, IDC_LOGIN_SETTINGS, IDC_LOGIN_NEW_ACCOUNT, IDC_LOGIN_EXTRA};

}  // namespace

HWND Login_CreateCheckingBox(HWND loginDialog)
{
    HWND box = CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_LOGIN_CHECKING), loginDialog,
                                  Login_CheckingDlgProc, 0);
    if (box)
        ShowWindow(box, SW_SHOW);
    return box;
}

INT_PTR CALLBACK Login_CheckingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        Util_ExpandWindowText(dialog);
        Util_ExpandWindowText(GetDlgItem(dialog, IDC_CHECKING_TEXT));
        Look_SkinDialog(dialog);
        SendDlgItemMessageA(dialog, IDC_CHECKING_ICON, STM_SETICON, reinterpret_cast<WPARAM>(Skin_GetAppIcon()), 0);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            LoginLook_EnableButtons(GetParent(dialog), kLoginButtons, sizeof(kLoginButtons) / sizeof(kLoginButtons[0]),
                                    TRUE);
            DestroyWindow(dialog);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}
