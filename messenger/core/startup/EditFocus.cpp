#include "StartUp.h"

int Main_IsEditableFocus(HWND window)
{
    if (!window)
        return 0;
    char className[20];
    if (!GetClassNameA(window, className, sizeof(className)))
        return 0;
    if (lstrcmpiA(className, "edit") != 0 && lstrcmpiA(className, "richedit") != 0
        && lstrcmpiA(className, "richedit20a") != 0)
        return 0;
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    return (style & (ES_READONLY | WS_DISABLED)) ? 0 : 1;
}
