// The about box: the product's name and title beside its icon.
#include "SmallDialogs.h"

#include "MainCmdIds.h"
#include "MsgSpamIds.h"
#include "ResString.h"
#include "SkinAppIcon.h"
#include "SkinnedFrame.h"


namespace {

const size_t kTitleSize = 64;

// With a product title the caption and the title line name it.
void ShowTitle(HWND dialog)
{
    char title[kTitleSize] = "";
    Skin_GetTitle(title, sizeof title);
    if (!*title) {
        SetDlgItemTextA(dialog, IDC_ABOUT_TITLE, "");
        return;
    }
    SetWindowTextA(dialog, Util_GetResStringWith(IDS_MENU_ABOUT, title).c_str());
    SetDlgItemTextA(dialog, IDC_ABOUT_TITLE, Util_GetResStringWith(IDS_ABOUT_TITLE_LINE, title).c_str());
}

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        Util_ExpandWindowText(dialog);
        Util_ExpandWindowText(GetDlgItem(dialog, IDC_ABOUT_PRODUCT));
        ShowTitle(dialog);
        Look_SkinDialog(dialog);
        SendDlgItemMessageA(dialog, IDC_ABOUT_ICON, STM_SETICON, reinterpret_cast<WPARAM>(Skin_GetAppIcon()), 0);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

INT_PTR Main_ShowAboutDialog(HINSTANCE resources, HWND owner)
{
    return DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_ABOUT), owner, AboutProc, 0);
}
