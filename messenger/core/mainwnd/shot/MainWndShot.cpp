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

void Pump(DWORD milliseconds)
{
    const DWORD end = GetTickCount() + milliseconds;
    MSG message;
    while (GetTickCount() < end) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
}

bool Save(HWND window, const std::string& path)
{
    RECT rect;
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    const std::vector<unsigned char> rgb = Shot_CaptureRgb(screen, rect.left, rect.top, width, height);
    ReleaseDC(nullptr, screen);
    const bool written = Png_WriteRgb(path.c_str(), rgb.data(), width, height) == 1;
    printf("%s %s (%dx%d)\n", written ? "saved" : "could not save", path.c_str(), width, height);
    return written;
}

} // namespace

int main(int argc, char** argv)
{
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
    Main_SetInstance(GetModuleHandleA(nullptr));
    RDFLib_Initialize();
    Look_Initialize();
    Main_LoadStatusNames();
    Main_RegisterMessages();
    Skin_LoadMainSkin(Main_GetMainSkin());

    WNDCLASSEXA windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = Main_WndProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hIcon = GetAppIcon();
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "Quill";
    if (!Main_RegisterClassEx(&windowClass)) {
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
    Pump(500);
    const bool saved = Save(window, folder + "\\mainwnd.png");
    DestroyWindow(window);
    Pump(100);
    Skin_FreeWindowSkin(Main_GetMainSkin());
    return saved ? 0 : 1;
}
