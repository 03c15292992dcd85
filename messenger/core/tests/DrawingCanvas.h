// A memory device context over a 32-bit bitmap, for drawing tests that read
// the pixels back, and the count of the process's GDI objects.
#pragma once

#include <windows.h>

#include <string>

class CDrawingCanvas {
public:
    CDrawingCanvas(int width, int height, COLORREF fill);
    ~CDrawingCanvas();
    CDrawingCanvas(const CDrawingCanvas&) = delete;
    CDrawingCanvas& operator=(const CDrawingCanvas&) = delete;

    HDC Dc() const { return m_Dc; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    void Fill(COLORREF color);
    COLORREF Pixel(int x, int y) const;
    // Pixels of the colour in the rectangle (all of the canvas when null).
    int Count(COLORREF color, const RECT* area = nullptr) const;
    // The smallest rectangle holding every pixel of the colour (in the area
    // when given); empty when there is none.
    RECT Bounds(COLORREF color, const RECT* area = nullptr) const;
    // The same for every pixel that differs from the other canvas: what one
    // drawing adds to another, smoothed glyph edges included.
    RECT BoundsOfChange(const CDrawingCanvas& reference) const;
    // A bottom-up 24-bit .bmp file; true when written.
    bool SaveBmp(const std::string& path) const;

private:
    int m_Width;
    int m_Height;
    HDC m_Dc;
    HBITMAP m_Bitmap;
    HGDIOBJ m_OldBitmap;
    const DWORD* m_Bits;
};

// "RRGGBB" of a colour value, for failure messages.
std::string Test_ColorText(COLORREF color);

// The GDI objects of this process. GetGuiResources when it answers; Wine's
// returns 0, and then every handle number is asked for its object type
// (Wine takes a handle without its upper word).
size_t Test_CountGdiObjects(void);
