// Screenshots of the project's windows for checking their look by eye.
#pragma once

#include <windows.h>

#include <vector>

// The pixels of a rectangle of a device context, rows top to bottom in red,
// green, blue, as Png_WriteRgb takes them.
std::vector<unsigned char> Shot_CaptureRgb(HDC source, int left, int top, int width, int height);
