#include "ProfileCodes.h"

#include "ProfileIds.h"
#include "ResString.h"
#include "SkinnedFrame.h"

#include <string>

namespace {

const size_t kNoticeMaxLength = 4999;

void ShowNotice(HWND dialog)
{
    std::string text;
    for (UINT id = IDS_SEARCH_NOTICE_FIRST; id < IDS_SEARCH_NOTICE_FIRST + 3; ++id)
        text += Util_GetResString(id, 1);
    if (text.size() > kNoticeMaxLength)
        text.resize(kNoticeMaxLength);
    SetDlgItemTextA(dialog, IDC_SEARCH_NOTICE_TEXT, text.c_str());
}

}  // namespace

INT_PTR CALLBACK Search_NoticeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        ShowNotice(dialog);
        Look_SkinDialog(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(255, 255, 255));
        SetBkMode(dc, OPAQUE);
        return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    }
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}
