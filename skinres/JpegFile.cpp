#include "JpegCodec.h"
#include "PixelRows.h"
#include "SkinRes.h"

#include <stdlib.h>
#include <string.h>

namespace {

// Room for the header and a full colour table before the bits.
const size_t DIB_BITS_OFFSET = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);

void FillDibHeader(BITMAPINFOHEADER* header, int width, int height, size_t imageSize)
{
    memset(header, 0, sizeof *header);
    header->biSize = sizeof *header;
    header->biWidth = width;
    header->biHeight = height;
    header->biPlanes = 1;
    header->biBitCount = 24;
    header->biCompression = BI_RGB;
    header->biSizeImage = static_cast<DWORD>(imageSize);
}

// The bitmap's pixels as packed bottom-up BGR rows, or null.
unsigned char* ReadBitmapRows(HBITMAP bitmap, int width, int height)
{
    size_t stride = DibStride(width);
    size_t imageSize;
    size_t total;
    if (stride == 0 || !Pixel_MulSize(stride, height, &imageSize)
        || __builtin_add_overflow(imageSize, DIB_BITS_OFFSET, &total))
        return nullptr;
    unsigned char* dib = static_cast<unsigned char*>(calloc(total, 1));
    if (dib == nullptr)
        return nullptr;
    BITMAPINFOHEADER* header = reinterpret_cast<BITMAPINFOHEADER*>(dib);
    FillDibHeader(header, width, height, imageSize);
    // GetDIBits wants a bitmap that no device context holds; ours only
    // supplies the screen's format.
    HDC screen = GetDC(nullptr);
    int lines = GetDIBits(screen, bitmap, 0, height, dib + DIB_BITS_OFFSET,
                          reinterpret_cast<BITMAPINFO*>(header), DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    unsigned char* packed = nullptr;
    if (lines == height)
        packed = PackDibRows(dib + DIB_BITS_OFFSET, width, stride, height);
    free(dib);
    return packed;
}

} // namespace

extern "C" int JpegFileGetJPGDimensions(const char* path, int* width, int* height)
{
    if (path == nullptr || width == nullptr || height == nullptr)
        return 0;
    return ReadJpegDimensions(path, width, height) ? 1 : 0;
}

extern "C" int jpegFileStretchBlt(const char* path, HDC dc, int x, int y, int width, int height,
                                  int srcX, int srcY, int srcWidth, int srcHeight, DWORD rop)
{
    if (path == nullptr)
        return 0;
    int imageWidth;
    int imageHeight;
    unsigned char* rgb = ReadJpegToRgb(path, &imageWidth, &imageHeight);
    if (rgb == nullptr)
        return 0;
    SwapRedBlue(rgb, imageWidth, imageHeight);
    FlipRowsVertically(rgb, static_cast<size_t>(imageWidth) * 3, imageHeight);
    size_t stride;
    unsigned char* dib = MakeDwordAlignedRows(rgb, imageWidth, imageHeight, &stride);
    free(rgb);
    if (dib == nullptr)
        return 0;
    BITMAPINFOHEADER header;
    FillDibHeader(&header, imageWidth, imageHeight, 0);
    int result = StretchDIBits(dc, x, y, width, height, srcX, srcY, srcWidth, srcHeight, dib,
                               reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, rop);
    free(dib);
    return result;
}

extern "C" int JpegFileBitmapHandleToJpegFile(const char* path, HBITMAP bitmap)
{
    BITMAP info;
    if (bitmap == nullptr || path == nullptr || path[0] == '\0'
        || GetObjectA(bitmap, sizeof info, &info) != sizeof info
        || !JpegDimensionsAllowed(info.bmWidth > 0 ? info.bmWidth : 0,
                                  info.bmHeight > 0 ? info.bmHeight : 0))
        return 0;
    int width = info.bmWidth;
    int height = info.bmHeight;
    unsigned char* rgb = ReadBitmapRows(bitmap, width, height);
    if (rgb == nullptr)
        return 0;
    FlipRowsVertically(rgb, static_cast<size_t>(width) * 3, height);
    SwapRedBlue(rgb, width, height);
    int written = WriteRgbToJpegFile(path, rgb, width, height, 1, 75);
    free(rgb);
    return written;
}
