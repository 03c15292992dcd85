// The Sitepal tab with two visited sites and the members on them, as a PNG
// beside the program (or in the folder given), to check the look by eye.
#include "ChannelTabs.h"
#include "SitepalPane.h"

#include "LookStartup.h"
#include "MainState.h"
#include "rdflib.h"

#include "WindowShot.h"

#include <commctrl.h>

#include <string>

namespace {

const char kDesktop[] = "sitepal_shot";

// A picture follows no browser: a watcher thread would draw on another
// desktop than the picture's.
int WINAPI NoRegister(HWND, UINT, int, int, int, int)
{
    return -1;
}

int WINAPI NoUnregister(int slot)
{
    return slot;
}

std::string MemberList(const char* page, const char* members)
{
    return std::string("<RDF:RDF>\n<Topic id=\"ResultList\">\n<child><Topic id=\"QP:SitepalList\" url=\"") + page +
           "\">\n" + members + "</Topic></child>\n</Topic>\n</RDF:RDF>\n";
}

void ShowSite(CSitepalPane* pane, const char* page, const char* members)
{
    pane->OnCommand(kSitepalPageShown, reinterpret_cast<LPARAM>(page));
    const std::string text = MemberList(page, members);
    pane->Open(RDF_MakeResource("http://127.0.0.1/sitepal", text.c_str(), static_cast<ptrdiff_t>(text.size())));
}

} // namespace

int main(int argc, char** argv)
{
    if (!Shot_UseOwnDesktop(kDesktop))
        return 1;
    const std::string folder = Shot_OutputFolder(argc, argv);
    Main_SetInstance(GetModuleHandleA(nullptr));
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TREEVIEW_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    RDFLib_Initialize();
    Look_Initialize();
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = "SitepalShot";
    RegisterClassA(&windowClass);
    HWND main = CreateWindowExA(0, "SitepalShot", "Quill", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    Main_SetWindow(main);
    HWND frame = CreateWindowExA(0, "SitepalShot", "Quill", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 40, 40, 240, 360,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    const std::string channels = "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
                                 "<child href=\"Channel:Sitepal\" name=\"\xBB\xE7\xC0\xCC\xC6\xAE\"/>\n"
                                 "</Topic>\n</RDF:RDF>\n";
    Sitepal_UseUrlWatch(NoRegister, NoUnregister);
    CChannelTabs* tabs = Main_GetChannelTabs();
    tabs->Create(frame, 0, 0, 240, 360, GetModuleHandleA(nullptr), 40368);
    tabs->Load(RDF_MakeResource("http://127.0.0.1/MyChannel", channels.c_str(),
                                static_cast<ptrdiff_t>(channels.size())));
    CSitepalPane* pane = Sitepal_GetInstance();
    if (!pane)
        return 1;
    ShowSite(pane, "http://www.news.example/today",
             "<child href=\"pmtp:///bob@127.0.0.1\" name=\"Bob\"/>\n<child href=\"pmtp:///carol@127.0.0.1\" "
             "name=\"Carol\"/>\n");
    ShowSite(pane, "http://shop.example.co.kr/", "<child href=\"pmtp:///dave@127.0.0.1\" name=\"Dave\"/>\n");
    UpdateWindow(frame);
    Shot_Pump(500);
    const bool saved = Shot_SaveWindow(frame, folder + "\\sitepal.png");
    tabs->Destroy();
    DestroyWindow(frame);
    DestroyWindow(main);
    return saved ? 0 : 1;
}
