// Rounded window shapes.
#pragma once

#include <windows.h>

// A rounded rectangle over the whole window becomes its region, redrawn.
// Returns 1.
int Util_SetRoundRegion(HWND window, int ellipseWidth, int ellipseHeight);

// A rounded rectangle inside given edges, in client coordinates. A right or
// bottom of 0 is the window's own edge, a negative one lies that far beyond
// it. All six numbers 0 leave the region as it is. Returns 1.
int Util_SetRoundRegionEx(HWND window, int left, int top, int right, int bottom, int ellipseWidth,
                          int ellipseHeight);
