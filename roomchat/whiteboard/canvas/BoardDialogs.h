// The page-title and text dialogs of the whiteboard.
#pragma once

#include <windows.h>

#include <string>

// The dialog (a page title or a text object's text): false when cancelled.
bool WBDialog_AskText(HWND owner, int dialog, std::string* text);
