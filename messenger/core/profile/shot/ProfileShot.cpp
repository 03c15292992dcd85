// Shows the profile dialog filled as a reply would fill it and saves a PNG
// of it beside the program, or in the folder given, to check its look by
// eye.
#include "ProfileCodes.h"
#include "ProfileView.h"

#include "LookStartup.h"
#include "PngFile.h"
#include "ProfileIds.h"
#include "ResString.h"
#include "SkinRes.h"
#include "WindowShot.h"
#include "rdflib.h"

#include <stdio.h>

#include <string>
#include <vector>

namespace {

const char kDesktop[] = "profile_shot";

}  // namespace

int main(int argc, char** argv)
{
    if (!Shot_UseOwnDesktop(kDesktop))
        return 1;
    const std::string folder = Shot_OutputFolder(argc, argv);
    RDFLib_Initialize();
    Look_Initialize();
    InitCodeTables();

    // No service answers here: the fields get what a reply would bring.
    HWND dialog = CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_PROFILE), nullptr,
                                     Main_ProfileDlgProc, reinterpret_cast<LPARAM>("12345678@qnet.example"));
    if (!dialog) {
        fprintf(stderr, "no profile dialog (%lu)\n", GetLastError());
        return 1;
    }
    SetDlgItemTextW(dialog, IDC_PROFILE_NICK_NAME, L"민수");
    SetDlgItemTextW(dialog, IDC_PROFILE_REAL_NAME, L"김민수");
    SetDlgItemTextA(dialog, IDC_PROFILE_GENDER, Util_GetResString(IDS_GENDER_MALE, 1));
    SetDlgItemTextA(dialog, IDC_PROFILE_AGE, "19800101");
    SetDlgItemTextA(dialog, IDC_PROFILE_REGION, Code_GetLabel(CODELIST_FIXED_REGION, 2));
    SetDlgItemTextA(dialog, IDC_PROFILE_OCCUPATION, Code_GetLabel(CODELIST_FIXED_OCCUPATION, 3));
    char interest[256];
    size_t count = 0;
    const CodeLabel* rows = Code_GetList(CODELIST_INTEREST, &count);
    Code_JoinLabels(interest, sizeof interest, "3 4 6", rows, count);
    SetDlgItemTextA(dialog, IDC_PROFILE_INTEREST, interest);
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(dialog);
    Shot_Pump(400);

    const bool written = Shot_SaveWindow(dialog, folder + "\\profile_dialog.png");
    DestroyWindow(dialog);
    RDFLib_Shutdown();
    return written ? 0 : 1;
}
