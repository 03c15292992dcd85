// Pictures for the animated image window: every frame composed once into
// one tall strip bitmap, frame under frame, so painting is a single copy.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

struct Gif_FrameStruct {
    uint16_t Left;
    uint16_t Top;
    uint16_t Width;
    uint16_t Height;
    uint16_t Delay;       // 1/100 s
    uint16_t Transparent; // 256 or more: none
    uint16_t Disposal;
    uint16_t Spare;
};

enum { ANI_KIND_BASE = 0, ANI_KIND_GIF = 2, ANI_KIND_TEXT = 5 };

class CAniImage {
public:
    CAniImage();
    virtual ~CAniImage();
    CAniImage(const CAniImage&) = delete;
    CAniImage& operator=(const CAniImage&) = delete;

    virtual int LoadFromResource(HWND window, HINSTANCE module, int resourceId, COLORREF backColor,
                                 HPALETTE palette);
    virtual int LoadFromFile(HWND window, const char* path, COLORREF backColor, HPALETTE palette);

    HBITMAP GetStripBitmap(int frame) const;
    // The caller owns the strip from now on.
    HBITMAP DetachStripBitmap(int frame);

    void SetBackColor(COLORREF color) { m_BackColor = color; }
    int GetKind() const { return m_Kind; }
    int GetFrameCount() const { return static_cast<int>(m_Frames.size()); }
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    COLORREF GetGifBackColor() const { return m_GifBackColor; }
    int GetFrameDelay(int frame) const;
    int GetFrame(int frame, Gif_FrameStruct* out) const;
    int SetFrame(int frame, const Gif_FrameStruct& record);
    void AppendFrame(const Gif_FrameStruct& record);
    // Frame 0's see-through pixels: 1-bit rows, top row first, each padded
    // to 16 bits; empty when frame 0 covers the whole picture.
    const std::vector<uint8_t>& GetFrameMask() const { return m_FrameMask; }

    void Release();

protected:
    explicit CAniImage(int kind);
    void Remember(HWND window, COLORREF backColor, HPALETTE palette);
    // Lays the composed frames (0xAARRGGBB, alpha 0 see-through) over the
    // parent's background into the strip.
    int ComposeStrip(const std::vector<uint32_t>& pixels);

    int m_Kind;
    int m_Width = 0;
    int m_Height = 0;
    COLORREF m_GifBackColor = CLR_INVALID;
    HBITMAP m_Strip = nullptr;
    std::vector<uint8_t> m_FrameMask;
    std::vector<Gif_FrameStruct> m_Frames;
    COLORREF m_BackColor;
    HWND m_Window = nullptr;
    HPALETTE m_Palette = nullptr;
};

class CGifImage : public CAniImage {
public:
    CGifImage() : CAniImage(ANI_KIND_GIF) {}

    int LoadFromResource(HWND window, HINSTANCE module, int resourceId, COLORREF backColor,
                         HPALETTE palette) override;
    int LoadFromFile(HWND window, const char* path, COLORREF backColor, HPALETTE palette) override;

private:
    int Decode(const uint8_t* data, size_t size);
};

// A short text rising through the window: in from the bottom, a rest in the
// middle, and out at the top.
class CTextImage : public CAniImage {
public:
    CTextImage() : CAniImage(ANI_KIND_TEXT) {}

    int Render(HWND window, const char* text, HPALETTE palette, COLORREF textColor, COLORREF backColor,
               int durationMs);
};

enum { TEXT_LINE_HEIGHT = 19, TEXT_MARGIN_X = 5, TEXT_MARGIN_Y = 4 };

// Where a text of the given lines rests: from the text area's top, centred
// by the window's client height, but not above the area's top plus 4.
int Text_RestingTop(int areaTop, int clientHeight, int lines);

// Null when the name does not end in "gif" or the picture cannot be read.
CAniImage* Gif_CreateFromFile(HWND window, const char* path, COLORREF backColor, HPALETTE palette);
CAniImage* Gif_CreateFromResource(HWND window, HINSTANCE module, int resourceId, COLORREF backColor,
                                  HPALETTE palette);
// Null for an empty text or when the picture cannot be made.
CAniImage* Text_CreateImage(HWND window, const char* text, HPALETTE palette, COLORREF textColor,
                            COLORREF backColor, int durationMs);
