// The main window's module in place for the login: its tooltip window.
#include "LoginDoubles.h"

#include "MainWindow.h"

CLoginDoubles g_LoginDoubles;

HWND Main_CreateToolTipWindow(HWND dialog)
{
    g_LoginDoubles.ToolTipOwners.push_back(dialog);
    return nullptr;
}
