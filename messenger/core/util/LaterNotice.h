// A command whose window comes with a later version of the program says so
// instead of silently doing nothing.
#pragma once

#include <windows.h>

// A message box on the owner.
void Main_ShowComesLater(HWND owner);
// The same for a command with no address or list to show yet.
void Main_ShowNothingToShow(HWND owner);
