// JPEG files to and from packed RGB buffers (3 bytes a pixel, top row first,
// red first), over libjpeg. Every failure is a 0 or null result.
#ifndef SKINRES_JPEGCODEC_H
#define SKINRES_JPEGCODEC_H

#include <stddef.h>

// Images are small (chat images, a whiteboard); anything bigger is refused
// before a buffer is allocated for it.
enum { JPEG_MAX_SIDE = 8192 };
const size_t JPEG_MAX_PIXELS = 16u * 1024u * 1024u;

bool JpegDimensionsAllowed(size_t width, size_t height);

// Width and height from the header of a file this library would read.
bool ReadJpegDimensions(const char* path, int* width, int* height);

// New buffer from malloc, freed by the caller; null (outputs 0) on failure.
unsigned char* ReadJpegToRgb(const char* path, int* width, int* height);

// 1 when the file was written; a failed write leaves no file behind.
// Without the colour flag the file is greyscale, each pixel its luma
// 0.299 R + 0.587 G + 0.114 B with the fraction cut off.
int WriteRgbToJpegFile(const char* path, const unsigned char* rgb, int width, int height,
                       int colour, int quality);

#endif
