// A command whose window comes with a later version of the program says so
// instead of silently doing nothing.
#pragma once

#include <windows.h>

// A message box on the owner.
void Main_ShowComesLater(HWND owner);
