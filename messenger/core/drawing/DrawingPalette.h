// The one 256-colour palette that every paint routine selects and realises.
#pragma once

#include <windows.h>

// A new palette of the built-in colours; null when it cannot be made. The
// caller owns it.
HPALETTE Util_CreatePalette(void);
// The shared palette, made on the first call and kept for the whole run.
HPALETTE Util_GetPalette(void);
