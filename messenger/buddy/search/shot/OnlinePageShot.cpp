// Shows the online-search options page of a user who takes part, with a
// stored profile and wanted values, and saves a PNG of it beside the
// program, or in the folder given, to check its look by eye.
#include "OnlinePage.h"
#include "SearchIds.h"

#include "LookStartup.h"
#include "ProfileCodes.h"
#include "Session.h"
#include "SkinRes.h"
#include "WindowShot.h"
#include "rdflib.h"

#include <commctrl.h>
#include <stdio.h>

#include <string>

namespace {

const char kDesktop[] = "onlinepage_shot";

void StoreOptions(void)
{
    RDF_Resource options = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 1);
    const char* values[][2] = {{"OnlineOption", "Set"}, {"RealName", "\xB1\xE8\xB9\xCE\xBC\xF6"},
                               {"Birthday", "1990052320"}, {"MyGender", "1"}, {"MyRegion", "3"},
                               {"MyOccupation", "2"}, {"MyHobby", "4"}, {"MyStyle", "1"}, {"MyAge", "6"},
                               {"RandomOption", "Set"}, {"OpGender", "2"}, {"OpAge", "6"}, {"OpRegion", "3"},
                               {"MatchOption", "Set"}, {"OpMatchAge", "6"}};
    for (const auto& value : values)
        RDF_SetProperty(options, value[0], value[1]);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!Shot_UseOwnDesktop(kDesktop))
        return 1;
    const std::string folder = Shot_OutputFolder(argc, argv);
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    RDFLib_Initialize();
    Look_Initialize();
    InitCodeTables();
    g_Session.SetLoginId("minsu");
    g_Session.SetNickName("\xB9\xCE\xBC\xF6");
    StoreOptions();

    HWND page = CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_ONLINE_OPTIONS), nullptr,
                                   Search_OnlinePageProc, 0);
    if (!page) {
        fprintf(stderr, "no online options page (%lu)\n", GetLastError());
        return 1;
    }
    ShowWindow(page, SW_SHOW);
    SetForegroundWindow(page);
    Shot_Pump(400);

    const bool written = Shot_SaveWindow(page, folder + "\\online_options.png");
    DestroyWindow(page);
    RDFLib_Shutdown();
    return written ? 0 : 1;
}
