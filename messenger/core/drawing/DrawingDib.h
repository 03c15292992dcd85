// Where the parts of a packed device-independent bitmap (a bitmap resource:
// header, colour table, bits) lie. Pure computation.
#pragma once

#include <cstddef>

struct DibLayout {
    size_t HeaderSize;   // the header's own size field, at least 40
    size_t ColorCount;   // entries of four bytes in the colour table
    size_t BitsOffset;   // header, bit-field masks and colour table
    size_t BitsSize;
};

// 1 when the `size` bytes hold a whole bitmap: a known depth, a width and a
// height, and the colour table and every row of the bits within the data.
// The colour table holds the used-colours count of entries (at most what a
// depth of 8 bits or less can index), or when that is 0 the full table of
// such a depth.
int Util_MeasurePackedDib(const void* data, size_t size, DibLayout* layout);
