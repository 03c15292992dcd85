// The one message loop of the program.
#pragma once

#include <windows.h>

// Runs until WM_QUIT; returns its exit code. Keys reach an editable edit
// control that has the focus before the main window's accelerators.
int Main_RunMessageLoop(HACCEL accelerators);
