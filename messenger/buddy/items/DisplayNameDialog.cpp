#include "TreeOpeners.h"

#include "BuddyItemsIds.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"
#include "rdflib.h"

namespace {

const int kDisplayNameLimit = 99;

struct DisplayNameRequest {
    const char* Id;
    const char* Name;
    RDF_Resource User;
};

INT_PTR CALLBACK DisplayNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        const auto* request = reinterpret_cast<const DisplayNameRequest*>(lParam);
        const char* given = RDF_GetProperty(request->User, "UserDefName");
        const char* text = given && *given ? given
                           : request->Name && *request->Name ? request->Name
                                                             : request->Id;
        HWND edit = GetDlgItem(dialog, IDC_TREE_DISPLAY_NAME);
        SendMessageA(edit, EM_LIMITTEXT, kDisplayNameLimit, 0);
        SetWindowTextA(edit, text ? text : "");
        SendMessageA(edit, EM_SETSEL, 0, -1);
        Look_SkinDialog(dialog);
        SetFocus(edit);
        return FALSE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            const auto* request = reinterpret_cast<const DisplayNameRequest*>(GetWindowLongPtrA(dialog, DWLP_USER));
            char name[kDisplayNameLimit + 1] = "";
            GetDlgItemTextA(dialog, IDC_TREE_DISPLAY_NAME, name, sizeof name);
            RDF_SetProperty(request->User, "UserDefName", name[0] ? name : nullptr);
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

}  // namespace

int Tree_EditDisplayName(const char* id, const char* name, HWND owner, RDF_Resource user)
{
    if (!user)
        return 0;
    DisplayNameRequest request = {id, name, user};
    return DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_TREE_DISPLAY_NAME), owner, DisplayNameDlgProc,
                           reinterpret_cast<LPARAM>(&request)) == 1
               ? 1
               : 0;
}
