#include "PaneShot.h"

#include "ChannelTabs.h"
#include "LookStartup.h"
#include "MainState.h"
#include "WindowShot.h"
#include "rdflib.h"

#include <commctrl.h>

namespace {

const char kClass[] = "PaneShot";
// The main tab host's control id in the main window.
const int kTabsId = 40368;

}  // namespace

bool PaneShot_Start(const char* desktop, int argc, char** argv, PaneShot* shot)
{
    if (!Shot_UseOwnDesktop(desktop))
        return false;
    shot->Folder = Shot_OutputFolder(argc, argv);
    Main_SetInstance(GetModuleHandleA(nullptr));
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TREEVIEW_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    RDFLib_Initialize();
    Look_Initialize();
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = kClass;
    RegisterClassA(&windowClass);
    shot->Main = CreateWindowExA(0, kClass, "Quill", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    Main_SetWindow(shot->Main);
    return true;
}

void PaneShot_ShowChannels(PaneShot* shot, int width, int height, const std::string& channels)
{
    shot->Frame = CreateWindowExA(0, kClass, "Quill", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 40, 40, width, height,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    shot->Tabs = Main_GetChannelTabs();
    shot->Tabs->Create(shot->Frame, 0, 0, width, height, GetModuleHandleA(nullptr), kTabsId);
    shot->Tabs->Load(RDF_MakeResource("http://127.0.0.1/MyChannel", channels.c_str(),
                                      static_cast<ptrdiff_t>(channels.size())));
}

int PaneShot_Save(PaneShot* shot, HWND window, const char* file)
{
    UpdateWindow(window);
    Shot_Pump(500);
    const bool saved = Shot_SaveWindow(window, shot->Folder + "\\" + file);
    if (shot->Tabs)
        shot->Tabs->Destroy();
    if (window != shot->Frame)
        DestroyWindow(window);
    if (shot->Frame)
        DestroyWindow(shot->Frame);
    DestroyWindow(shot->Main);
    return saved ? 0 : 1;
}
