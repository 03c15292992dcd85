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
#include "SkinColors.h"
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
    if (!Shot_UseOwnDesktop(kDesktop))
        return 1;
    // "/other" shows the look of the other editions.
    std::string folder;
    bool other = false;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "/other") == 0)
            other = true;
        else
            folder = argv[i];
    }
    if (folder.empty())
        folder = Shot_OutputFolder(0, nullptr);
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
        Shot_Pump(300);
        SendMessageA(dialog, WM_NCACTIVATE, shot.Active, 0);
        Shot_Pump(100);
        failures += !Shot_SaveWindow(dialog, prefix + shot.Name + ".png");
        DestroyWindow(dialog);
    }

    HWND frame = CreateWindowExA(0, "#32770", "Skinned frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 360, 240,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    Look_SkinFrameWindow(frame);
    SetForegroundWindow(frame);
    Shot_Pump(300);
    SendMessageA(frame, WM_NCACTIVATE, TRUE, 0);
    Shot_Pump(100);
    failures += !Shot_SaveWindow(frame, prefix + "frame.png");
    DestroyWindow(frame);

    // Each on the background its window erases to; the main window's own
    // default where the skin gives no colour.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF mainDefault = 0xE8E9DF;
    struct Layout {
        const char* Name;
        int (*Load)(SkinWindow*);
        int Width;
        int Height;
        COLORREF Background;
    } layouts[] = {{"main", Skin_LoadMainSkin, 240, 360, Skin_GetMainBkColor(mainDefault)},
                   {"login", Skin_LoadLoginSkin, 206, 191, face},
                   {"authcheck", Skin_LoadAuthCheckSkin, 206, 191, face},
                   {"ticker", LoadTickerSkin, 420, 27, face}};
    for (const Layout& layout : layouts) {
        Skin_FreeWindowSkin(&g_LayoutSkin);
        layout.Load(&g_LayoutSkin);
        HWND window =
            Shot_CreateLayoutWindow(layout.Name, &g_LayoutSkin, 20, 20, layout.Width, layout.Height, layout.Background);
        SetForegroundWindow(window);
        Shot_Pump(300);
        SendMessageA(window, WM_NCACTIVATE, TRUE, 0);
        Shot_Pump(100);
        failures += !Shot_SaveWindow(window, prefix + layout.Name + ".png");
        DestroyWindow(window);
    }
    Skin_FreeWindowSkin(&g_LayoutSkin);
    RDFLib_Shutdown();
    return failures ? 1 : 0;
}
