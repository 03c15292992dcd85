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

namespace {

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

std::string DefaultPath()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of("\\/") + 1) + "login_shot.png";
}

}  // namespace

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
    Pump(800);

    RECT rect;
    GetWindowRect(dialog, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    const std::vector<unsigned char> rgb = Shot_CaptureRgb(screen, rect.left, rect.top, width, height);
    ReleaseDC(nullptr, screen);
    const std::string path = argc > 1 ? argv[1] : DefaultPath();
    const bool written = Png_WriteRgb(path.c_str(), rgb.data(), width, height) == 1;
    printf("%s %s (%dx%d)\n", written ? "saved" : "could not save", path.c_str(), width, height);
    DestroyWindow(dialog);
    RDFLib_Shutdown();
    return written ? 0 : 1;
}
