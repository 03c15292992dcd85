// What the login asked of the main window's module.
#pragma once

#include <windows.h>

#include <vector>

struct CLoginDoubles {
    std::vector<HWND> ToolTipOwners;
};

extern CLoginDoubles g_LoginDoubles;
