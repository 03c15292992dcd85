// The news Ticker: a desktop application bar at the bottom of the screen
// with a logo menu, a search box, a news banner and a close button.
#pragma once

#include <windows.h>

#include "MainMessages.h"

class CAniGifWnd;

const int kTickerHeight = 33;
const int kBarModeHeight = 31;

// Opens (1) or closes (0) the Ticker; the Ticker window or null.
HWND Ticker_Show(int on);
HWND Ticker_GetWindow(void);
// The Ticker's news banner, one for the whole run.
CAniGifWnd* Ticker_GetBanner(void);
// Non-zero when the news Ticker can be offered; the first answer stays.
int Ticker_IsAvailable(void);

// Where a bar of that height docks at the bottom of the area the system
// gave back for the screen's bottom edge.
RECT Ticker_BarRect(const RECT& given, int height);
// Asks the system for the bar's place at the bottom of the screen and
// moves the window there; a docking already under way (the move's own
// notifications) is ignored.
void Ticker_DockBar(HWND window, int height, int* guard);
void Ticker_RegisterAppBar(HWND window);
void Ticker_RemoveAppBar(HWND window);

// Bar mode: the main window docked as a bar at the bottom of the screen (1)
// or back at the rectangle it had before (0).
void Ticker_SetBarMode(int on);
// 1 while the main window is docked.
int Ticker_DockedFlag(void);
// The system's app-bar notices (WM_APPBARNOTIFY) for the docked window.
void Ticker_OnAppBarNotify(WPARAM notification, LPARAM parameter);
// Moves the docked window back to its undocked rectangle without
// repainting (the Windows session ends).
void Ticker_RestoreMainRect(void);
