// The buddy-list tab filled with groups of buddies in every presence, as a
// PNG beside the program (or in the folder given), to check the look by eye.
#include "BuddyListPane.h"
#include "ChannelTabs.h"
#include "PaneLink.h"

#include "PresenceSync.h"

#include "LookStartup.h"
#include "MainState.h"
#include "rdflib.h"

#include "WindowShot.h"

#include <commctrl.h>
#include <stdio.h>

#include <string>

namespace {

const char kDesktop[] = "buddylist_shot";

const char kBuddyList[] =
    "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
    "<child><Topic id=\"QP:PBuddyList\" type=\"PBuddy\">\n"
    "<child><Topic id=\"QP:ShotFriends\" name=\"\xEC\xB9\x9C\xEA\xB5\xAC\" type=\"PBuddy\">\n"
    "<child href=\"pmtp:///bob@127.0.0.1\" NickName=\"Bob\" type=\"PBuddy\"/>\n"
    "<child href=\"pmtp:///carol@127.0.0.1\" NickName=\"Carol\" type=\"PBuddy\"/>\n"
    "<child href=\"pmtp:///dave@127.0.0.1\" NickName=\"Dave\" type=\"PBuddy\"/>\n"
    "</Topic></child>\n"
    "<child><Topic id=\"QP:ShotWork\" name=\"Work\" type=\"PBuddy\">\n"
    "<child href=\"pmtp:///erin@127.0.0.1\" NickName=\"Erin\" type=\"PBuddy\"/>\n"
    "<child href=\"pmtp:///frank@127.0.0.1\" NickName=\"Frank\" type=\"PBuddy\"/>\n"
    "</Topic></child>\n"
    "</Topic></child>\n</Topic>\n</RDF:RDF>\n";

const char kStatuses[] =
    "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
    "<child href=\"pmtp:///bob@127.0.0.1\" Status=\"Online\" url=\"http://127.0.0.2:7979\"/>\n"
    "<child href=\"pmtp:///carol@127.0.0.1\" Status=\"Busy\" url=\"http://127.0.0.3:7979\"/>\n"
    "<child href=\"pmtp:///dave@127.0.0.1\" Status=\"Offline\" url=\"\"/>\n"
    "<child href=\"pmtp:///erin@127.0.0.1\" Status=\"Absent\" url=\"http://127.0.0.4:7979\"/>\n"
    "<child href=\"pmtp:///frank@127.0.0.1\" Status=\"Online\" url=\"http://127.0.0.5:7979\"/>\n"
    "</Topic>\n</RDF:RDF>\n";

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
    windowClass.lpszClassName = "BuddyListShot";
    RegisterClassA(&windowClass);
    HWND main = CreateWindowExA(0, "BuddyListShot", "Quill", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    Main_SetWindow(main);
    HWND frame = CreateWindowExA(0, "BuddyListShot", "Quill", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 40, 40, 240, 360,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    RDF_MakeResource("http://127.0.0.1/Resource", kBuddyList, static_cast<ptrdiff_t>(sizeof kBuddyList - 1));
    const std::string channels = "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
                                 "<child href=\"Channel:BuddyList\" name=\"\xEC\xB9\x9C\xEA\xB5\xAC\"/>\n"
                                 "</Topic>\n</RDF:RDF>\n";
    CChannelTabs* tabs = Main_GetChannelTabs();
    tabs->Create(frame, 0, 0, 240, 360, GetModuleHandleA(nullptr), 40368);
    tabs->Load(RDF_MakeResource("http://127.0.0.1/MyChannel", channels.c_str(),
                                static_cast<ptrdiff_t>(channels.size())));
    Presence_OnStatusList(RDF_MakeResource("http://127.0.0.1/Status", kStatuses, sizeof kStatuses - 1));
    Tree_ExpandAll(tabs->GetCurrentPane()->GetTreeWindow(), nullptr, 2);
    UpdateWindow(frame);
    Shot_Pump(500);
    const bool saved = Shot_SaveWindow(frame, folder + "\\buddylist.png");
    tabs->Destroy();
    DestroyWindow(frame);
    DestroyWindow(main);
    return saved ? 0 : 1;
}
