// Shows the login and auth-check windows with the default skin and saves a
// PNG of each beside the program, or in the folder given, to check their
// look by eye.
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

namespace {

// Shows one of the two login windows with a typed id and password and saves
// its picture.
bool SaveDialog(int templateId, DLGPROC procedure, const std::string& path)
{
    HWND dialog = CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(templateId), nullptr, procedure, 0);
    if (!dialog) {
        printf("window %d could not be made\n", templateId);
        return false;
    }
    SetDlgItemTextA(dialog, IDC_LOGIN_ID, "alice");
    SetDlgItemTextA(dialog, IDC_LOGIN_PASSWORD, "password");
    CheckDlgButton(dialog, IDC_LOGIN_SAVE_PASSWORD, BST_CHECKED);
    SetWindowPos(dialog, HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    Shot_Pump(800);
    const bool written = Shot_SaveWindow(dialog, path);
    DestroyWindow(dialog);
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string folder = Shot_OutputFolder(argc, argv);
    RDFLib_Initialize();
    Look_Initialize();
    const bool written = SaveDialog(IDD_LOGIN, Login_DlgProc, folder + "\\login.png")
        & SaveDialog(IDD_AUTH_CHECK, Login_AuthCheckDlgProc, folder + "\\authcheck.png");
    RDFLib_Shutdown();
    return written ? 0 : 1;
}
