// What the start-up code asked of the other modules of the program.
#pragma once

#include <windows.h>

// Login_ShowAuthCheckDialog: how often it ran, and the answer it posts to
// the main window as login step 40565 (-1 posts nothing).
extern int g_AuthCheckDialogRuns;
extern int g_AuthCheckDialogAnswer;
// Main_LoadStatusNames and InitCodeTables: how often they ran.
extern int g_StatusNameLoads;
extern int g_CodeTableLoads;
