// The auth-check window: a login helper asked the running program to
// confirm a login, and the user answers by typing id and password again.
#include "LoginDialog.h"

#include "LoginIds.h"
#include "LoginLook.h"
#include "LoginRecentIds.h"

#include "MainMessages.h"
#include "MainState.h"
#include "ResString.h"
#include "Session.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"
#include "UrlCoding.h"

#include <cstring>

namespace {


struct AuthCheckState {
    RecentIds Recent = {};
    LoginLook Look = {};
};

AuthCheckState g_Auth;

void Answer(int accept)
{
    if (HWND main = Main_GetWindow())
        PostMessageA(main, WM_LOGINCOMMAND, LOGINSTEP_ANSWER_AUTH, accept);
}

void ShowText(HWND dialog, UINT id)
{
    MessageBoxA(dialog, Util_GetResString(id, 1), Util_GetResString(IDS_AUTH_CAPTION, 1), MB_OK | MB_ICONINFORMATION);
}

// The text that tells what is wrong with the answer, 0 when it matches the
// session's login.
UINT CheckAnswer(const char* id, const char* password)
{
    if (!*id || !*password)
        return IDS_AUTH_EMPTY_FIELD;
    if (strcmp(id, g_Session.GetLoginId()) != 0)
        return IDS_AUTH_WRONG_ID;
    char encoded[kLoginPasswordSize * 3];
    Util_UrlEncode(encoded, sizeof(encoded), password);
    const bool same = strcmp(encoded, g_Session.GetPassword()) == 0;
    SecureZeroMemory(encoded, sizeof(encoded));
    return same ? 0 : IDS_AUTH_WRONG_PASSWORD;
}

void OnOk(HWND dialog)
{
    char id[kLoginIdSize];
    char password[kLoginPasswordSize];
    const size_t idLength = LoginLook_GetText(dialog, IDC_LOGIN_ID, id, sizeof(id));
    const size_t passwordLength = LoginLook_GetText(dialog, IDC_LOGIN_PASSWORD, password, sizeof(password));
    // Longer than read can match nothing, and must not match its cut form.
    UINT text = CheckAnswer(id, password);
    if (!text && (idLength >= sizeof(id) || passwordLength >= sizeof(password)))
        text = IDS_AUTH_WRONG_PASSWORD;
    SecureZeroMemory(password, sizeof(password));
    if (text) {
        ShowText(dialog, text);
        return;
    }
    EndDialog(dialog, 1);
    Answer(1);
}

void OnInitDialog(HWND dialog)
{
    g_Auth = AuthCheckState();
    SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SendDlgItemMessageA(dialog, IDC_LOGIN_ID, EM_LIMITTEXT, kLoginIdSize - 1, 0);
    SendDlgItemMessageA(dialog, IDC_LOGIN_PASSWORD, EM_LIMITTEXT, kLoginPasswordSize - 1, 0);
    LoginLook_ShowBrand(dialog);
    Login_ReadRecentIds(&g_Auth.Recent);
    char title[64];
    Skin_GetTitle(title, sizeof(title));
    LoginLook_Apply(dialog, &g_Auth.Look, Skin_LoadAuthCheckSkin, title);
}

}  // namespace

INT_PTR CALLBACK Login_AuthCheckDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    INT_PTR result = 0;
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog(dialog);
        return TRUE;
    case WM_COMMAND: {
        const int command = LOWORD(wParam);
        if (command == IDOK) {
            OnOk(dialog);
        } else if (command == IDCANCEL) {
            Answer(0);
            EndDialog(dialog, 0);
        } else if (command == IDC_LOGIN_RECENT_IDS) {
            LoginLook_TrackRecentMenu(dialog, &g_Auth.Recent);
        } else if (command >= IDM_RECENT_ID_FIRST && command <= IDM_RECENT_ID_LAST) {
            SetDlgItemTextA(dialog, IDC_LOGIN_ID, g_Auth.Recent.Slots[command - IDM_RECENT_ID_FIRST]);
            SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDC_LOGIN_PASSWORD)), TRUE);
        }
        return TRUE;
    }
    case WM_DESTROY:
        LoginLook_Release(&g_Auth.Look);
        return TRUE;
    default:
        if (LoginLook_OnMessage(dialog, &g_Auth.Look, message, wParam, lParam, &result))
            return result;
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

void Login_ShowAuthCheckDialog(void)
{
    DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_AUTH_CHECK), nullptr, Login_AuthCheckDlgProc, 0);
}
