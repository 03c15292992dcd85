// The stock channel's two windows, opened from the main window: the
// interest list (watched stocks with price alarms; command 40411) and the
// portfolio (held stocks with their trades; command 40407).
#pragma once

#include <windows.h>

// Each raises its open window or creates it; 0 when none shows.
int Stock_ShowInterestList(HINSTANCE resources, HWND owner);
int Stock_ShowPortfolio(HINSTANCE resources, HWND owner);
HWND Stock_GetInterestList(void);
HWND Stock_GetPortfolio(void);
// What saving the interest list refreshes (the program installs the quote
// pane's refresh); none by default.
void Stock_SetQuotesSavedHandler(void (*handler)(void));
