#include "NetLib.h"

#include "LangResIds.h"
#include "SkinRes.h"

namespace {

const int kFieldLength = 100;

// The answers live for the run: callers keep the pointers.
char g_User[kFieldLength + 1];
char g_Password[kFieldLength + 1];

HWND g_Owner;
int (*g_SkinDialog)(HWND);

INT_PTR CALLBACK AskProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        if (g_SkinDialog)
            g_SkinDialog(dialog);
        SetDlgItemTextA(dialog, IDC_ASK_PROMPT, reinterpret_cast<const char*>(lParam));
        SendDlgItemMessageA(dialog, IDC_ASK_USER, EM_LIMITTEXT, kFieldLength, 0);
        SendDlgItemMessageA(dialog, IDC_ASK_PASSWORD, EM_LIMITTEXT, kFieldLength, 0);
        SetFocus(GetDlgItem(dialog, IDC_ASK_USER));
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            GetDlgItemTextA(dialog, IDC_ASK_USER, g_User, sizeof g_User);
            GetDlgItemTextA(dialog, IDC_ASK_PASSWORD, g_Password, sizeof g_Password);
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

} // namespace

void NetLib_SetDialogHooks(HWND owner, int (*skinDialog)(HWND dialog))
{
    g_Owner = owner;
    g_SkinDialog = skinDialog;
}

int NetLib_AskUserPassword(const char* prompt, const char** user, const char** password)
{
    const INT_PTR shown = DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_ASK_USER_PASSWORD),
                                          IsWindow(g_Owner) ? g_Owner : nullptr, AskProc,
                                          reinterpret_cast<LPARAM>(prompt ? prompt : ""));
    if (user)
        *user = g_User;
    if (password)
        *password = g_Password;
    if (shown <= 0)
        return 0;
    return static_cast<int>(lstrlenA(g_User));
}
