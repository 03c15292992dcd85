#include "DisplayStyle.h"

#include "OptionStore.h"
#include "ProgramIni.h"
#include "SettingsLink.h"

namespace {

const int kFirstStyle = 1099;
const int kLastStyle = 1106;
// The order the pages have always been read in; the last checked one wins.
const int kReadOrder[] = {1106, 1103, 1101, 1099, 1100, 1102, 1104, 1105};

}  // namespace

void Opt_ShowBuddyDisplayStyle(HWND page)
{
    Opt_CheckBuddyDisplayStyle(page, Opt_GetBuddyDisplayStyle());
}

void Opt_CheckBuddyDisplayStyle(HWND page, int style)
{
    for (int id = kFirstStyle; id <= kLastStyle; ++id)
        CheckDlgButton(page, id, id == style ? BST_CHECKED : BST_UNCHECKED);
}

void Opt_SaveBuddyDisplayStyle(HWND page)
{
    int style = 1101;
    for (int id : kReadOrder)
        if (IsDlgButtonChecked(page, id) == BST_CHECKED)
            style = id;
    const int before = Opt_GetBuddyDisplayStyle();
    Util_WriteIniInt("OPTION", "BuddyDisplayStyle", style);
    if (style != before)
        Link_RelabelAll();
}
