// The secret-message page: a slideshow of the product's hidden notes in an
// animated-image window the main window makes over the dialog's frame.
#include "SmallDialogs.h"

#include "AniGifRecords.h"
#include "MainState.h"
#include "MsgSpamIds.h"
#include "ResString.h"
#include "SkinnedFrame.h"

#include <string>

namespace {

const char kListUrl[] = "QP://SECRETMSG";

void StartSlides(HWND dialog)
{
    HWND frame = GetDlgItem(dialog, IDC_SECRET_FRAME);
    HWND main = Main_GetWindow();
    if (!frame || !main)
        return;
    RECT rect;
    GetWindowRect(frame, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    AniGif_CreateStruct create = {dialog, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                                  IDC_SECRET_FRAME, 0};
    HWND window = reinterpret_cast<HWND>(SendMessageA(main, WM_COMMAND, ANIGIF_CMD_CREATE, reinterpret_cast<LPARAM>(&create)));
    if (!IsWindow(window))
        return;
    const std::string slides = std::string(Util_GetResString(IDS_SECRET_SLIDES, 1)) + Util_GetResString(IDS_SECRET_SLIDES_END, 0);
    AniGif_ListStruct list = {dialog, window, IDC_SECRET_FRAME, kListUrl, slides.c_str(), 0};
    SendMessageA(main, WM_COMMAND, ANIGIF_CMD_LOADLIST, reinterpret_cast<LPARAM>(&list));
}

INT_PTR CALLBACK SecretMsgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        Util_ExpandWindowText(dialog);
        Look_SkinDialog(dialog);
        StartSlides(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        if (HWND main = Main_GetWindow()) {
            AniGif_DestroyStruct gone = {dialog, nullptr, IDC_SECRET_FRAME};
            SendMessageA(main, WM_COMMAND, ANIGIF_CMD_DESTROY, reinterpret_cast<LPARAM>(&gone));
        }
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

INT_PTR Msg_ShowSecretMsgPage(HINSTANCE resources, HWND owner)
{
    return DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_SECRET_MSG), owner, SecretMsgProc, 0);
}
