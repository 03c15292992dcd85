// Shows each skinned window kind with the default skin (a dialog, a
// resizable frame, and the layouts of the main, login, authentication-check
// and Ticker windows) and saves a PNG of each beside the program, or in the
// folder given, to check the look by eye.
#include "LayoutWindow.h"
#include "LookStartup.h"
#include "SkinLayout.h"
#include "SkinnedFrame.h"

#include "PngFile.h"
#include "ServiceLink.h"
#include "WindowShot.h"
#include "rdflib.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

const char kDesktop[] = "frames_shot";
// The windows that wear whole-window layouts belong to other modules; here
// their layouts are shown the way those windows wear them.
SkinWindow g_LayoutSkin;

// The Ticker bar has a layout and no window metrics.
int LoadTickerSkin(SkinWindow* skin)
{
    skin->Count = Skin_LoadTickerLayout(&skin->Items);
    return skin->Count;
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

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

HWND MakeDialog(const char* title, int width, int height)
{
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    DLGTEMPLATE* head = reinterpret_cast<DLGTEMPLATE*>(words.data());
    head->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_SETFONT;
    head->x = 20;
    head->y = 20;
    head->cx = static_cast<short>(width);
    head->cy = static_cast<short>(height);
    words.insert(words.end(), {0, 0});
    for (const char* c = title; *c; ++c)
        words.push_back(static_cast<WORD>(*c));
    words.insert(words.end(), {0, 9});
    for (const char* face = "MS Shell Dlg"; *face; ++face)
        words.push_back(static_cast<WORD>(*face));
    words.push_back(0);
    return CreateDialogIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<DLGTEMPLATE*>(words.data()),
                                      nullptr, DialogProc, 0);
}

} // namespace

int main(int argc, char** argv)
{
    // A virtual desktop of its own draws the frames that a bare display
    // would hand to a window manager.
    RegSetKeyValueA(HKEY_CURRENT_USER, "Software\\Wine\\Explorer\\Desktops", kDesktop, REG_SZ, "1024x768",
                    sizeof("1024x768"));
    HDESK desktop = CreateDesktopA(kDesktop, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    if (!desktop || !SetThreadDesktop(desktop)) {
        fprintf(stderr, "no desktop of its own (%lu)\n", GetLastError());
        return 1;
    }
    // "/other" shows the look of the other editions.
    std::string folder;
    bool other = false;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "/other") == 0)
            other = true;
        else
            folder = argv[i];
    }
    if (folder.empty()) {
        char path[MAX_PATH];
        GetModuleFileNameA(nullptr, path, sizeof(path));
        folder = path;
        folder.resize(folder.find_last_of("\\/"));
    }
    if (other) {
        SERVICELINK link = {};
        link.IsOwnEdition = [] { return 0; };
        ServiceLink_Install(&link);
    }
    const std::string prefix = folder + (other ? "\\frames_other_" : "\\frames_");
    LoadLibraryA("RICHED20.DLL");
    RDFLib_Initialize();
    Look_Initialize();

    int failures = 0;
    struct Shot {
        const char* Name;
        bool Active;
    };
    for (const Shot& shot : {Shot{"dialog", true}, Shot{"dialog_inactive", false}}) {
        HWND dialog = MakeDialog("Skinned dialog", 180, 90);
        Look_SkinDialog(dialog);
        SetForegroundWindow(dialog);
        Pump(300);
        SendMessageA(dialog, WM_NCACTIVATE, shot.Active, 0);
        Pump(100);
        failures += !Save(dialog, prefix + shot.Name + ".png");
        DestroyWindow(dialog);
    }

    HWND frame = CreateWindowExA(0, "#32770", "Skinned frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 360, 240,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    Look_SkinFrameWindow(frame);
    SetForegroundWindow(frame);
    Pump(300);
    SendMessageA(frame, WM_NCACTIVATE, TRUE, 0);
    Pump(100);
    failures += !Save(frame, prefix + "frame.png");
    DestroyWindow(frame);

    struct Layout {
        const char* Name;
        int (*Load)(SkinWindow*);
        int Width;
        int Height;
    } layouts[] = {{"main", Skin_LoadMainSkin, 240, 360},
                   {"login", Skin_LoadLoginSkin, 206, 191},
                   {"authcheck", Skin_LoadAuthCheckSkin, 206, 191},
                   {"ticker", LoadTickerSkin, 420, 27}};
    for (const Layout& layout : layouts) {
        Skin_FreeWindowSkin(&g_LayoutSkin);
        layout.Load(&g_LayoutSkin);
        HWND window =
            Shot_CreateLayoutWindow(layout.Name, &g_LayoutSkin, 20, 20, layout.Width, layout.Height);
        SetForegroundWindow(window);
        Pump(300);
        SendMessageA(window, WM_NCACTIVATE, TRUE, 0);
        Pump(100);
        failures += !Save(window, prefix + layout.Name + ".png");
        DestroyWindow(window);
    }
    Skin_FreeWindowSkin(&g_LayoutSkin);
    RDFLib_Shutdown();
    return failures ? 1 : 0;
}
