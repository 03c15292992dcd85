#include "MainWindowForShot.h"

#include "MainWindow.h"

#include "LookStartup.h"
#include "MainState.h"
#include "SkinLayout.h"
#include "SkinMainWindow.h"

#include "WindowShot.h"
#include "rdflib.h"

#include <stdio.h>

HWND MainShot_OpenMainWindow(int x, int y)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    Main_SetInstance(instance);
    RDFLib_Initialize();
    Look_Initialize();
    Main_LoadStatusNames();
    Main_RegisterMessages();
    Skin_LoadMainSkin(Main_GetMainSkin());
    if (!Main_RegisterMainClass(instance)) {
        fprintf(stderr, "class Quill not registered (%lu)\n", GetLastError());
        return nullptr;
    }
    int skinX = 0, skinY = 0, width = 0, height = 0;
    Skin_GetMainWindowRect(&skinX, &skinY, &width, &height);
    HWND window = CreateWindowExA(0, "Quill", "Quill", WS_POPUP | WS_CLIPCHILDREN, x, y, width, height, nullptr,
                                  nullptr, instance, nullptr);
    if (!window) {
        fprintf(stderr, "no main window (%lu)\n", GetLastError());
        return nullptr;
    }
    Main_InitTrayIcon(window);
    Main_InitToolTips(instance, window);
    Main_CreateControls(window);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    UpdateWindow(window);
    return window;
}

void MainShot_CloseMainWindow(HWND window)
{
    Main_TrayDelete(window);
    DestroyWindow(window);
    Shot_Pump(100);
    Skin_FreeWindowSkin(Main_GetMainSkin());
}
