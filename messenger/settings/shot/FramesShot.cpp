// Shows each skinned window kind with the default skin (a dialog, a
// resizable frame, and the main and login windows' layouts) and saves a PNG
// of each beside the program, or in the folder given, to check the look by
// eye.
#include "FrameDrawing.h"
#include "LookStartup.h"
#include "SkinItems.h"
#include "SkinLayout.h"
#include "SkinnedFrame.h"

#include "PngFile.h"
#include "WindowShot.h"
#include "rdflib.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

const char kDesktop[] = "frames_shot";
const char kShotClass[] = "QuillFramesShot";

// The main and login windows are the core's; here their layouts are shown
// the way a skinned window wears them.
SkinWindow g_LayoutSkin;

LRESULT CALLBACK LayoutProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        Look_PaintSkinItems(window, dc, g_LayoutSkin.Items, g_LayoutSkin.Count);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_NCPAINT:
        Look_PaintNonClient(window, &g_LayoutSkin, LOOK_STATE_ASK);
        return 0;
    case WM_NCACTIVATE:
        Look_PaintNonClient(window, &g_LayoutSkin, wParam ? LOOK_STATE_ACTIVE : LOOK_STATE_INACTIVE);
        return 1;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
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

HWND MakeLayoutWindow(const char* title, int (*load)(SkinWindow*), int width, int height)
{
    Skin_FreeWindowSkin(&g_LayoutSkin);
    load(&g_LayoutSkin);
    if (g_LayoutSkin.WinSize[0] > 0 && g_LayoutSkin.WinSize[1] > 0) {
        width = g_LayoutSkin.WinSize[0];
        height = g_LayoutSkin.WinSize[1];
    }
    HWND window = CreateWindowExA(0, kShotClass, title, WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE, 20, 20,
                                  width, height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    RECT client;
    GetClientRect(window, &client);
    Look_CreateSkinControls(window, GetModuleHandleA(nullptr), g_LayoutSkin.Items, g_LayoutSkin.Count, nullptr);
    Look_LayoutSkinControls(window, g_LayoutSkin.Items, g_LayoutSkin.Count, client.right, client.bottom);
    return window;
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
    std::string folder;
    if (argc > 1) {
        folder = argv[1];
    } else {
        char path[MAX_PATH];
        GetModuleFileNameA(nullptr, path, sizeof(path));
        folder = path;
        folder.resize(folder.find_last_of("\\/"));
    }
    LoadLibraryA("RICHED20.DLL");
    RDFLib_Initialize();
    Look_Initialize();

    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = LayoutProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kShotClass;
    RegisterClassA(&windowClass);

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
        failures += !Save(dialog, folder + "\\frames_" + shot.Name + ".png");
        DestroyWindow(dialog);
    }

    HWND frame = CreateWindowExA(0, "#32770", "Skinned frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 360, 240,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    Look_SkinFrameWindow(frame);
    SetForegroundWindow(frame);
    Pump(300);
    SendMessageA(frame, WM_NCACTIVATE, TRUE, 0);
    Pump(100);
    failures += !Save(frame, folder + "\\frames_frame.png");
    DestroyWindow(frame);

    struct Layout {
        const char* Name;
        int (*Load)(SkinWindow*);
    } layouts[] = {{"main", Skin_LoadMainSkin}, {"login", Skin_LoadLoginSkin}};
    for (const Layout& layout : layouts) {
        HWND window = MakeLayoutWindow(layout.Name, layout.Load, 240, 360);
        SetForegroundWindow(window);
        Pump(300);
        SendMessageA(window, WM_NCACTIVATE, TRUE, 0);
        Pump(100);
        failures += !Save(window, folder + "\\frames_" + layout.Name + ".png");
        DestroyWindow(window);
    }
    Skin_FreeWindowSkin(&g_LayoutSkin);
    RDFLib_Shutdown();
    return failures ? 1 : 0;
}
