// Shows the login window with the default skin and saves a PNG of it
// beside the program, or under the path given, to check its look by eye.
#include "LoginDialog.h"
#include "LoginIds.h"

#include "LookStartup.h"
#include "PngFile.h"
#include "SkinRes.h"
#include "WindowShot.h"
#include "rdflib.h"

#include <stdio.h>

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    RDFLib_Initialize();
    Look_Initialize();
    HWND dialog = CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_LOGIN), nullptr, Login_DlgProc, 0);
    if (!dialog) {
        printf("the login window could not be made\n");
        return 1;
    }
    SetDlgItemTextA(dialog, IDC_LOGIN_ID, "alice");
    SetDlgItemTextA(dialog, IDC_LOGIN_PASSWORD, "password");
    CheckDlgButton(dialog, IDC_LOGIN_SAVE_PASSWORD, BST_CHECKED);
    SetWindowPos(dialog, HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    Shot_Pump(800);

    const bool written = Shot_SaveWindow(dialog, argc > 1 ? argv[1] : Shot_ProgramFolder() + "login_shot.png");
    DestroyWindow(dialog);
    RDFLib_Shutdown();
    return written ? 0 : 1;
}
