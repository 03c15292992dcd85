#include "RoomOptions.h"

#include "ChatApi.h"
#include "ChatLibrary.h"
#include "ChatLoadText.h"
#include "RoomProtoIds.h"
#include "RoomView.h"

namespace {

const int FirstLimit = 2;
const int LastLimit = 50;
const int GradeValues[] = {22, 25, 28, 30, 32};
const int TextMax = 255;

std::string ItemText(HWND dialog, int id)
{
    char text[TextMax + 1] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

void InitDialog(HWND dialog, RoomOptions* options)
{
    HWND grade = GetDlgItem(dialog, IDC_ROOM_OPT_GRADE);
    if (!options->KVRoom) {
        ShowWindow(grade, SW_HIDE);
        ShowWindow(GetDlgItem(dialog, IDC_ROOM_OPT_GRADE_LABEL), SW_HIDE);
    } else {
        int selected = 0;
        for (int i = 0; i < 5; ++i) {
            SendMessageA(grade, CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(Chat_LoadText(IDS_ROOM_GRADE_FIRST + i)));
            SendMessageA(grade, CB_SETITEMDATA, static_cast<WPARAM>(i), GradeValues[i]);
            if (GradeValues[i] == options->KVValue)
                selected = i;
        }
        SendMessageA(grade, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    }
    HWND limit = GetDlgItem(dialog, IDC_ROOM_OPT_LIMIT);
    for (int n = FirstLimit; n <= LastLimit; ++n)
        SendMessageA(limit, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(n).c_str()));
    SendMessageA(limit, CB_SETCURSEL, static_cast<WPARAM>(options->MaxMembers - FirstLimit), 0);
    SendDlgItemMessageA(dialog, IDC_ROOM_OPT_TITLE, EM_LIMITTEXT, TextMax, 0);
    SendDlgItemMessageA(dialog, IDC_ROOM_OPT_PASSWORD, EM_LIMITTEXT, CHAT_PASSWORD_MAX, 0);
    SetDlgItemTextA(dialog, IDC_ROOM_OPT_TITLE, options->Title.c_str());
    if (options->RoomType == 0) {
        CheckDlgButton(dialog, IDC_ROOM_OPT_PUBLIC, BST_CHECKED);
        EnableWindow(GetDlgItem(dialog, IDC_ROOM_OPT_PASSWORD), FALSE);
    } else if (options->RoomType == 1) {
        CheckDlgButton(dialog, IDC_ROOM_OPT_PRIVATE, BST_CHECKED);
        SetDlgItemTextA(dialog, IDC_ROOM_OPT_PASSWORD, options->Password.c_str());
    } else {
        return;
    }
    if (options->BrowseMode == "wbforce")
        CheckDlgButton(dialog, IDC_ROOM_OPT_FORCEBROWSE, BST_CHECKED);
}

bool Confirm(HWND dialog, RoomOptions* options)
{
    options->Title = ItemText(dialog, IDC_ROOM_OPT_TITLE);
    LRESULT limit = SendDlgItemMessageA(dialog, IDC_ROOM_OPT_LIMIT, CB_GETCURSEL, 0, 0);
    if (limit != CB_ERR)
        options->MaxMembers = static_cast<int>(limit) + FirstLimit;
    if (options->RoomType == 2 || options->RoomType == 3)
        return true;
    if (IsDlgButtonChecked(dialog, IDC_ROOM_OPT_PUBLIC)) {
        options->RoomType = 0;
    } else if (IsDlgButtonChecked(dialog, IDC_ROOM_OPT_PRIVATE)) {
        std::string password = ItemText(dialog, IDC_ROOM_OPT_PASSWORD);
        if (password.empty())
            return false;
        options->Password = password;
        options->RoomType = 1;
    } else if (IsDlgButtonChecked(dialog, IDC_ROOM_OPT_SECRET)) {
        options->RoomType = 3;
    }
    if (options->KVRoom) {
        LRESULT grade = SendDlgItemMessageA(dialog, IDC_ROOM_OPT_GRADE, CB_GETCURSEL, 0, 0);
        options->KVValue = grade == CB_ERR ? 0
                                           : static_cast<int>(SendDlgItemMessageA(
                                                 dialog, IDC_ROOM_OPT_GRADE, CB_GETITEMDATA,
                                                 static_cast<WPARAM>(grade), 0));
    }
    options->BrowseMode =
        IsDlgButtonChecked(dialog, IDC_ROOM_OPT_FORCEBROWSE) ? "wbforce" : "wbfree";
    return true;
}

struct OptionsRun {
    RoomOptions* Options;
    CRoomView* View;
};

INT_PTR CALLBACK OptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* run = reinterpret_cast<OptionsRun*>(GetWindowLongPtrA(dialog, DWLP_USER));
    RoomOptions* options = run ? run->Options : nullptr;
    switch (message) {
    case WM_INITDIALOG:
        run = reinterpret_cast<OptionsRun*>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        InitDialog(dialog, run->Options);
        if (run->View)
            run->View->SkinDialog(dialog);
        return TRUE;
    case WM_DRAWITEM:
        return run && run->View && run->View->DrawDialogItem(lParam);
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            if (Confirm(dialog, options))
                EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 2);
            return TRUE;
        case IDC_ROOM_OPT_PUBLIC:
        case IDC_ROOM_OPT_SECRET:
        case IDC_ROOM_OPT_PRIVATE:
            if (IsDlgButtonChecked(dialog, LOWORD(wParam)))
                EnableWindow(GetDlgItem(dialog, IDC_ROOM_OPT_PASSWORD),
                             LOWORD(wParam) == IDC_ROOM_OPT_PRIVATE);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

}  // namespace

INT_PTR RoomOptions_Run(HWND parent, int dialogId, RoomOptions* options, CRoomView* view)
{
    OptionsRun run = {options, view};
    return DialogBoxParamA(ChatLib_Resources(), MAKEINTRESOURCEA(dialogId), parent,
                           OptionsProc, reinterpret_cast<LPARAM>(&run));
}
