// Shows the find-users dialog with a few found users in its list and saves
// a PNG of it beside the program, or in the folder given, to check its
// look by eye.
#include "FindUsers.h"
#include "FindUsersInternal.h"
#include "ResultRows.h"
#include "SearchIds.h"

#include "LookStartup.h"
#include "ProfileCodes.h"
#include "SkinRes.h"
#include "WindowShot.h"
#include "rdflib.h"

#include <commctrl.h>
#include <stdio.h>

#include <string>

namespace {

const char kDesktop[] = "findusers_shot";

// Found users as a search reply brings them (names in code page 949).
const char kReply[] =
    "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
    "<child href=\"pmtp:///minsu@127.0.0.1\" NickName=\"\xB9\xCE\xBC\xF6\" RealName=\"\xB1\xE8\xB9\xCE\xBC\xF6\" "
    "Gender=\"1\" Age=\"24\" Occupation=\"1\" Region=\"1\" url=\"http://127.0.0.2:7979\" Status=\"Online\" />\n"
    "<child href=\"pmtp:///erin@127.0.0.1\" NickName=\"Erin\" RealName=\"Erin Park\" Gender=\"2\" Age=\"31\" "
    "Occupation=\"3\" Region=\"8\" url=\"http://127.0.0.3:7979\" Status=\"Busy\" />\n"
    "<child href=\"pmtp:///bob@127.0.0.1\" NickName=\"Bob\" RealName=\"Bob Builder\" Gender=\"1\" Age=\"40\" />\n"
    "</Topic>\n</RDF:RDF>\n";

}  // namespace

int main(int argc, char** argv)
{
    if (!Shot_UseOwnDesktop(kDesktop))
        return 1;
    const std::string folder = Shot_OutputFolder(argc, argv);
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    RDFLib_Initialize();
    Look_Initialize();
    InitCodeTables();

    CFindUsersRequest request;
    HWND dialog = CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_FIND_USERS), nullptr, FindUsers_DlgProc,
                                     reinterpret_cast<LPARAM>(&request));
    if (!dialog) {
        fprintf(stderr, "no find-users dialog (%lu)\n", GetLastError());
        return 1;
    }
    HWND page = FindUsers_GetPage(0);
    SetDlgItemTextA(page, IDC_SEARCH_NAME, "Kim");
    RDF_Resource reply = RDF_MakeResource("http://127.0.0.1/OnlineSearch", kReply, sizeof kReply - 1);
    SendMessageA(page, WM_COMMAND, kSearchReplyCommand, reinterpret_cast<LPARAM>(reply));
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(dialog);
    Shot_Pump(400);

    const bool written = Shot_SaveWindow(dialog, folder + "\\find_users.png");
    DestroyWindow(dialog);
    RDFLib_Shutdown();
    return written ? 0 : 1;
}
