#include "BoardDialogs.h"

#include "ChatLook.h"
#include "ChatLoadText.h"
#include "RoomDialogs.h"
#include "WhiteboardIds.h"

namespace {

INT_PTR CALLBACK TextProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::string* text = reinterpret_cast<std::string*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        SkinDialog(dialog);
        SendDlgItemMessageA(dialog, IDC_WB_TITLE_EDIT, EM_LIMITTEXT, 60, 0);
        return TRUE;
    case WM_DRAWITEM:
        return RoomDialogs_DrawItem(lParam);
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK && text) {
            char typed[128] = "";
            GetDlgItemTextA(dialog, IDC_WB_TITLE_EDIT, typed, sizeof typed);
            if (!typed[0]) {
                MessageBoxA(dialog, Chat_LoadText(IDS_WB_TITLE_EMPTY), Chat_LoadText(IDS_WB_CAPTION),
                            MB_OK | MB_ICONINFORMATION);
                return TRUE;
            }
            *text = typed;
            EndDialog(dialog, 1);
        } else if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 2);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

bool WBDialog_AskText(HWND owner, int dialog, std::string* text)
{
    return DialogBoxParamA(ChatLook_Language(), MAKEINTRESOURCEA(dialog), owner, TextProc,
                           reinterpret_cast<LPARAM>(text)) == 1;
}
