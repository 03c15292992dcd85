// The buddy display style radio buttons (control ids 1099 to 1106) of the
// preference pages, stored as option BuddyDisplayStyle.
#pragma once

#include <windows.h>

void Opt_ShowBuddyDisplayStyle(HWND page);
// Checks exactly the radio whose id equals the style.
void Opt_CheckBuddyDisplayStyle(HWND page, int style);
// Stores the checked radio (1101 when none); a changed style relabels
// every buddy and address-book item.
void Opt_SaveBuddyDisplayStyle(HWND page);
