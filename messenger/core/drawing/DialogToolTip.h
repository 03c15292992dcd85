// Tooltips of dialog controls, for every module that skins a dialog.
#pragma once

#include <windows.h>

// Adds the control to the tooltip window as a tool with the text; nothing
// for a missing window or an empty text.
void Main_AddDialogToolTip(HWND toolTip, HWND control, const char* text);
