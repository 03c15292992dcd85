// What a scripted user finds on the test's own thread while a modal dialog
// runs: the dialog that holds a given control, and a message box over it.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>

struct ThreadDialogs {
    HWND Dialog;  // visible and enabled: no box over it
    HWND Box;
};

inline ThreadDialogs ThreadDialogs_Find(int controlId)
{
    struct Search {
        int ControlId;
        ThreadDialogs Found;
    } search = {controlId, {nullptr, nullptr}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM lParam) -> BOOL {
            auto* search = reinterpret_cast<Search*>(lParam);
            char className[32] = {};
            GetClassNameA(window, className, sizeof className);
            if (strcmp(className, "#32770") == 0 && IsWindowVisible(window) && IsWindowEnabled(window))
                (GetDlgItem(window, search->ControlId) ? search->Found.Dialog : search->Found.Box) = window;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// The box's text; the box is then closed with OK.
inline std::string ThreadDialogs_AnswerBox(HWND box)
{
    char text[512] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    return text;
}
