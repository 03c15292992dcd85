#include "AniImage.h"

namespace {

// A DC compatible with the picture's window, with the palette realised.
class CWindowDC {
public:
    CWindowDC(HWND window, HPALETTE palette) : m_Window(window), m_Dc(GetDC(window))
    {
        if (m_Dc != nullptr && palette != nullptr) {
            m_OldPalette = SelectPalette(m_Dc, palette, FALSE);
            RealizePalette(m_Dc);
        }
    }
    ~CWindowDC()
    {
        if (m_OldPalette != nullptr)
            SelectPalette(m_Dc, m_OldPalette, FALSE);
        if (m_Dc != nullptr)
            ReleaseDC(m_Window, m_Dc);
    }
    HDC Get() const { return m_Dc; }

private:
    HWND m_Window;
    HDC m_Dc;
    HPALETTE m_OldPalette = nullptr;
};

BITMAPINFO Ani_TopDownInfo(int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Fills the strip with the back colour and lets the parent paint its
// background over it, so see-through pixels show what lies behind.
void Ani_PaintBackground(HDC dc, HBITMAP strip, int width, int height, COLORREF backColor, HWND window)
{
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, strip);
    RECT all = {0, 0, width, height};
    HBRUSH brush = CreateSolidBrush(backColor);
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    HWND parent = window != nullptr ? GetParent(window) : nullptr;
    if (parent != nullptr)
        SendMessageA(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), 0);
    SelectObject(memory, old);
    DeleteDC(memory);
}

std::vector<uint8_t> Ani_SeeThroughMask(const uint32_t* frame, int width, int height)
{
    size_t stride = (static_cast<size_t>(width) + 15) / 16 * 2;
    std::vector<uint8_t> mask(stride * static_cast<size_t>(height), 0);
    bool any = false;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((frame[static_cast<size_t>(y) * width + x] >> 24) == 0) {
                mask[y * stride + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
                any = true;
            }
        }
    }
    if (!any)
        mask.clear();
    return mask;
}

} // namespace

CAniImage::CAniImage() : CAniImage(ANI_KIND_BASE) {}

CAniImage::CAniImage(int kind) : m_Kind(kind), m_BackColor(GetSysColor(COLOR_MENU)) {}

CAniImage::~CAniImage()
{
    Release();
}

int CAniImage::LoadFromResource(HWND, HINSTANCE, int, COLORREF, HPALETTE)
{
    return 1;
}

int CAniImage::LoadFromFile(HWND, const char*, COLORREF, HPALETTE)
{
    return 1;
}

HBITMAP CAniImage::GetStripBitmap(int frame) const
{
    return frame >= 0 && frame < GetFrameCount() ? m_Strip : nullptr;
}

HBITMAP CAniImage::DetachStripBitmap(int frame)
{
    HBITMAP strip = GetStripBitmap(frame);
    if (strip != nullptr)
        m_Strip = nullptr;
    return strip;
}

int CAniImage::GetFrameDelay(int frame) const
{
    return frame >= 0 && frame < GetFrameCount() ? m_Frames[frame].Delay : 0;
}

int CAniImage::GetFrame(int frame, Gif_FrameStruct* out) const
{
    if (frame < 0 || frame >= GetFrameCount())
        return 0;
    *out = m_Frames[frame];
    return 1;
}

int CAniImage::SetFrame(int frame, const Gif_FrameStruct& record)
{
    if (frame < 0 || frame >= GetFrameCount())
        return 0;
    m_Frames[frame] = record;
    return 1;
}

void CAniImage::AppendFrame(const Gif_FrameStruct& record)
{
    m_Frames.push_back(record);
}

void CAniImage::Release()
{
    if (m_Strip != nullptr)
        DeleteObject(m_Strip);
    m_Strip = nullptr;
    m_Frames.clear();
    m_FrameMask.clear();
}

void CAniImage::Remember(HWND window, COLORREF backColor, HPALETTE palette)
{
    m_Window = window;
    m_BackColor = backColor;
    m_Palette = palette;
}

int CAniImage::ComposeStrip(const std::vector<uint32_t>& pixels)
{
    if (m_Strip != nullptr)
        return 1;
    int frames = GetFrameCount();
    if (frames == 0 || m_Width <= 0 || m_Height <= 0 ||
        pixels.size() != static_cast<size_t>(m_Width) * m_Height * frames)
        return 0;
    int stripHeight = m_Height * frames;
    CWindowDC dc(m_Window, m_Palette);
    if (dc.Get() == nullptr)
        return 0;
    HBITMAP strip = CreateCompatibleBitmap(dc.Get(), m_Width, stripHeight);
    if (strip == nullptr)
        return 0;
    Ani_PaintBackground(dc.Get(), strip, m_Width, stripHeight, m_BackColor, m_Window);

    BITMAPINFO info = Ani_TopDownInfo(m_Width, stripHeight);
    std::vector<uint32_t> merged(pixels.size());
    if (GetDIBits(dc.Get(), strip, 0, stripHeight, merged.data(), &info, DIB_RGB_COLORS) != stripHeight) {
        DeleteObject(strip);
        return 0;
    }
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] >> 24 != 0)
            merged[i] = pixels[i] & 0x00FFFFFFu;
    }
    if (SetDIBits(dc.Get(), strip, 0, stripHeight, merged.data(), &info, DIB_RGB_COLORS) != stripHeight) {
        DeleteObject(strip);
        return 0;
    }
    m_Strip = strip;
    m_FrameMask = Ani_SeeThroughMask(pixels.data(), m_Width, m_Height);
    for (Gif_FrameStruct& f : m_Frames) {
        f.Transparent = 256;
        f.Disposal = 0;
    }
    return 1;
}
