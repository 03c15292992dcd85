#include "PixelRows.h"

#include <stdlib.h>
#include <string.h>

bool Pixel_MulSize(size_t a, size_t b, size_t* product)
{
    return !__builtin_mul_overflow(a, b, product);
}

size_t DibStride(size_t width)
{
    size_t bits;
    if (!Pixel_MulSize(width, 24, &bits) || bits > static_cast<size_t>(-1) - 31)
        return 0;
    return (bits + 31) / 32 * 4;
}

void SwapRedBlue(unsigned char* pixels, size_t width, size_t height)
{
    size_t count = width * height;
    for (size_t i = 0; i < count; ++i) {
        unsigned char* pixel = pixels + i * 3;
        unsigned char red = pixel[0];
        pixel[0] = pixel[2];
        pixel[2] = red;
    }
}

void FlipRowsVertically(unsigned char* rows, size_t bytesPerRow, size_t rowCount)
{
    for (size_t top = 0, bottom = rowCount; top + 1 < bottom; ++top) {
        --bottom;
        unsigned char* a = rows + top * bytesPerRow;
        unsigned char* b = rows + bottom * bytesPerRow;
        for (size_t i = 0; i < bytesPerRow; ++i) {
            unsigned char t = a[i];
            a[i] = b[i];
            b[i] = t;
        }
    }
}

unsigned char* MakeDwordAlignedRows(const unsigned char* packed, size_t width, size_t height,
                                    size_t* stride)
{
    *stride = DibStride(width);
    size_t size;
    if (*stride == 0 || !Pixel_MulSize(*stride, height, &size))
        return nullptr;
    unsigned char* dib = static_cast<unsigned char*>(calloc(size ? size : 1, 1));
    if (dib == nullptr)
        return nullptr;
    for (size_t y = 0; y < height; ++y)
        memcpy(dib + y * *stride, packed + y * width * 3, width * 3);
    return dib;
}

unsigned char* PackDibRows(const unsigned char* dib, size_t width, size_t stride, size_t height)
{
    size_t rowBytes;
    size_t size;
    if (!Pixel_MulSize(width, 3, &rowBytes) || rowBytes > stride
        || !Pixel_MulSize(rowBytes, height, &size))
        return nullptr;
    unsigned char* packed = static_cast<unsigned char*>(malloc(size ? size : 1));
    if (packed == nullptr)
        return nullptr;
    for (size_t y = 0; y < height; ++y)
        memcpy(packed + y * rowBytes, dib + y * stride, rowBytes);
    return packed;
}
