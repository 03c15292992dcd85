// The checking-network box the login shows while the configuration check
// takes longer than the check delay.
#pragma once

#include <windows.h>

// Modeless child of the login window; null when it could not be made.
HWND Login_CreateCheckingBox(HWND loginDialog);
INT_PTR CALLBACK Login_CheckingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
