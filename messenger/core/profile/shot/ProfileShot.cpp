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

void Pump(DWORD milliseconds)
{
    const DWORD end = GetTickCount() + milliseconds;
    MSG message;
    while (GetTickCount() < end) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // A virtual desktop of its own draws the frame a bare display would
    // leave to a window manager.
    RegSetKeyValueA(HKEY_CURRENT_USER, "Software\\Wine\\Explorer\\Desktops", kDesktop, REG_SZ, "1024x768",
                    sizeof("1024x768"));
    HDESK desktop = CreateDesktopA(kDesktop, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    if (!desktop || !SetThreadDesktop(desktop)) {
        fprintf(stderr, "no desktop of its own (%lu)\n", GetLastError());
        return 1;
    }
    std::string folder;
    if (argc > 1) {
        folder = argv[1];
    } else {
        char path[MAX_PATH];
        GetModuleFileNameA(nullptr, path, sizeof(path));
        folder = path;
        folder.resize(folder.find_last_of("\\/"));
    }
    RDFLib_Initialize();
    Look_Initialize();
    InitCodeTables();

    // No service answers here: the fields get what a reply would bring.
    HWND dialog = CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_PROFILE), nullptr,
                                     Main_ProfileDlgProc, reinterpret_cast<LPARAM>("12345678@qnet.co.kr"));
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
    Pump(400);

    RECT rect;
    GetWindowRect(dialog, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    const std::vector<unsigned char> rgb = Shot_CaptureRgb(screen, rect.left, rect.top, width, height);
    ReleaseDC(nullptr, screen);
    const std::string path = folder + "\\profile_dialog.png";
    const bool written = Png_WriteRgb(path.c_str(), rgb.data(), width, height) == 1;
    printf("%s %s (%dx%d)\n", written ? "saved" : "could not save", path.c_str(), width, height);
    DestroyWindow(dialog);
    RDFLib_Shutdown();
    return written ? 0 : 1;
}
