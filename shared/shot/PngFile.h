// Writes 24-bit pictures as PNG files, uncompressed, so that a screenshot
// needs no image library.
#pragma once

#include <stddef.h>

// Rows top to bottom, each width * 3 bytes of red, green, blue.
// 1 written, 0 not.
int Png_WriteRgb(const char* path, const unsigned char* rgb, size_t width, size_t height);
