// Pictures of the main window's menus with the default skin: the File,
// Buddy, Channel, Preferences and user menus under their buttons, and the
// tray menu. Each menu is pictured with the main window behind it, as the
// user sees it, and then closed.
#include "MainWindow.h"
#include "MainWindowForShot.h"

#include "PngFile.h"
#include "WindowShot.h"

#include <stdio.h>

#include <string>

namespace {

const char kDesktop[] = "maincmd_shot";

struct MenuShot {
    UINT Command;  // 0: the tray menu
    const char* File;
};
const MenuShot kShots[] = {
    {40373, "menu-file.png"}, {40374, "menu-buddy.png"}, {40421, "menu-channel.png"},
    {40375, "menu-preferences.png"}, {50070, "menu-user.png"}, {0, "menu-tray.png"},
};

HWND g_Main;
std::string g_Path;
bool g_Saved;

BOOL CALLBACK FindMenu(HWND window, LPARAM found)
{
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (strcmp(name, "#32768") == 0 && IsWindowVisible(window) && process == GetCurrentProcessId()) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// The menu is open: the main window and the menu in one picture, then the
// menu closes.
void CALLBACK TakeShot(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND menu = nullptr;
    EnumWindows(FindMenu, reinterpret_cast<LPARAM>(&menu));
    if (!menu)
        return;
    KillTimer(nullptr, timer);
    RECT area;
    RECT menuRect;
    GetWindowRect(g_Main, &area);
    GetWindowRect(menu, &menuRect);
    UnionRect(&area, &area, &menuRect);
    HDC screen = GetDC(nullptr);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const std::vector<unsigned char> rgb = Shot_CaptureRgb(screen, area.left, area.top, width, height);
    ReleaseDC(nullptr, screen);
    g_Saved = Png_WriteRgb(g_Path.c_str(), rgb.data(), width, height) != 0;
    printf("%s %s\n", g_Saved ? "saved" : "not saved", g_Path.c_str());
    PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!Shot_UseOwnDesktop(kDesktop))
        return 1;
    const std::string folder = Shot_OutputFolder(argc, argv);
    g_Main = MainShot_OpenMainWindow(300, 40);
    if (!g_Main)
        return 1;
    Shot_Pump(300);

    int failed = 0;
    for (const MenuShot& shot : kShots) {
        g_Path = folder + "\\" + shot.File;
        g_Saved = false;
        SetTimer(nullptr, 0, 200, TakeShot);
        if (shot.Command) {
            SendMessageA(g_Main, WM_COMMAND, shot.Command, 0);
        } else {
            RECT rect;
            GetWindowRect(g_Main, &rect);
            SetCursorPos(rect.left + 40, rect.top + 60);
            Main_OnTrayNotify(g_Main, 299, WM_RBUTTONDOWN);
        }
        Shot_Pump(100);
        failed += g_Saved ? 0 : 1;
    }
    MainShot_CloseMainWindow(g_Main);
    return failed ? 1 : 0;
}
