// The built-in colours of the shared 256-colour palette. Pure computation.
#pragma once

#include <cstddef>

// Stored as the bitmap colour tables store them.
struct PaletteColor {
    unsigned char Blue;
    unsigned char Green;
    unsigned char Red;
    unsigned char Reserved;
};

const size_t kPaletteColorCount = 256;

// The table of kPaletteColorCount entries. Never null.
const PaletteColor* Util_GetBuiltInColors(void);
