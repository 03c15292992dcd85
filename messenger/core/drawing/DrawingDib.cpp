#include "DrawingDib.h"

#include <cstdint>

namespace {

const uint32_t kRgb = 0;
const uint32_t kRle8 = 1;
const uint32_t kRle4 = 2;
const uint32_t kBitFields = 3;
// Far beyond any bitmap the program draws; keeps the size arithmetic small.
const int64_t kMaxSide = 0x10000;

uint32_t ReadU32(const unsigned char* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t ReadU16(const unsigned char* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

int Util_MeasurePackedDib(const void* data, size_t size, DibLayout* layout)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    if (!bytes || size < 40)
        return 0;
    const uint32_t headerSize = ReadU32(bytes);
    const int64_t width = static_cast<int32_t>(ReadU32(bytes + 4));
    int64_t height = static_cast<int32_t>(ReadU32(bytes + 8));
    const uint16_t bitCount = ReadU16(bytes + 14);
    const uint32_t compression = ReadU32(bytes + 16);
    const uint32_t imageSize = ReadU32(bytes + 20);
    const uint32_t colorsUsed = ReadU32(bytes + 32);
    if (height < 0)
        height = -height;
    if (headerSize < 40 || headerSize > size || width <= 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return 0;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return 0;

    uint64_t colors = colorsUsed;
    // An index of a few bits cannot reach more colours than it can name.
    if (bitCount <= 8 && colors > (uint64_t(1) << bitCount))
        return 0;
    if (colors == 0 && bitCount <= 8)
        colors = uint64_t(1) << bitCount;
    // A plain 40-byte header keeps the three masks of bit-field bitmaps
    // outside itself, just before the colour table.
    const uint64_t masks = (compression == kBitFields && headerSize == 40) ? 12 : 0;
    uint64_t bitsSize;
    if (compression == kRgb || compression == kBitFields)
        bitsSize = static_cast<uint64_t>((width * bitCount + 31) / 32 * 4) * static_cast<uint64_t>(height);
    else if (compression == kRle8 || compression == kRle4)
        bitsSize = imageSize;
    else
        return 0;
    const uint64_t offset = headerSize + masks + colors * 4;
    if (colors > 0x10000 || offset > size || bitsSize > size - offset || bitsSize == 0)
        return 0;
    if (layout) {
        layout->HeaderSize = headerSize;
        layout->ColorCount = static_cast<size_t>(colors);
        layout->BitsOffset = static_cast<size_t>(offset);
        layout->BitsSize = static_cast<size_t>(bitsSize);
    }
    return 1;
}
