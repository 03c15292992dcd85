#include "DrawingPalette.h"

#include "DrawingColors.h"

#include <cstdlib>

HPALETTE Util_CreatePalette(void)
{
    // LOGPALETTE declares one entry; the others follow it.
    const size_t bytes = sizeof(LOGPALETTE) + (kPaletteColorCount - 1) * sizeof(PALETTEENTRY);
    LOGPALETTE* logical = static_cast<LOGPALETTE*>(calloc(1, bytes));
    if (!logical)
        return nullptr;
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(kPaletteColorCount);
    const PaletteColor* colors = Util_GetBuiltInColors();
    PALETTEENTRY* entries = logical->palPalEntry;
    for (size_t i = 0; i < kPaletteColorCount; ++i) {
        PALETTEENTRY& entry = entries[i];
        entry.peRed = colors[i].Red;
        entry.peGreen = colors[i].Green;
        entry.peBlue = colors[i].Blue;
        entry.peFlags = 0;
    }
    HPALETTE palette = CreatePalette(logical);
    free(logical);
    return palette;
}

HPALETTE Util_GetPalette(void)
{
    static HPALETTE palette;
    if (!palette)
        palette = Util_CreatePalette();
    return palette;
}
