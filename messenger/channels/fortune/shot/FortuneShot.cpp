// Shows the couple form of the pair view and the group view for three
// buddies, and saves a PNG of each beside the program, or in the folder
// given, to check their look by eye.
#include <winsock2.h>

#include "FortuneIds.h"
#include "FortuneViews.h"

#include "LookStartup.h"
#include "SkinRes.h"
#include "WindowShot.h"
#include "rdflib.h"

#include <commctrl.h>
#include <stdio.h>

#include <string>

namespace {

const char kDesktop[] = "fortune_shot";

std::string g_Picture;
bool g_Written = false;

BOOL CALLBACK FindView(HWND window, LPARAM found)
{
    if (IsWindowVisible(window) && GetDlgItem(window, IDC_FORTUNE_LIST))
        *reinterpret_cast<HWND*>(found) = window;
    return TRUE;
}

void CALLBACK TakePicture(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindView, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog)
        return;
    KillTimer(nullptr, timer);
    SetForegroundWindow(dialog);
    Shot_Pump(300);
    g_Written = Shot_SaveWindow(dialog, g_Picture.c_str());
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

Fortune_CompatRecord Person(const char* id, const char* name, const char* age, int gender, const int* branches,
                            const int* counts)
{
    Fortune_CompatRecord record = {};
    for (int i = 0; i < 4; ++i)
        record.Branches[i] = branches[i];
    for (int i = 0; i < 5; ++i)
        record.Counts[i] = counts[i];
    record.Gender = gender;
    snprintf(record.Id, sizeof record.Id, "%s", id);
    snprintf(record.Name, sizeof record.Name, "%s", name);
    snprintf(record.Age, sizeof record.Age, "%s", age);
    return record;
}

bool Saved(const std::string& path)
{
    if (!g_Written)
        fprintf(stderr, "no picture of %s\n", path.c_str());
    return g_Written;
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

    const int userBranches[] = {0, 3, 6, 9};
    const int userCounts[] = {2, 1, 2, 1, 2};
    const Fortune_CompatRecord user = Person("", "", "", 1, userBranches, userCounts);
    const int b1[] = {4, 7, 1, 8}, c1[] = {1, 2, 2, 2, 1};
    const int b2[] = {1, 6, 2, 5}, c2[] = {0, 3, 1, 2, 2};
    const int b3[] = {8, 11, 4, 2}, c3[] = {3, 0, 2, 0, 3};
    const Fortune_CompatRecord others[] = {
        Person("jiyoung@127.0.0.1", "\xC1\xF6\xBF\xB5", "26", 2, b1, c1),
        Person("bob@127.0.0.1", "Bob", "31", 2, b2, c2),
        Person("carol@127.0.0.1", "Carol", "24", 2, b3, c3),
    };

    g_Picture = folder + "\\fortune_couple.png";
    g_Written = false;
    SetTimer(nullptr, 0, 200, TakePicture);
    Fortune_ShowPairView(nullptr, GetResourceHandle(), &user, &others[0]);
    bool written = Saved(g_Picture);

    g_Picture = folder + "\\fortune_group.png";
    g_Written = false;
    SetTimer(nullptr, 0, 200, TakePicture);
    Fortune_ShowGroupDialog(nullptr, GetResourceHandle(), &user, others, 3);
    written = Saved(g_Picture) && written;
    RDFLib_Shutdown();
    return written ? 0 : 1;
}
