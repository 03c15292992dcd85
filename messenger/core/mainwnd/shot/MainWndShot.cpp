// Shows the main window with the default skin, as start-up makes it, and
// saves a PNG of it beside the program (or in the folder given), to check
// the look by eye.
#include "MainWindow.h"

#include "LookStartup.h"
#include "MainState.h"
#include "SkinLayout.h"
#include "SkinMainWindow.h"
#include "SkinRes.h"

#include "PngFile.h"
#include "WindowShot.h"
#include "rdflib.h"

#include <stdio.h>

#include <string>
#include <vector>

namespace {

const char kDesktop[] = "mainwnd_shot";

} // namespace

int main(int argc, char** argv)
{
    if (!Shot_UseOwnDesktop(kDesktop))
        return 1;
    const std::string folder = Shot_OutputFolder(argc, argv);
    Main_SetInstance(GetModuleHandleA(nullptr));
    RDFLib_Initialize();
    Look_Initialize();
    Main_LoadStatusNames();
    Main_RegisterMessages();
    Skin_LoadMainSkin(Main_GetMainSkin());

    if (!Main_RegisterMainClass(GetModuleHandleA(nullptr))) {
        fprintf(stderr, "class Quill not registered (%lu)\n", GetLastError());
        return 1;
    }
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Skin_GetMainWindowRect(&x, &y, &width, &height);
    HWND window = CreateWindowExA(0, "Quill", "Quill", WS_POPUP | WS_CLIPCHILDREN, 40, 40, width, height, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!window) {
        fprintf(stderr, "no main window (%lu)\n", GetLastError());
        return 1;
    }
    Main_InitTrayIcon(window);
    Main_InitToolTips(GetModuleHandleA(nullptr), window);
    Main_CreateControls(window);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    UpdateWindow(window);
    Shot_Pump(500);
    const bool saved = Shot_SaveWindow(window, folder + "\\mainwnd.png");
    DestroyWindow(window);
    Shot_Pump(100);
    Skin_FreeWindowSkin(Main_GetMainSkin());
    return saved ? 0 : 1;
}
