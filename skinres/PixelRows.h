// Conversions between libjpeg's packed top-down RGB rows and the padded
// bottom-up BGR rows of 24-bit device-independent bitmaps. Sizes are checked
// for overflow; a size that cannot be had gives a null buffer.
#ifndef SKINRES_PIXELROWS_H
#define SKINRES_PIXELROWS_H

#include <stddef.h>

// a x b, false when it overflows.
bool Pixel_MulSize(size_t a, size_t b, size_t* product);

// Bytes of one 24-bit DIB row, padded to 4 bytes; 0 when it overflows.
size_t DibStride(size_t width);

void SwapRedBlue(unsigned char* pixels, size_t width, size_t height);
void FlipRowsVertically(unsigned char* rows, size_t bytesPerRow, size_t rowCount);

// New buffers from malloc, freed by the caller.
unsigned char* MakeDwordAlignedRows(const unsigned char* packed, size_t width, size_t height,
                                    size_t* stride);
unsigned char* PackDibRows(const unsigned char* dib, size_t width, size_t stride, size_t height);

#endif
