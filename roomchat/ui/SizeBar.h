// The draggable size bars ("V_SIZEBAR") between the room window's columns.
#pragma once

#include <windows.h>

extern const char kSizeBarClass[];

// Registers the class once per process; false when it cannot be.
bool SizeBar_Register(HINSTANCE instance);
