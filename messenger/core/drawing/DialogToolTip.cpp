#include "DialogToolTip.h"

#include <commctrl.h>

void Main_AddDialogToolTip(HWND toolTip, HWND control, const char* text)
{
    if (!toolTip || !control || !IsWindow(toolTip) || !IsWindow(control) || !text || !*text)
        return;
    TOOLINFOA tool = {};
    // The size every comctl32 version takes.
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<char*>(text);
    SendMessageA(toolTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}
